/*
 * A one-line text field that draws its text, stars or a placeholder, and edits the text while it
 * holds the keyboard. A touch that ends inside the box calls openKeyboard, which makes it the
 * single editing box shared by the whole file; the static inject calls pass typed text, deletions
 * and returns on to that box. Editing ends through closeKeyboard, whether by a return, a touch
 * outside, another box opening or the box leaving the scene. Opening retains the box and closing
 * releases it, so the two must stay paired.
 */
#include "engine/input/EditBox.h"

#include <climits>
#include <cstdint>
#include <new>

#include "engine/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/draw/LabelTTF.h"
#include "engine/input/Utf8.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

EditBox* editingBox = nullptr;  // retained while it edits

TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Where the shown text starts from the box's left edge.
constexpr float kTextPadding = 5.f;

}  // namespace

// Sees every touch that begins, before any other handler, while a box edits;
// claims none. A touch outside the box ends the editing.
class EditBox::OutsideTouchWatcher : public Ref, public TargetedTouchDelegate {
public:
    explicit OutsideTouchWatcher(EditBox* box) : box(box) {}

    bool onTouchBegan(Touch* touch) override {
        // Closing removes this watcher from the dispatcher in the middle of its own callback; the
        // dispatcher puts the removal off until the dispatch ends, so the object is still there on
        // return.
        if (box && box->isEditing() && !box->containsWorldPoint(touch->getLocation())) box->closeKeyboard();
        return false;
    }

    EditBox* box;  // cleared when the box goes
};

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new (std::nothrow) EditBox();
    if (box && box->initWithSizeAndBackground(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox::~EditBox() {
    if (_watcher) {
        // The dispatcher may keep its reference to the watcher until a running dispatch ends, so
        // the watcher can outlive the box and must not point to it any more.
        _watcher->box = nullptr;
        dispatcher()->removeDelegate(_watcher);
        _watcher->release();
    }
    releaseAndClear(_background);
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (background) {
        background->retain();
        // Set before setContentSize below, which sizes and centres the background only if it is
        // already known. The box holds its own reference besides the one it has through the child
        // list.
        _background = background;
        _background->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(_background, -1);
    }
    setContentSize(size);
    return true;
}

void EditBox::draw() {
    if (!Renderer::isDrawing()) return;
    const bool showText = !_text.empty();
    std::string shown = showText ? _text : _placeholder;
    if (showText && _inputFlag == EditBoxInputFlag::PASSWORD) {
        std::string stars;
        for (unsigned char c : _text) {
            // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and
            // are skipped. The two bytes C3 A9 of one accented letter give one star.
            if ((c & 0xC0) != 0x80) stars += '*';
        }
        shown = stars;
    }
    if (shown.empty()) return;
    LabelTTF* label = LabelTTF::create(shown, showText ? _fontName : _placeholderFontName,
                                       static_cast<float>(showText ? _fontSize : _placeholderFontSize));
    if (!label) return;
    label->setColor(showText ? _fontColor : _placeholderFontColor);
    label->setAnchorPoint(Vec2(0.f, 0.5f));
    // The label is anchored at the middle of its left edge, so half the box height centres it
    // vertically whatever its font size.
    label->setPosition(kTextPadding, _contentSize.height / 2.f);
    label->visit();
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_background) {
        _background->setContentSize(size);
        _background->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    }
}

void EditBox::onEnter() {
    Node::onEnter();
    if (_touchEnabled) registerTouch();
}

void EditBox::onExit() {
    // The keyboard does not outlive the box's place on the screen.
    if (isEditing()) closeKeyboard();
    unregisterTouch();
    Node::onExit();
}

// --- text

void EditBox::setText(const char* text) {
    // Null counts as empty text. Text set from code is cut to the length limit, but it is not
    // filtered by the input mode and the delegate is not told.
    _text = utf8::sanitize(text ? text : "");
    if (_maxLength > 0) _text = utf8::truncate(_text, static_cast<std::size_t>(_maxLength));
}

void EditBox::setPlaceHolder(const char* text) { _placeholder = utf8::sanitize(text ? text : ""); }

std::string EditBox::getDisplayText() const {
    if (_text.empty()) return _placeholder;
    if (_inputFlag != EditBoxInputFlag::PASSWORD) return _text;
    return std::string(utf8::length(_text), '*');
}

void EditBox::setFont(const char* name, int size) {
    setFontName(name);
    setFontSize(size);
}

void EditBox::setPlaceholderFont(const char* name, int size) {
    _placeholderFontName = name ? name : "";
    _placeholderFontSize = size;
}

// Decides on one typed character, given the text it would be added to. DECIMAL needs that text to
// refuse a second point: after "1.5" another '.' is turned down. Line breaks and tabs pass in ANY
// alone; the modes that leave the switch take everything but control characters.
bool EditBox::accepts(char32_t c, const std::string& text) const {
    switch (_inputMode) {
        case EditBoxInputMode::NUMERIC:
            return isDigit(c);
        case EditBoxInputMode::DECIMAL:
            return isDigit(c) || (c == U'.' && text.find('.') == std::string::npos);
        case EditBoxInputMode::PHONE_NUMBER:
            return isDigit(c) || std::u32string(U"+*#()-. ").find(c) != std::u32string::npos;
        case EditBoxInputMode::ANY:
            return c >= 0x20 ? c != 0x7F : (c == U'\n' || c == U'\t');
        case EditBoxInputMode::EMAIL_ADDRESS:
        case EditBoxInputMode::URL:
        case EditBoxInputMode::SINGLE_LINE:
            break;
    }
    return c >= 0x20 && c != 0x7F;
}

// --- touch

bool EditBox::isShownInTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool EditBox::containsWorldPoint(const Vec2& point) const {
    const Size& size = getContentSize();
    // The box is carried into world space instead of the point into the box's space, so the test
    // follows the transforms of the parents.
    return nodeToWorldTransform().apply(Rect(0.f, 0.f, size.width, size.height)).containsPoint(point);
}

void EditBox::registerTouch() {
    // Also used to change the priority of a registered box: the dispatcher updates the existing
    // entry instead of adding another. The true makes a claimed touch stop at this box.
    dispatcher()->addTargetedDelegate(this, _touchPriority, true);
    _touchRegistered = true;
}

void EditBox::unregisterTouch() {
    if (!_touchRegistered) return;
    _touchRegistered = false;
    dispatcher()->removeDelegate(this);
}

void EditBox::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    // Outside a running scene the flag alone is enough, since onEnter registers according to it.
    if (!isRunning()) return;
    if (enabled) {
        registerTouch();
    } else {
        unregisterTouch();
    }
}

