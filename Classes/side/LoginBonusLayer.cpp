/*
 * Shows a board of login rewards and lets today's cell play its animation before a tap can close
 * it. show builds the board through generateLayer, picks a reward table by login count and passes
 * the rows with a valid day to _placeDay, which draws past, present and coming days differently.
 * _busy holds taps off until the animation calls back; the next tap runs destoryLayer and then
 * tells the delegate. The child pointers are usable between generateLayer and destoryLayer, which
 * resets them to null.
 */
#include "side/LoginBonusLayer.h"

#include <cstdio>

#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "model/GameCore.h"
#include "model/Player.h"

namespace {

// destoryLayer drops the sheet and the picture from the caches by these same names, so loading and
// removal must keep using the same constants.
constexpr const char* kSheet = "sheet_login_bonus.plist";
constexpr const char* kPicture = "sheet_login_bonus.png";
constexpr unsigned kBatchCapacity = 50;
constexpr int kDimmerOpacity = 204;
// Rewards from this many coins and diamonds show the large icons.
constexpr int kLargeCoins = 500;
// The limits belong to the large icon: 499 coins or 1 diamond show the small one, 500 coins or 2
// diamonds the large one.
constexpr int kLargeDiamonds = 2;

constexpr float kTodayStartScale = 1.4f;

// A missing key reads as 0. A row without "login_count" thus falls outside the day range in show
// and is skipped.
int valueOf(const engine::PlistValue& row, const char* key) {
    const engine::PlistValue* value = row.find(key);
    return value ? value->asInt() : 0;
}

}  // namespace

LoginBonusLayer* LoginBonusLayer::create(LoginBonusLayerDelegate* delegate) {
    LoginBonusLayer* layer = createWithDelegate<LoginBonusLayer>(delegate);
    // show takes down a visible layer before building, so a new layer starts hidden.
    if (layer) layer->setVisible(false);
    return layer;
}

std::string LoginBonusLayer::tableFileName(int loginCount) {
    char name[32];
    // Logins up to kDays use table 01 and later ones table 02, which therefore serves again in
    // each further round. The name has 20 characters, for example login_bonus_01.plist, and fits
    // the buffer.
    std::snprintf(name, sizeof name, "login_bonus_%02d.plist", loginCount <= kDays ? 1 : 2);
    return name;
}

int LoginBonusLayer::todayOf(int loginCount) {
    // Wraps the count into 1 to kDays: a count of kDays + 1 gives 1, and 2 * kDays gives kDays
    // instead of the remainder 0. A count of 0 stays 0, which matches no cell, so no day is drawn
    // as today.
    const int day = loginCount % kDays;
    return day == 0 && loginCount > 0 ? kDays : day;
}

void LoginBonusLayer::generateLayer() {
    // Must come first, because the sprites made below and in _placeDay look their frames up in
    // this sheet.
    ModalBackdrop::loadSheet16(kSheet, kPicture);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _dimmer = ModalBackdrop::create(kDimmerOpacity);
    addChild(_dimmer);
    _batchNode = engine::SpriteBatchNode::create(kPicture, kBatchCapacity);
    if (_batchNode) addChild(_batchNode);
    _board = ModalBackdrop::spriteFrameOrEmpty("bg_board_login.png");
    _board->setPosition(window.width / 2, window.height / 2);
    // Without the sheet's picture the board is an empty sprite of its own.
    if (_batchNode) {
        _batchNode->addChild(_board);
    } else {
        addChild(_board);
    }

    // The layer stays hidden and deaf to touches here; show turns both on after the cells are
    // placed.
    _busy = false;
    setVisible(false);
    setTouchEnabled(false);
}

