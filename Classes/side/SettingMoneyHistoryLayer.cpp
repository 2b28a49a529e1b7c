/*
 * Shows how the player's coins and diamonds split into purchased and given amounts, on a board
 * built once and reused. Creation lays out the fixed texts and keeps the four count labels, so
 * that opening has only their strings to replace. Opening refills them from the player and hands
 * the board to SettingDialog, passing a selector that finishes the opening. A tap on the close
 * button ends in close(), which reports to the delegate.
 */
#include "side/SettingMoneyHistoryLayer.h"

#include <cstdio>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Scale9Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "side/SettingDialog.h"
#include "side/SettingMoneyHistoryLayerDelegate.h"

namespace {

constexpr int kCloseTouchPriority = -300;
constexpr int kMessagePurchased = 49;
constexpr int kMessageDistributed = 50;
constexpr int kMessageBreakdown = 51;
constexpr int kMessageSpendingOrder = 52;
constexpr int kMessageCoins = 72;
constexpr int kMessageDiamonds = 73;
constexpr float kNoteSize = 23;
constexpr float kCountSize = 24;

// `format` is one of the message table's own texts, with exactly one %d.
std::string filled(const std::string& format, int count) {
    // Text beyond 255 bytes is cut, the last byte being kept for the terminator. A format "Got %d"
    // with the count 12 gives "Got 12".
    char text[256];
    std::snprintf(text, sizeof text, format.c_str(), count);
    return text;
}

}  // namespace

// Both formats are read once here and are const, so the layer keeps this wording for as long as it
// lives.
SettingMoneyHistoryLayer::SettingMoneyHistoryLayer()
    : _buyFormat(Language::lan(kMessagePurchased)), _systemFormat(Language::lan(kMessageDistributed)) {}

SettingMoneyHistoryLayer* SettingMoneyHistoryLayer::create(SettingMoneyHistoryLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) SettingMoneyHistoryLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        // The caller gets an autoreleased layer and has to retain it or add it to a parent to keep
        // it.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool SettingMoneyHistoryLayer::initWithDelegate(SettingMoneyHistoryLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    SettingDialog::addDimmer(this);
    const engine::Rect insets(WindowUtility::resizeX(80), WindowUtility::resizeY(80), WindowUtility::resizeX(40),
                              WindowUtility::resizeY(40));
    engine::Scale9Sprite* board = engine::Scale9Sprite::createWithSpriteFrameName("bg_developer_news_mini.png", insets);
    // Without its picture the board still holds the texts and the button.
    _board = board ? static_cast<engine::Node*>(board) : engine::Node::create();
    _board->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The size has to be set before the button and labels are placed, since their positions are
    // worked out from it.
    _board->setContentSize(WindowUtility::resize(810, 500));
    _board->setPosition(window.width / 2, window.height / 2);
    addChild(_board);

    const engine::Size size = _board->getContentSize();
    // Measured from the top right corner: with layout factors of 1, the 810 by 500 board puts the
    // button at (804, 482).
    _closeButton = SettingDialog::addButton(
        this, this, _board, "btn_cancel_shop.png", kCloseTag,
        engine::Vec2(size.width - WindowUtility::resizeX(6), size.height - WindowUtility::resizeY(18)));
    if (_closeButton) _closeButton->changeTouchPriority(kCloseTouchPriority);

    _addLabel(Language::lan(kMessageBreakdown), 410, false, kNoteSize);
    // Heights count up from the board's bottom edge. A currency's name and its two counts sit 30
    // apart: 345, 315, 285 for coins and 230, 200, 170 for diamonds.
    _addLabel(Language::lan(kMessageCoins), 345, true, kCountSize);
    _buyGoldLabel = _addLabel("", 315, true, kCountSize);
    _systemGoldLabel = _addLabel("", 285, true, kCountSize);
    _addLabel(Language::lan(kMessageDiamonds), 230, true, kCountSize);
    _buyDiamondLabel = _addLabel("", 200, true, kCountSize);
    _systemDiamondLabel = _addLabel("", 170, true, kCountSize);
    _addLabel(Language::lan(kMessageSpendingOrder), 100, false, kNoteSize);
    _fill(0, 0, 0, 0);

    menuButtonLock();
    setVisible(false);
    return true;
}

// Centres the text across the board, which must already exist with its size. Returns null when no
// label could be made; _fill then skips that count.
engine::LabelTTF* SettingMoneyHistoryLayer::_addLabel(const std::string& text, float y, bool red, float size) {
    engine::LabelTTF* label =
        red ? AppToolBox::generateRedLabel(text, size) : AppToolBox::generateBrownLabel(text, size);
    if (!label) return nullptr;
    label->setPosition(_board->getContentSize().width / 2, WindowUtility::resizeY(y));
    _board->addChild(label);
    return label;
}

void SettingMoneyHistoryLayer::_fill(int buyGold, int systemGold, int buyDiamond, int systemDiamond) {
    if (_buyGoldLabel) _buyGoldLabel->setString(filled(_buyFormat, buyGold));
    if (_systemGoldLabel) _systemGoldLabel->setString(filled(_systemFormat, systemGold));
    if (_buyDiamondLabel) _buyDiamondLabel->setString(filled(_buyFormat, buyDiamond));
    if (_systemDiamondLabel) _systemDiamondLabel->setString(filled(_systemFormat, systemDiamond));
}

// The counts are written before the slide starts, so the board does not come in with those of an
// earlier opening. The player must exist by then.
void SettingMoneyHistoryLayer::open() {
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    _fill(player->getBuyGold(), player->getSystemGold(), player->getBuyDiamond(), player->getSystemDiamond());
    SettingDialog::runOpening(this, _board, callfunc_sel(SettingMoneyHistoryLayer::selector_opened));
}

void SettingMoneyHistoryLayer::selector_opened() { SettingDialog::finishOpening(this); }

// The delegate is told only when hide returns true, so a close that hide turns down reports
// nothing.
void SettingMoneyHistoryLayer::close() {
    if (SettingDialog::hide(this, _board) && _delegate) _delegate->delegate_closedSettingMoneyHistoryLayer();
}

void SettingMoneyHistoryLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (button->getTag() == kCloseTag) close();
}
