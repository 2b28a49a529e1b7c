#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/input/EditBox.h"
#include "network/JsonMap.h"

namespace engine {
class Sprite;
}
class MenuButton;
class ReNameLayerDelegate;

// The settings screen's rename dialog: the player's name in an edit box of
// at most 8 letters, checked and sent to the game server.
//
// While its box is edited the game core holds the box as the focused native
// view (no event pop-up meanwhile); the focus is given back however editing
// ends, when the dialog closes and when it goes away.
class ReNameLayer : public MasterLayer, public MenuButtonDelegate, public engine::EditBoxDelegate {
public:
    enum { kOkTag = 100, kCancelTag = 109 };

    // Hidden, its buttons locked and its box closed to touches.
    static ReNameLayer* create(ReNameLayerDelegate* delegate);

    // Puts the player's current name into the box and opens.
    void open();
    // The same as the cancel button.
    void close();

    void delegateClickedMenuButton(engine::Sprite* button) override;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    // The answer of "rename": the name as the server stored it.
    void responsed_reName(JsonMap response);

    engine::Sprite* getBoard() const { return _board; }
    engine::EditBox* getEditBox() const { return _editBox; }
    MenuButton* getCancelButton() const { return _cancelButton; }

protected:
    ReNameLayer() = default;
    ~ReNameLayer() override;
    bool initWithDelegate(ReNameLayerDelegate* delegate);

    void selector_opened();

private:
    void _sendName();
    // Locks, hides and tells the delegate.
    void _hide();
    // Gives the focus back when the game core holds this dialog's box.
    void _releaseFocus();

    ReNameLayerDelegate* _delegate = nullptr;  // the settings screen, not retained
    engine::Sprite* _board = nullptr;          // a child
    engine::EditBox* _editBox = nullptr;       // a child of the board
    MenuButton* _cancelButton = nullptr;       // a child of the board
};
