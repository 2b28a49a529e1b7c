#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

class EditBox;

// What the keyboard lets the player type.
enum class EditBoxInputMode {
    ANY,            // any text, line breaks included
    EMAIL_ADDRESS,  // one line
    NUMERIC,        // digits
    PHONE_NUMBER,   // digits and + * # ( ) - . space
    URL,            // one line
    DECIMAL,        // digits and one decimal point
    SINGLE_LINE,    // one line of any text
};

enum class EditBoxInputFlag {
    PASSWORD,  // shown as asterisks
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS,
};

enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    // After each change the player makes (not after `setText`).
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

// A one-box text input. Headless: the keyboard is the typing API below,
// which the host and the tests drive. On a canvas the box shows its text
// (asterisks for a password) or else its placeholder, in their fonts and colours,
// at its left edge and centred in its height.
//
// Editing begins with a tap inside the box (down and up inside, while its
// touch is enabled and it and its ancestors are visible) or `openKeyboard`,
// and ends with the return key, a touch that begins outside the box (which
// still goes on to the other handlers), `closeKeyboard`, or the box leaving
// the tree. One box edits at a time: opening another ends the first.
// The delegate hears `editBoxEditingDidBegin` when editing begins and, at its
// end, `editBoxEditingDidEnd` then `editBoxReturn`, whatever ended it.
//
// Text is UTF-8; malformed bytes are dropped. The maximum length counts code
// points (0: no limit) and holds for typing and for `setText`; typed text
// beyond it is cut at a code-point boundary. The input mode filters what is
// typed. The box is retained while it edits.
class EditBox : public Node, public TargetedTouchDelegate {
public:
    // A low value: asked before ordinary buttons and panels.
    static constexpr int kDefaultTouchPriority = -128;

    // `background` (a nine-slice sprite, or any node) is sized to the box and
    // put behind it; null is allowed.
    static EditBox* create(const Size& size, Node* background);

    ~EditBox() override;

    bool initWithSizeAndBackground(const Size& size, Node* background);

    void onEnter() override;
    void onExit() override;
    void setContentSize(const Size& size) override;
    void draw() override;

    Node* getBackground() const { return _background; }

    // --- text
    void setText(const char* text);
    const char* getText() const { return _text.c_str(); }
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return _placeholder.c_str(); }
    // What the box shows: the text (asterisks for a password), else the placeholder.
    std::string getDisplayText() const;
    void setMaxLength(int maxLength) { _maxLength = maxLength > 0 ? maxLength : 0; }
    int getMaxLength() const { return _maxLength; }

    // --- looks
    void setFont(const char* name, int size);
    void setFontName(const char* name) { _fontName = name ? name : ""; }
    void setFontSize(int size) { _fontSize = size; }
    const std::string& getFontName() const { return _fontName; }
    int getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = color; }
    const Color3B& getFontColor() const { return _fontColor; }
    void setPlaceholderFont(const char* name, int size);
    const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
    int getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { _placeholderFontColor = color; }
    const Color3B& getPlaceholderFontColor() const { return _placeholderFontColor; }

    // --- keyboard
    void setInputMode(EditBoxInputMode mode) { _inputMode = mode; }
    EditBoxInputMode getInputMode() const { return _inputMode; }
    void setInputFlag(EditBoxInputFlag flag) { _inputFlag = flag; }
    EditBoxInputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // Not retained.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // --- touch (on at first, swallowing what it claims)
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // Read when registering: a change while registered registers again.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return _touchPriority; }
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

    // --- editing
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return getEditingBox() == this; }
    // The box being edited, or null.
    static EditBox* getEditingBox();
    // Whether a world point lies in the box.
    bool containsWorldPoint(const Vec2& point) const;

    // --- typing (this box, while it edits; ignored otherwise)
    void insertText(const std::string& utf8);
    void deleteBackward();
    // The return key: editing ends.
    void insertReturn();
    // The same for whichever box edits; false when none does.
    static bool injectText(const std::string& utf8);
    static bool injectDeleteBackward();
    static bool injectReturn();

protected:
    EditBox() = default;

    class OutsideTouchWatcher;

    bool isShownInTree() const;
    // Whether the input mode takes the code point, given the text so far.
    bool accepts(char32_t codePoint, const std::string& text) const;
    void registerTouch();
    void unregisterTouch();

    Node* _background = nullptr;  // a child; also retained
    std::string _text;
    std::string _placeholder;
    int _maxLength = 0;
    std::string _fontName;
    int _fontSize = 0;
    Color3B _fontColor;
    std::string _placeholderFontName;
    int _placeholderFontSize = 0;
    Color3B _placeholderFontColor = Color3B(128, 128, 128);
    EditBoxInputMode _inputMode = EditBoxInputMode::ANY;
    EditBoxInputFlag _inputFlag = EditBoxInputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;

    bool _touchEnabled = true;
    int _touchPriority = kDefaultTouchPriority;
    bool _touchRegistered = false;
    OutsideTouchWatcher* _watcher = nullptr;  // owned
};

}  // namespace engine
