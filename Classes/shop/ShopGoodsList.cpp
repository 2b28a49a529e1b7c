/*
 * Builds the shop's scrolling lists of goods and handles their buy buttons. `buildRows` reads the
 * types from a property list and lays out one row for each, giving it a buy button or a lock cover
 * according to the player's level; `willOpen` later unlocks rows whose level has been reached. A
 * click is checked for position, holder space, level and money before it goes to `buyWithCoins` or
 * `buyWithDiamonds`. The ShopRowsList methods are shared helpers for row parts, for taking in a
 * purchase response and for removing the new marker afterwards.
 */
#include "shop/ShopGoodsList.h"

#include <cstdio>
#include <string>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "Util/Sound.h"
#include "fish/Fish.h"
#include "item/ItemFactory.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "side/MessageTable.h"
#include "shop/ShopListBoard.h"

namespace {

// Used by both the row batch and the overlay batch. A batch draws from one picture, so the frames
// placed in either must come from this sheet.
constexpr const char* kShopSheet = "sheet_shop.png";
constexpr float kUnlockFontSize = 23;

// Skips a sprite or batch that could not be made, so a missing picture leaves a gap instead of
// stopping the build.
void addToBatch(engine::SpriteBatchNode* batch, engine::Sprite* sprite) {
    if (batch && sprite) batch->addChild(sprite);
}

int playerLevel() { return GameCore::sharedGameCore()->getPlayer()->getLevel(); }

}  // namespace

// The new batch is held as a child of the list; the caller's pointer only borrows it and is null
// when creation fails.
engine::SpriteBatchNode* ShopRowsList::addBatch(const char* picture, int capacity, int z) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(picture, static_cast<unsigned>(capacity));
    if (batch) addChild(batch, z);
    return batch;
}

// Returns the types in file order, repeats included. A file that can't be read or isn't an array
// gives an empty list, and a bad element is skipped without dropping the rest.
std::vector<int> ShopGoodsList::readTypes(const char* fileName, int firstType, int lastType) {
    std::vector<int> types;
    engine::PlistValue list;
    if (!engine::readPropertyListFile(fileName, &list) || !list.isArray()) return types;
    for (const engine::PlistValue& element : list.asArray()) {
        if (!element.isString()) continue;
        const std::string text = element.asString();
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        // The whole text must be a number within the range. "12" passes, while "12a" fails because
        // parsing stops at the letter, and "0" fails when the first type is 1.
        if (text.empty() || *end != '\0' || value < firstType || value > lastType) continue;
        types.push_back(static_cast<int>(value));
    }
    return types;
}

// Rows, icons and names go into separate batches because they come from different sheets. The
// overlay batch lies one level higher, so lock covers and new markers are drawn above all three.
bool ShopGoodsList::buildRows(const engine::Size& size) {
    const std::vector<int> types = readTypes(dataFile(), 1, lastType());
    const int n = static_cast<int>(types.size());
    _rowsBatch = addBatch(kShopSheet, (n + 2) * rowPicturesPerRow(), 0);
    _iconsBatch = addBatch(iconSheet(), n + 2, 0);
    _namesBatch = addBatch(nameSheet(), n + 2, 0);
    _overlayBatch = addBatch(kShopSheet, (n + 2) * 2, 1);
    const float dx = WindowUtility::resizeX(4);
    const float overlap = WindowUtility::resizeY(12);
    const int level = playerLevel();
    _rowCount = n;
    int i = 0;
    // Walks the types backwards because y grows upwards: the last type is laid at the bottom and
    // the first ends up on top.
    for (auto it = types.rbegin(); it != types.rend(); ++it, ++i) {
        const int type = *it;
        ShopListBoard* row = createRow(type);
        // The index still advances and the height below counts all types, so a row that can't be
        // made leaves its place empty.
        if (!row) continue;
        const engine::Size rowSize = row->getContentSize();
        // Neighbouring rows overlap a little. With a height of 120 and an overlap of 12, the
        // centres are at 60, 168 and 276.
        const float rowY = rowSize.height * (i + 0.5f) - i * overlap;
        row->setPosition(size.width / 2, rowY);
        addToBatch(_rowsBatch, row);
        // Overwritten on each pass, so after the loop these values describe the top row, which was
        // laid last.
        _lastRowHeight = rowSize.height;
        _topRowY = rowY;
        _topRowHeight = rowSize.height;

        // Zero means the good is sold for coins; any other value is its diamond price.
        const int diamonds = buyDiamond(type);
        // Places a picture in the row's own coordinates. Icons, names and price labels are not
        // children of the row, so they use list coordinates with `rowY` instead.
        auto place = [&](const char* frame, float x, float y) {
            if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
                sprite->setPosition(WindowUtility::resizeX(x), WindowUtility::resizeY(y));
                row->addChild(sprite);
            }
        };
        place(diamonds ? "bg_shop_buy_diamond.png" : "bg_shop_buy_coin.png", 406, 70);
        decorateRow(row, type, rowY);
        place("bg_shop_sell_coin.png", 406, 25);

        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFile(type))) {
            icon->setPosition(dx + WindowUtility::resizeX(70), rowY);
            addToBatch(_iconsBatch, icon);
        }
        if (engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(nameFile(type))) {
            // Half the width is added so that names of different lengths all begin at the same
            // left edge.
            name->setPosition(dx + WindowUtility::resizeX(144) + name->getContentSize().width / 2,
                              rowY + WindowUtility::resizeY(20));
            addToBatch(_namesBatch, name);
        }
        addPriceLabels(type, diamonds, rowY);

        if (level >= buyPossibleLevel(type)) {
            addBuyButton(row, type, "btn_buy.png");
            // A good the player hasn't bought before is marked as new, but only in an unlocked
            // row.
            if (!boughtBefore(type)) addNewMarker(row, rowY, "shop_new.png", _overlayBatch);
        } else {
            addLockCover(row, rowY, buyPossibleLevel(type));
        }
    }
    // Each row after the first hides one overlap. Three rows of 120 with an overlap of 12 give
    // 336, which is also the top edge of the top row; an empty list has height 0.
    _listContentSize = engine::Size(size.width, n > 0 ? _lastRowHeight * n - overlap * (n - 1) : 0.f);
    return true;
}