void LoginBonusLayer::show() {
    // Without this a repeated show would stack a second board over the first and lose the pointers
    // to the old children.
    if (isVisible()) destoryLayer();
    generateLayer();

    const int loginCount = GameCore::sharedGameCore()->getPlayer()->getLoginCount();
    const int today = todayOf(loginCount);
    engine::PlistValue table;
    engine::readPropertyListFile(tableFileName(loginCount), &table);
    for (const engine::PlistValue& row : table.asArray()) {
        const int day = valueOf(row, "login_count");
        // _placeDay has positions for days of the grid, so other rows are dropped here.
        if (day < 1 || day > kDays) continue;
        _placeDay(day, today, valueOf(row, "gold"), valueOf(row, "diamond"));
    }

    // Without a cell for today no animation would ever end the busy state:
    // the board takes taps at once.
    _busy = _todayCell != nullptr;
    setVisible(true);
    setTouchPriority(GameCore::sharedGameCore()->haveFinishedTutorial() ? kTouchPriority : kTutorialTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    Sound::levelup();
}

// Places are worked out from the edges of _board, so generateLayer must have run. Today's cell
// becomes a small tree of its own that can be scaled; the pieces of other days are placed one by
// one.
void LoginBonusLayer::_placeDay(int day, int today, int gold, int diamond) {
    const engine::Vec2 centre = _board->getPosition();
    const engine::Size size = _board->getContentSize();
    const float left = centre.x - size.width / 2;
    const float right = centre.x + size.width / 2;
    const float top = centre.y + size.height / 2;
    const int inRow = day % kDaysPerRow;
    // Counts cells from the row's starting edge to the middle of this one. The first cell gives
    // 0.5 and an offset of 70 + 50 = 120 units before scaling, the second 1.5 and 220. A remainder
    // of 0 marks the last cell of a row.
    const float column = static_cast<float>(inRow == 0 ? kDaysPerRow : inRow) - 0.5f;
    engine::Vec2 place;
    if (day <= kDaysPerRow) {
        place = engine::Vec2(left + WindowUtility::resizeX(70 + column * 100), top - WindowUtility::resizeY(200));
    } else if (day <= 2 * kDaysPerRow) {
        // The second row runs from right to left.
        place = engine::Vec2(right - WindowUtility::resizeX(70 + column * 100), top - WindowUtility::resizeY(300));
    } else {
        place = engine::Vec2(left + WindowUtility::resizeX(70 + column * 100), top - WindowUtility::resizeY(400));
    }

    const char* cellFrame = day < today ? "bg_login_on.png" : day == today ? "bg_login_today.png" : "bg_login_off.png";
    // Coins take precedence: a row with 100 gold and 1 diamond shows 100 coins. Diamonds are drawn
    // when gold is 0 or missing.
    const bool diamonds = gold < 1;
    const int amount = diamonds ? diamond : gold;
    const char* iconFrame = diamonds ? (amount < kLargeDiamonds ? "login_icon_diamond.png" : "login_icon_diamond_l.png")
                                     : (amount < kLargeCoins ? "login_icon_coin.png" : "login_icon_coin_l.png");

    engine::Sprite* cell = engine::Sprite::createWithSpriteFrameName(cellFrame);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame);
    engine::LabelAtlas* dayLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LOGIN_DAY, day);
    engine::LabelAtlas* amountLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LOGIN_ITEM_AMOUNT, amount);
    for (engine::Node* label : {static_cast<engine::Node*>(dayLabel), static_cast<engine::Node*>(amountLabel)}) {
        // The positions below are meant as label centres, so the anchor moves to the middle.
        if (label) label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }

    if (day == today) {
        // Returning here leaves _todayCell null, and show then does not set _busy, so the board
        // can still be closed.
        if (!cell) return;
        // Today's cell lies over the batch with its pieces as children, so they scale with it.
        cell->setPosition(place);
        cell->setScale(kTodayStartScale);
        addChild(cell);
        const engine::Size cellSize = cell->getContentSize();
        if (dayLabel) {
            // Children use the cell's own coordinates, which start at its lower left corner; hence
            // the offsets count from half its size.
            dayLabel->setPosition(cellSize.width / 2 - WindowUtility::resizeX(26),
                                  cellSize.height / 2 + WindowUtility::resizeY(12));
            cell->addChild(dayLabel);
        }
        if (icon) {
            icon->setPosition(cellSize.width / 2, cellSize.height / 2);
            cell->addChild(icon);
        }
        if (amountLabel) {
            amountLabel->setPosition(cellSize.width / 2, cellSize.height / 2 - WindowUtility::resizeY(26));
            cell->addChild(amountLabel);
        }
        // The cell waits 0.2 s, shrinks from 1.4 to 0.8 in 0.8 s, grows to 1 in 0.2 s and rests
        // for 0.5 s. The callback therefore frees the taps after about 1.7 s, and it must stay
        // last in the sequence.
        cell->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.8f, 0.8f), engine::ScaleTo::create(0.2f, 1.f),
            engine::DelayTime::create(0.5f),
            engine::CallFunc::create(this, callfunc_sel(LoginBonusLayer::_callfunc_finishedLoginBonusAnimation))));
        _todayCell = cell;
        return;
    }

    // Cell and icon come from the sheet and can share the batch, the cell first so that the icon
    // lies on it. The labels have textures of their own, while a batch draws from a single one, so
    // they go on the layer.
    engine::Node* pictures = _batchNode ? static_cast<engine::Node*>(_batchNode) : this;
    for (engine::Sprite* sprite : {cell, icon}) {
        if (!sprite) continue;
        sprite->setPosition(place);
        pictures->addChild(sprite);
    }
    if (dayLabel) {
        dayLabel->setPosition(place.x - WindowUtility::resizeX(26), place.y + WindowUtility::resizeY(12));
        addChild(dayLabel);
    }
    if (amountLabel) {
        amountLabel->setPosition(place.x, place.y - WindowUtility::resizeY(26));
        addChild(amountLabel);
    }
    if (day < today) {
        // Added to the layer after the labels, so the stamp draws over them; inside the batch it
        // would lie beneath.
        if (engine::Sprite* stamp = engine::Sprite::createWithSpriteFrameName("get_login.png")) {
            stamp->setPosition(place.x - WindowUtility::resizeX(16), place.y + WindowUtility::resizeY(15));
            addChild(stamp);
        }
    }
}

