/*
 * Shows two account codes on a board, each with a button that copies it. The codes are read from
 * the player once, during initialisation, and from then on live in their labels, which are also
 * the source for copying. Button presses arrive in delegateClickedMenuButton and are told apart by
 * tag: the copy tags lead to _copy, the close tag to close(), which hides the dialog and tells the
 * delegate.
 */
#include "side/RestoreLayer.h"

#include <new>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "side/RestoreLayerDelegate.h"
#include "side/SettingDialog.h"

namespace {

constexpr int kCloseTouchPriority = -300;
constexpr int kMessageUserCodeCopied = 13;
constexpr int kMessagePasswordCopied = 14;
// The horizontal offsets count from the board's centre: the frame's position is 90 design units to
// the left and the copy button's 162 to the right, 252 apart.
constexpr float kCodeFrameX = -90;
constexpr float kCopyButtonX = 162;
constexpr float kCopyButtonLower = 2;
constexpr float kUserCodeY = 232;
constexpr float kPasswordY = 112;
constexpr float kCodeFontSize = 32;

}  // namespace

// Null when the base layer cannot be set up. A missing label or button does not make creation
// fail.
RestoreLayer* RestoreLayer::create(RestoreLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) RestoreLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool RestoreLayer::initWithDelegate(RestoreLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    SettingDialog::addDimmer(this);
    _board = ModalBackdrop::spriteFrameOrEmpty("board_convert_out2.png");
    _board->setPosition(window.width / 2, window.height / 2);
    addChild(_board);

    const Player* player = GameCore::sharedGameCore()->getPlayer();
    _userCodeLabel = _addCode(player->getFriendCode(), WindowUtility::resizeY(kUserCodeY), kCopyUserCodeTag);
    // What this dialog calls the password is the player's extend code.
    _passwordLabel = _addCode(player->getExtendCode(), WindowUtility::resizeY(kPasswordY), kCopyPasswordTag);

    const engine::Size board = _board->getContentSize();
    _closeButton = SettingDialog::addButton(this, this, _board, "btn_cancel_shop.png", kCloseTag,
                                            engine::Vec2(board.width, board.height));
    if (_closeButton) _closeButton->changeTouchPriority(kCloseTouchPriority);
    menuButtonLock();
    setVisible(false);
    return true;
}

// Builds one line of the board: the frame, the label centred inside it and the copy button beside
// it. `y` is already resized, so callers pass the result of resizeY and not a design value.
engine::LabelTTF* RestoreLayer::_addCode(const std::string& value, float y, int copyTag) {
    const float centreX = _board->getContentSize().width / 2;
    engine::Sprite* frame = ModalBackdrop::spriteFrameOrEmpty("bg_name.png");
    frame->setPosition(centreX + WindowUtility::resizeX(kCodeFrameX), y);
    _board->addChild(frame);
    engine::LabelTTF* label = engine::LabelTTF::create(value, "Arial", WindowUtility::resizeX(kCodeFontSize));
    // Without a label the frame and the copy button are still added and null is returned, which is
    // why the click handler tests the label before copying.
    if (label) {
        label->setColor(engine::Color3B(0, 0, 0));
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(label);
    }
    // The button sits slightly below its frame: for the user code, at 232, it is placed at design
    // height 230.
    SettingDialog::addButton(this, this, _board, "btn_code_copy.png", copyTag,
                             engine::Vec2(centreX + WindowUtility::resizeX(kCopyButtonX),
                                          y - WindowUtility::resizeY(kCopyButtonLower)));
    return label;
}

void RestoreLayer::open() { SettingDialog::runOpening(this, _board, callfunc_sel(RestoreLayer::selector_opened)); }

void RestoreLayer::selector_opened() { SettingDialog::finishOpening(this); }

void RestoreLayer::close() {
    // The delegate hears of the closing only when hide reports true.
    if (SettingDialog::hide(this, _board) && _delegate) _delegate->delegate_closedRestorLayer();
}

void RestoreLayer::delegateClickedMenuButton(engine::Sprite* button) {
    switch (button->getTag()) {
    case kCopyUserCodeTag:
        // Copies the label's text and not the player's current value, so the clipboard gets
        // exactly what is on screen.
        if (_userCodeLabel) _copy(_userCodeLabel->getString(), kMessageUserCodeCopied);
        break;
    case kCopyPasswordTag:
        if (_passwordLabel) _copy(_passwordLabel->getString(), kMessagePasswordCopied);
        break;
    case kCloseTag:
        close();
        break;
    default:
        break;
    }
}

void RestoreLayer::_copy(const std::string& value, int copiedMessage) {
    // A failed copy ends silently, so the message appears only when the clipboard call reports
    // success.
    if (!dovunative::NativeCodeLauncher::copyClipBoard(value)) return;
    GameCore::sharedGameCore()->showMessage(Language::lan(copiedMessage), 0);
}