void ShopGoodsList::addPriceLabels(int type, int diamonds, float rowY) {
    // The label shows the diamond price when there is one, otherwise the coin price.
    addPriceLabels(diamonds ? diamonds : buyPrice(type), sellPrice(type), rowY, WindowUtility::resizeY(22));
}

// Both labels are anchored at the right, so the prices line up on their last digits. The caller
// chooses the height of the buy price, while the sell price sits at a fixed distance below the
// row's centre.
void ShopRowsList::addPriceLabels(int buyValue, int sellValue, float rowY, float buyDy) {
    const float x = WindowUtility::resizeX(4) + WindowUtility::resizeX(628);
    engine::LabelAtlas* buy = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUY_PRICE, buyValue);
    engine::LabelAtlas* sell = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_SELL_PRICE, sellValue);
    const float dy[] = {buyDy, -WindowUtility::resizeY(22)};
    engine::LabelAtlas* labels[] = {buy, sell};
    for (int k = 0; k < 2; ++k) {
        if (!labels[k]) continue;
        labels[k]->setAnchorPoint(engine::Vec2(1, 0.5f));
        labels[k]->setPosition(x, rowY + dy[k]);
        addChild(labels[k]);
    }
}

// The row must already be in position, since the cover copies it. Cover and text are stored in the
// row so that `removeLockCover` can find them again; the padlock is a child of the cover and goes
// with it.
void ShopRowsList::addLockCover(ShopListBoard* row, float rowY, int level) {
    row->lock();
    engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName("bg_shop_lock.png");
    if (cover) {
        cover->setPosition(row->getPosition());
        addToBatch(_overlayBatch, cover);
        if (engine::Sprite* padlock = engine::Sprite::createWithSpriteFrameName("shop_lock.png")) {
            padlock->setPosition(WindowUtility::resizeX(72),
                                 cover->getContentSize().height / 2 - WindowUtility::resizeY(16));
            cover->addChild(padlock);
        }
        row->setLockSprite(cover);
    }
    char text[64];
    // The translated text serves as the format, so it must contain one integer placeholder for the
    // level. A result longer than 63 bytes is cut off.
    std::snprintf(text, sizeof text, Language::lan(87), level);
    if (engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", WindowUtility::resizeX(kUnlockFontSize))) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(WindowUtility::resizeX(72), rowY + WindowUtility::resizeY(16));
        addChild(label, 3);
        row->setUnlockLevelAtlas(label);
    }
}

// The cover belongs to the overlay batch and the text to the list, so each is removed from its own
// parent. The row's pointers are cleared afterwards because the removed nodes may be gone.
void ShopRowsList::removeLockCover(ShopListBoard* row) {
    row->unlock();
    if (row->getLockSprite() && _overlayBatch) _overlayBatch->removeChild(row->getLockSprite(), true);
    if (row->getUnlockLevelAtlas()) removeChild(row->getUnlockLevelAtlas(), true);
    row->setLockSprite(nullptr);
    row->setUnlockLevelAtlas(nullptr);
}

