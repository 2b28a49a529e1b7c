/*
 * Lets the player type a friend code and sends it to the server, whose answer goes to
 * responsedSearchResult in the base class. The edit box is tied to GameCore, which is told of the
 * focus when editing begins and told to drop it when editing ends, on return, on hiding and on
 * destruction. The box takes touches only while the layer is shown and no edit is running, so
 * showing, hiding and the edit callbacks all switch its touch state.
 */
#include "side/IdSearchLayer.h"

#include <string>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeAD.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "network/Server.h"

namespace {

constexpr int kMessageEnterCode = 19;
constexpr int kMessageCodeLength = 20;
constexpr float kNoResultFromTop = 320;

}  // namespace

IdSearchLayer* IdSearchLayer::create(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                     const engine::Vec2& point) {
    return createLayer<IdSearchLayer>(delegate, size, point, "board_search_code.png");
}

IdSearchLayer::~IdSearchLayer() {
    // The box goes with the layer: the core must not keep it as the focus.
    GameCore::unfocusEditBox(_editBox);
}

void IdSearchLayer::buildBoard() {
    const engine::Size boardSize = _board->getContentSize();
    if (engine::Sprite* none = engine::Sprite::createWithSpriteFrameName("search_txt_nul.png")) {
        // show finds the picture again by this tag, so no pointer to it is kept and a missing
        // picture is simply passed over there.
        none->setTag(TAG_NO_RESULT);
        none->setPosition(engine::Vec2(boardSize.width / 2, boardSize.height - WindowUtility::resizeY(kNoResultFromTop)));
        none->setVisible(false);
        _board->addChild(none);
    }
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("bg_name.png");
    _editBox = engine::EditBox::create(WindowUtility::resize(280, 46), background);
    if (_editBox) {
        _editBox->setPosition(engine::Vec2(WindowUtility::resizeX(195), WindowUtility::resizeY(51)));
        _editBox->setFontColor(engine::Color3B(0, 0, 0));
        _editBox->setFont("Arial", static_cast<int>(WindowUtility::resizeX(27)));
        _editBox->setPlaceHolder("");
        _editBox->setMaxLength(kCodeLength);
        _editBox->setInputMode(engine::EditBoxInputMode::DECIMAL);
        _editBox->setReturnType(engine::KeyboardReturnType::DONE);
        _editBox->setDelegate(this);
        // Touch stays off until show turns it on, so the box of a hidden layer cannot start an
        // edit.
        _editBox->setTouchEnabled(false);
        _editBox->setText("");
        _board->addChild(_editBox);
    }
    addSearchButton("btn_search_friend.png",
                    engine::Vec2(WindowUtility::resizeX(426), WindowUtility::resizeY(51)));
}

void IdSearchLayer::_search() {
    // Without an edit box the code counts as empty, and the player gets the same message as for an
    // empty box.
    const std::string code = _editBox ? _editBox->getText() : "";
    GameCore* core = GameCore::sharedGameCore();
    if (code.empty()) {
        core->showMessage(Language::lan(kMessageEnterCode), 0);
        return;
    }
    // The size is in bytes, as the box returns a std::string. Seven digits stop here, and the
    // message has its %d replaced by 8.
    if (code.size() != kCodeLength) {
        core->showMessage(
            AppToolBox::fillPlaceholder(Language::lan(kMessageCodeLength), "%d", std::to_string(kCodeLength)), 0);
        return;
    }
    Server::sharedServer()->friendCodeSearch(code, this, jsonhandler_sel(BaseSearchLayer::responsedSearchResult));
}

void IdSearchLayer::show() {
    // A no-result picture left from an earlier search is hidden before the layer appears.
    if (engine::Node* none = _board->getChildByTag(TAG_NO_RESULT)) none->setVisible(false);
    showLayer();
    if (_editBox) _editBox->setTouchEnabled(true);
}

void IdSearchLayer::hideLayer() {
    // Ending the edit first: its end would unlock the buttons again.
    if (_editBox && _editBox->isEditing()) _editBox->closeKeyboard();
    GameCore::unfocusEditBox(_editBox);
    BaseSearchLayer::hideLayer();
    // Comes after the keyboard is closed, because the end of an edit turns touch back on.
    if (_editBox) _editBox->setTouchEnabled(false);
}

// --- the edit box

void IdSearchLayer::editBoxEditingDidBegin(engine::EditBox* editBox) {
    // Locked for the length of the edit; editBoxEditingDidEnd is the counterpart that unlocks.
    menuButtonLock();
    dovunative::NativeCodeAD::nonDisplayDovucon();
    GameCore::sharedGameCore()->focusEditBox(editBox);
    // Keeps a further tap from reaching the box while it is already being edited.
    editBox->setTouchEnabled(false);
}

void IdSearchLayer::editBoxEditingDidEnd(engine::EditBox* editBox) {
    menuButtonUnlock();
    editBox->setTouchEnabled(true);
    // Editing can end without the return key (a touch outside, the keyboard
    // closed by the core, the box leaving the screen): the focus is given
    // back all the same, or event pop-ups would stay held back.
    GameCore::unfocusEditBox(editBox);
}

// Nothing is done for each keystroke, since _search reads the whole code from the box when it
// runs.
void IdSearchLayer::editBoxTextChanged(engine::EditBox*, const std::string&) {}

void IdSearchLayer::editBoxReturn(engine::EditBox* editBox) {
    GameCore::unfocusEditBox(editBox);
    dovunative::NativeCodeAD::displayDovucon();
}
