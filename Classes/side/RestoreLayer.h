#pragma once

#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class MenuButton;
class RestoreLayerDelegate;

// The settings screen's transfer-code dialog: the account's user code and
// password, with which the owner restores the account on another device,
// each with a button that copies it to the clipboard. The values are those
// the player holds when the dialog is made; nothing is sent or logged.
class RestoreLayer : public MasterLayer, public MenuButtonDelegate {
public:
    enum { kCopyUserCodeTag = 100, kCopyPasswordTag = 101, kCloseTag = 109 };

    // Hidden, its buttons locked.
    static RestoreLayer* create(RestoreLayerDelegate* delegate);

    void open();
    // The same as the close button.
    void close();

    void delegateClickedMenuButton(engine::Sprite* button) override;

    engine::Sprite* getBoard() const { return _board; }
    MenuButton* getCloseButton() const { return _closeButton; }
    engine::LabelTTF* getUserCodeLabel() const { return _userCodeLabel; }
    engine::LabelTTF* getPasswordLabel() const { return _passwordLabel; }

protected:
    RestoreLayer() = default;
    bool initWithDelegate(RestoreLayerDelegate* delegate);

    void selector_opened();

private:
    // The value on its frame at height `y` of the board, and its copy button.
    engine::LabelTTF* _addCode(const std::string& value, float y, int copyTag);
    void _copy(const std::string& value, int copiedMessage);

    RestoreLayerDelegate* _delegate = nullptr;  // the settings screen, not retained
    engine::Sprite* _board = nullptr;           // a child
    MenuButton* _closeButton = nullptr;         // a child of the board
    // Children of their frames on the board.
    engine::LabelTTF* _userCodeLabel = nullptr;
    engine::LabelTTF* _passwordLabel = nullptr;
};