// The unit pictures are children of the row, while the numbers are added to the list, which is why
// `y` is counted from `rowY`.
void ShopRowsList::addGrowthTime(ShopListBoard* row, int type, float rowY) {
    auto place = [row](const char* frame, float x, float y, bool anchored) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) return;
        if (anchored) sprite->setAnchorPoint(engine::Vec2(1, 0));
        sprite->setPosition(WindowUtility::resizeX(x), WindowUtility::resizeY(y));
        row->addChild(sprite);
    };
    place("shop_minute.png", 326, 34, true);
    const float dx = WindowUtility::resizeX(4);
    const float y = rowY - WindowUtility::resizeY(34);
    auto label = [this, y](engine::LabelAtlas* atlas, float x) {
        if (!atlas) return;
        atlas->setAnchorPoint(engine::Vec2(1, 0));
        atlas->setPosition(x, y);
        addChild(atlas);
    };
    const int minutes = Fish::growTimeMinute(type);
    // Below an hour only minutes are shown: 45 stays 45.
    if (minutes < 60) {
        label(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_GROW_MINUTES, minutes), dx + WindowUtility::resizeX(303));
        return;
    }
    place("shop_hour.png", 265, 34, true);
    // Splits the time into hours and the remaining minutes: 150 becomes 2 and 30, and exactly 60
    // becomes 1 and 0.
    const int hours = minutes / 60;
    label(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_GROW_HOURS, hours),
          dx + WindowUtility::resizeX(MessageTable::isJapanese() ? 224 : 246));
    label(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_GROW_MINUTES_AFTER_HOURS, minutes - 60 * hours),
          dx + WindowUtility::resizeX(303));
}

// The tag carries the good's type, which the click handler and `buyButtonRect` read back. As a
// child of the row, the button scrolls along with it.
MenuButton* ShopRowsList::addBuyButton(ShopListBoard* row, int type, const char* frame) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frame, this);
    if (!button) return nullptr;
    button->setTag(type);
    button->autoRefreshFixBoundingBox();
    const engine::Size rowSize = row->getContentSize();
    button->setPosition(rowSize.width - WindowUtility::resizeX(86), rowSize.height / 2);
    row->addChild(button);
    _menuButtonList->addObject(button);
    return button;
}

// Without a marker or batch the row keeps no new sprite. The batch is passed in because the
// marker's frame must belong to that batch's picture.
void ShopRowsList::addNewMarker(ShopListBoard* row, float rowY, const char* frame, engine::SpriteBatchNode* batch) {
    engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName(frame);
    if (!marker || !batch) return;
    marker->setPosition(WindowUtility::resizeX(72), rowY - WindowUtility::resizeY(28));
    batch->addChild(marker);
    row->setNewSprite(marker);
}

// Catches up with levels gained since the rows were built. It only unlocks; a row that is open
// stays open. The row batch gains no children here, so walking it by index stays valid.
void ShopGoodsList::willOpen() {
    const engine::Array* rows = _rowsBatch ? _rowsBatch->getChildren() : nullptr;
    const int level = playerLevel();
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<ShopListBoard*>(rows->objectAtIndex(i));
        // Other children of the batch are passed over; only a ShopListBoard with the row tag is a
        // row.
        if (!row || row->getTag() != ShopListBoard::kRowTag) continue;
        const int type = row->goodType();
        if (!row->isUnlock() && level >= buyPossibleLevel(type)) {
            removeLockCover(row);
            addBuyButton(row, type, "btn_buy.png");
            // Newly reached: marked new whatever the history says.
            addNewMarker(row, row->getPositionY(), "shop_new.png", _overlayBatch);
        }
        if (row->isUnlock()) row->startNewAction();
    }
}

// Buttons of rows scrolled out of view still exist, so a click counts only when the button's
// centre lies strictly between the list's top and bottom. Its position is relative to the row and
// must be converted to world coordinates first.
bool ShopRowsList::insideBand(engine::Sprite* sprite) const {
    if (!sprite || !sprite->getParent()) return false;
    const float y = sprite->getParent()->convertToWorldSpace(sprite->getPosition()).y;
    return y < getTopY() && y > getBottomY();
}

void ShopGoodsList::delegateClickedMenuButton(engine::Sprite* sprite) {
    if (!insideBand(sprite)) return;
    const int type = sprite->getTag();
    if (!checkHolderSpace()) return;
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // The level is checked again at the click, independently of whether the row shows a buy
    // button.
    if (player->getLevel() < buyPossibleLevel(type)) return;
    const int diamonds = buyDiamond(type);
    // A good without a diamond price is paid in coins. Having exactly the price is enough in both
    // currencies.
    if (diamonds == 0) {
        if (player->getGold() < buyPrice(type)) {
            GameCore::sharedGameCore()->showMessage(Language::lan(33), 0);
            return;
        }
        buyWithCoins(type);
        return;
    }
    if (player->getDiamond() >= diamonds) {
        buyWithDiamonds(type);
    } else {
        GameCore::sharedGameCore()->showMessage(Language::lan(4), 0);
    }
}