void EditBox::setTouchPriority(int priority) {
    if (_touchPriority == priority) return;
    _touchPriority = priority;
    if (_touchRegistered) registerTouch();
}

bool EditBox::onTouchBegan(Touch* touch) {
    // A touch is refused when the box or one of its ancestors is hidden.
    return isShownInTree() && containsWorldPoint(touch->getLocation());
}

void EditBox::onTouchEnded(Touch* touch) {
    // Lifting the finger outside the box gives the tap up.
    if (containsWorldPoint(touch->getLocation())) openKeyboard();
}

// --- editing

EditBox* EditBox::getEditingBox() { return editingBox; }

void EditBox::openKeyboard() {
    if (isEditing()) return;
    // One box edits at a time; the other box's delegate hears of its end before this one's hears
    // of the beginning.
    if (editingBox) editingBox->closeKeyboard();
    // Keeps the box alive while the global pointer names it; closeKeyboard gives this reference
    // back.
    retain();
    editingBox = this;
    if (!_watcher) _watcher = new OutsideTouchWatcher(this);
    // The lowest possible priority value puts the watcher ahead of other handlers, and without
    // swallowing the touch goes on to them. Opened from onTouchEnded, it joins the list once that
    // dispatch is over.
    dispatcher()->addTargetedDelegate(_watcher, INT_MIN, false);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    // Cleared before the delegate is called, so text injected from its callbacks no longer reaches
    // this box.
    editingBox = nullptr;
    dispatcher()->removeDelegate(_watcher);
    // Ended then return, the order of the platform's done key.
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    if (_delegate) _delegate->editBoxReturn(this);
    // May drop the last reference, so nothing may touch the box after it.
    release();
}

// Adds what the mode accepts until the length limit is reached, and tells the delegate once for
// the whole call. With a limit of 3 and the text "ab", typing "cd" leaves "abc".
void EditBox::insertText(const std::string& typed) {
    if (!isEditing()) return;
    const std::string clean = utf8::sanitize(typed);
    std::size_t count = utf8::length(_text);
    const std::size_t limit = _maxLength > 0 ? static_cast<std::size_t>(_maxLength) : SIZE_MAX;
    bool changed = false;
    std::size_t pos = 0;
    char32_t cp;
    while (pos < clean.size() && count < limit) {
        utf8::next(clean, pos, cp);
        // A refused character is skipped and the rest still tried. The check sees the text as it
        // grows, so "1.2.3" typed into an empty DECIMAL box becomes "1.23".
        if (!accepts(cp, _text)) continue;
        utf8::append(_text, cp);
        ++count;
        changed = true;
    }
    if (changed && _delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::deleteBackward() {
    // Nothing removed means no change, and the delegate is not told.
    if (!isEditing() || !utf8::popBack(_text)) return;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

// A return ends the editing and adds no line break to the text.
void EditBox::insertReturn() { closeKeyboard(); }

// Returns whether a box was editing, not whether the text was accepted.
bool EditBox::injectText(const std::string& utf8Text) {
    if (!editingBox) return false;
    editingBox->insertText(utf8Text);
    return true;
}

bool EditBox::injectDeleteBackward() {
    if (!editingBox) return false;
    editingBox->deleteBackward();
    return true;
}

bool EditBox::injectReturn() {
    if (!editingBox) return false;
    editingBox->insertReturn();
    return true;
}

}  // namespace engine
