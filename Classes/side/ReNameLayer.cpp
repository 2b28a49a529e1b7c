/*
 * Lets the player change their name in a dialog. Opening it fills the edit box and, once the
 * opening has finished, makes the box touchable. OK checks the text and sends it to the server;
 * the answer either stores the new name and closes the dialog, or leaves it open with a failure
 * message. While text is being typed the edit callbacks lock the buttons and register the box with
 * the game core, and the end of the edit undoes both. Cancel, close() and a successful rename all
 * finish in _hide.
 */
#include "side/ReNameLayer.h"

#include <new>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/Server.h"
#include "side/ReNameLayerDelegate.h"
#include "side/SettingDialog.h"

namespace {

constexpr int kMaxNameLetters = 8;
constexpr int kMessageRenameFailed = 26;
constexpr int kMessageRenamed = 27;
constexpr float kButtonSpread = 114;
constexpr float kButtonY = 100;

// Also false when there is no shared app, so the edit box then takes the non-Japanese position.
bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

}  // namespace

// Null when the base layer or the edit box cannot be made. The result is autoreleased, so the
// caller has to add it to a parent or retain it.
ReNameLayer* ReNameLayer::create(ReNameLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) ReNameLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ReNameLayer::~ReNameLayer() {
    // The box goes with the dialog: the core must not keep it as the focus.
    GameCore::unfocusEditBox(_editBox);
}

bool ReNameLayer::initWithDelegate(ReNameLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    SettingDialog::addDimmer(this);
    _board = ModalBackdrop::spriteFrameOrEmpty("board_name.png");
    _board->setPosition(window.width / 2, window.height / 2);
    addChild(_board);
    const float boardWidth = _board->getContentSize().width;

    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("bg_name.png");
    _editBox = engine::EditBox::create(WindowUtility::resize(280, 46), background);
    if (!_editBox) return false;
    // The box sits 30 design units further right in the Japanese app: 264 against 234.
    _editBox->setPosition(WindowUtility::resizeX(appIsJapanese() ? 264 : 234), WindowUtility::resizeY(226));
    _editBox->setFontColor(engine::Color3B(0, 0, 0));
    _editBox->setPlaceHolder("");
    _editBox->setMaxLength(kMaxNameLetters);
    _editBox->setFont("Arial", static_cast<int>(WindowUtility::resizeX(27)));
    _editBox->setInputMode(engine::EditBoxInputMode::SINGLE_LINE);
    _editBox->setReturnType(engine::KeyboardReturnType::DONE);
    _editBox->setDelegate(this);
    // Closed to touches until selector_opened, so that no edit can start while the dialog is
    // hidden or still opening.
    _editBox->setTouchEnabled(false);
    _board->addChild(_editBox);

    SettingDialog::addButton(this, this, _board, "btn_ok.png", kOkTag,
                             engine::Vec2(boardWidth / 2 - WindowUtility::resizeX(kButtonSpread),
                                          WindowUtility::resizeY(kButtonY)));
    _cancelButton = SettingDialog::addButton(this, this, _board, "btn_cancel.png", kCancelTag,
                                             engine::Vec2(boardWidth / 2 + WindowUtility::resizeX(kButtonSpread),
                                                          WindowUtility::resizeY(kButtonY)));
    menuButtonLock();
    setVisible(false);
    return true;
}

void ReNameLayer::open() {
    // Each opening starts from the player's present name, dropping text left from an earlier visit
    // that was not sent.
    _editBox->setText(GameCore::sharedGameCore()->getPlayer()->getName().c_str());
    SettingDialog::runOpening(this, _board, callfunc_sel(ReNameLayer::selector_opened));
}

void ReNameLayer::selector_opened() {
    SettingDialog::finishOpening(this);
    _editBox->setPosition(_editBox->getPosition());
    _editBox->setTouchEnabled(true);
}

void ReNameLayer::close() { _hide(); }

void ReNameLayer::delegateClickedMenuButton(engine::Sprite* button) {
    switch (button->getTag()) {
    case kOkTag:
        _sendName();
        break;
    case kCancelTag:
        _hide();
        break;
    default:
        break;
    }
}

void ReNameLayer::_sendName() {
    const std::string name = _editBox->getText();
    // validateName gives null for an acceptable name, otherwise the text to show. A refused name
    // is not sent, and the dialog stays open so that it can be corrected.
    if (engine::String* refusal = Player::validateName(name)) {
        GameCore::sharedGameCore()->showMessage(refusal->getString(), 0);
        return;
    }
    Server::sharedServer()->reName(name, this, jsonhandler_sel(ReNameLayer::responsed_reName));
}

void ReNameLayer::responsed_reName(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    std::string stored;
    // An answer without a readable "name" counts as a failure: the player's name is left alone and
    // the dialog stays open for another try.
    if (!readJsonString(response, "name", stored)) {
        core->showMessage(Language::lan(kMessageRenameFailed), 0);
        return;
    }
    core->getPlayer()->setName(stored);
    core->showMessage(Language::lan(kMessageRenamed), 0);
    _hide();
}

void ReNameLayer::_hide() {
    // Ending the edit first: its end would unlock the buttons again.
    if (_editBox->isEditing()) _editBox->closeKeyboard();
    _releaseFocus();
    // This has to follow closeKeyboard, because editBoxEditingDidEnd opens the box to touches
    // again.
    _editBox->setTouchEnabled(false);
    if (SettingDialog::hide(this, _board) && _delegate) _delegate->delegate_closedReNameLayer();
}

void ReNameLayer::_releaseFocus() { GameCore::unfocusEditBox(_editBox); }

// --- the edit box

void ReNameLayer::editBoxEditingDidBegin(engine::EditBox* editBox) {
    // Keeps OK and cancel from being pressed in the middle of an edit; editBoxEditingDidEnd is
    // what unlocks them.
    menuButtonLock();
    GameCore::sharedGameCore()->focusEditBox(editBox);
    editBox->setTouchEnabled(false);
}

void ReNameLayer::editBoxEditingDidEnd(engine::EditBox* editBox) {
    menuButtonUnlock();
    editBox->setTouchEnabled(true);
    // Editing can end without the return key (a touch outside, the box
    // leaving the screen): the focus is given back all the same.
    _releaseFocus();
}

void ReNameLayer::editBoxTextChanged(engine::EditBox*, const std::string&) {}

// Gives back the focus only; the buttons stay locked until editBoxEditingDidEnd.
void ReNameLayer::editBoxReturn(engine::EditBox*) { _releaseFocus(); }