// Stores the player's new state from the response, then turns the bought fish into objects of the
// current water box. The result is an empty array rather than null when there is no water box or
// nothing was converted, so callers can go through it directly.
engine::Array* ShopRowsList::takeBoughtFish(const JsonMap& response) {
    Sound::cashier();
    GameCore* core = GameCore::sharedGameCore();
    core->getPlayer()->save(response);
    engine::Array* fishes = nullptr;
    if (WaterBox* waterBox = core->getWaterBoxManager_I()->getCurrentWaterBox()) {
        fishes = waterBox->convertFish(response);
        core->getAtlasManager()->refreshFishHolderAtlases();
    }
    return fishes ? fishes : engine::Array::create();
}

// The item counterpart of `takeBoughtFish`: the factory needs the water box id, so without a
// current water box the array is empty, though the player is still saved.
engine::Array* ShopRowsList::takeBoughtItems(const JsonMap& response) {
    Sound::cashier();
    GameCore* core = GameCore::sharedGameCore();
    core->getPlayer()->save(response);
    engine::Array* items = nullptr;
    if (WaterBox* waterBox = core->getWaterBoxManager_I()->getCurrentWaterBox()) {
        items = ItemFactory::createRowset(waterBox->getWaterBoxId(), response);
    }
    return items ? items : engine::Array::create();
}

// Besides answering, this shows a message when the holder is full, so it should be called only in
// response to a player's action.
bool ShopRowsList::roomInHolder(bool fish) {
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    WaterBox* waterBox = core->getWaterBoxManager_I()->getCurrentWaterBox();
    const int held = !waterBox ? 0 : fish ? waterBox->getFishHolderCount() : waterBox->getItemHolderCount();
    // Room means at least one free place: 19 of 20 passes, 20 of 20 does not. Without a water box
    // nothing counts as held.
    if (held < (fish ? player->fishHolderCount() : player->itemHolderCount())) return true;
    const int level = fish ? player->confirmFishHolderCountUpLevel() : player->confirmItemHolderCountUpLevel();
    // A positive level is put into the message for fish or items; otherwise a general text without
    // a number is shown.
    if (level > 0) {
        char text[256];
        std::snprintf(text, sizeof text, Language::lan(fish ? 31 : 35), level);
        core->showMessage(text, 0);
    } else {
        core->showMessage(Language::lan(32), 0);
    }
    return false;
}

// Returns the first row of that type, or null when the batch is missing or has no such row.
ShopListBoard* ShopRowsList::findRow(engine::SpriteBatchNode* batch, int type) {
    const engine::Array* rows = batch ? batch->getChildren() : nullptr;
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<ShopListBoard*>(rows->objectAtIndex(i));
        if (row && row->getTag() == ShopListBoard::kRowTag && row->goodType() == type) return row;
    }
    return nullptr;
}

void ShopRowsList::dropMarkerOfBought(engine::SpriteBatchNode* rows, engine::SpriteBatchNode* markers, int type,
                                      const std::function<bool(int)>& writeHistory) {
    dropMarkerOfBought(findRow(rows, type), markers, type, writeHistory);
}

void ShopRowsList::dropMarkerOfBought(ShopListBoard* row, engine::SpriteBatchNode* markers, int type,
                                      const std::function<bool(int)>& writeHistory) {
    // The order matters: history is written only for an existing, unlocked row, and also when that
    // row has no marker. If writing fails, the marker stays.
    if (!row || !row->isUnlock() || !writeHistory(type) || !row->getNewSprite()) return;
    // The animation is stopped while the marker still exists; then the marker is removed and the
    // row's pointer cleared.
    row->stopNewAction();
    if (markers) markers->removeChild(row->getNewSprite(), true);
    row->setNewSprite(nullptr);
}

// Gives the button's box in world coordinates, or an empty rectangle when no attached button has
// this type. Only the origin is converted, so the size is right as long as the parents aren't
// scaled.
engine::Rect ShopRowsList::buyButtonRect(int type) const {
    const engine::Array* buttons = _menuButtonList;
    for (unsigned i = 0; buttons && i < buttons->count(); ++i) {
        auto* button = dynamic_cast<MenuButton*>(buttons->objectAtIndex(i));
        if (!button || button->getTag() != type || !button->getParent()) continue;
        const engine::Rect box = button->getBoundingBox();
        const engine::Vec2 origin = button->getParent()->convertToWorldSpace(box.origin);
        return engine::Rect(origin.x, origin.y, box.size.width, box.size.height);
    }
    return engine::Rect();
}