void LoginBonusLayer::_callfunc_finishedLoginBonusAnimation() { _busy = false; }

// The touch is claimed in both cases, so with swallowing on it does not reach what lies under the
// board. The delegate is told last and finds the layer already hidden and emptied.
bool LoginBonusLayer::onTouchBegan(engine::Touch*) {
    if (_busy) return true;
    destoryLayer();
    if (_delegate) _delegate->delegate_closedLoginBonusLayer();
    return true;
}

void LoginBonusLayer::destoryLayer() {
    setVisible(false);
    setTouchEnabled(false);
    _menuButtonList->removeAllObjects();
    // The children go before the textures and frames are dropped from the caches, so no sprite of
    // this layer still uses them. The pointers are then reset because the nodes behind them may be
    // gone.
    removeAllChildrenWithCleanup(true);
    _batchNode = nullptr;
    _dimmer = nullptr;
    _board = nullptr;
    _todayCell = nullptr;
    engine::TextureCache::getInstance()->removeTextureForKey(kPicture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_LOGIN_DAY);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_LOGIN_ITEM_AMOUNT);
    dovunative::NativeCodeLauncher::releaseMemory();
}

void LoginBonusLayer::_deleteSprite() {
    _todayCell = nullptr;
    // Children are gathered first and removed afterwards, since removing one during the walk would
    // change the array being walked.
    engine::Array* doomed = engine::Array::create();
    for (engine::Ref* child : *getChildren()) {
        // The board is a child of the batch, or of the layer when there is no batch, so both loops
        // have to spare it.
        if (child != _batchNode && child != _dimmer && child != _board) doomed->addObject(child);
    }
    if (_batchNode) {
        for (engine::Ref* child : *_batchNode->getChildren()) {
            if (child != _board) doomed->addObject(child);
        }
    }
    for (engine::Ref* object : *doomed) static_cast<engine::Node*>(object)->removeFromParentAndCleanup(true);
}
