/*
 * Drives the count board through three stages: `create` makes the parts that last, `generate`
 * builds the board hidden, and `_show` fills it for one good and works out how many pieces may be
 * bought. Presses on plus and minus arrive from the two ShopBoardMenu objects and end in
 * `_clickedPlusMinus`, which changes `_count` and redraws the labels. OK passes the mode, type and
 * count to the delegate, and then `_hide` empties the board but leaves it built. `destory` takes
 * it down, after which `generate` must run again before anything can be shown.
 */
#include "shop/ShopBoardLayer.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/MenuItem.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

constexpr float kPressedScale = 1.08f;
constexpr Item::ITEM_TYPE kLoweredIconItem = 156;

// Null when there is no manager or no current water box; callers then count nothing as held and
// skip the pair check.
WaterBox* currentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager_I();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

// The tag is what `delegateClickedMenuButton` tells OK and cancel by. The extra reference taken
// here lets the button survive being removed from one board and added to the next; the destructor
// gives it back.
MenuButton* makeButton(const char* frame, int tag, ShopBoardLayer* delegate) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frame, delegate);
    if (!button) return nullptr;
    button->setTag(tag);
    // The layer itself claims touches at -280 while shown, so the buttons sit one lower, at -281,
    // to be asked before it.
    button->changeTouchPriority(ShopBoardLayer::kButtonTouchPriority);
    button->touchOff();
    button->retain();
    return button;
}

// One item of two copies of the frame, the pressed one a little larger about the same centre.
engine::MenuItem* makeStepItem(const char* frame, int tag) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(frame);
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(frame);
    if (!normal || !pressed) return nullptr;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed);
    if (!item) return nullptr;
    const engine::Size size = normal->getContentSize();
    pressed->setScale(kPressedScale);
    // Moves the larger copy back by half of its growth. A frame 100 wide grows to 108 when
    // pressed, so it starts 4 further left and sticks out 4 on both sides.
    pressed->setPosition(-size.width * (kPressedScale - 1.f) / 2, -size.height * (kPressedScale - 1.f) / 2);
    item->setTag(tag);
    return item;
}

// A sprite of the frame, or null when the frame is not loaded (the board then goes without it).
engine::Sprite* frameSprite(const char* frame) {
    // A null or empty name is accepted too, so a good with no picture file simply gets no sprite.
    return frame && *frame ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
}

// How many pieces the money pays for; none when the price is not positive.
int64_t affordable(int money, int price) { return price > 0 && money > 0 ? money / price : 0; }

}  // namespace

ShopBoardLayer* ShopBoardLayer::create(ShopBoardLayerDelegate* delegate) {
    ShopBoardLayer* layer = createWithDelegate<ShopBoardLayer>(delegate);
    if (!layer) return nullptr;
    // Black at opacity 204 over the window; touches swallowed at the board's priority while shown.
    layer->_backdrop = ModalBackdrop::setUpModalLayer(layer, kTouchPriority);
    // OK and cancel are made once for the life of the layer, so their frames must be loaded by
    // now. If one fails here the pointer stays null, and `generate` builds the board without that
    // button.
    layer->_okButton = makeButton("btn_ok.png", kOkTag, layer);
    layer->_cancelButton = makeButton("btn_cancel.png", kCancelTag, layer);
    return layer;
}

// The buttons may still sit on a built board, so they are detached before the reference from
// `makeButton` is released.
ShopBoardLayer::~ShopBoardLayer() {
    unschedule(schedule_sel(ShopBoardLayer::_schedule_repeat));
    for (MenuButton* button : {_okButton, _cancelButton}) {
        if (!button) continue;
        if (button->getParent()) button->removeFromParentAndCleanup(true);
        button->release();
    }
}

// --- building

void ShopBoardLayer::generate() {
    // Dropping the old board first also detaches OK and cancel, which are added to the new board
    // further down and can have only one parent.
    if (_board) destory();
    _count = 0;
    _mode = MODE_NONE;
    _type = 0;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _board = ModalBackdrop::spriteFrameOrEmpty("bg_shop_multi.png");
    _board->setPosition(window.width / 2, window.height / 2);
    addChild(_board, 1);
    const float bw = _board->getContentSize().width;

    if (engine::Sprite* field = frameSprite("bg_number_shop.png")) {
        field->setPosition(bw / 2, WindowUtility::resizeY(212));
        _board->addChild(field);
    }
    _countLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_SHOP_BOARD_COUNT, 0);
    if (_countLabel) {
        // Anchored at its right edge, so a longer count grows to the left and its last digit stays
        // in place.
        _countLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        _countLabel->setScale(0.8f);
        _countLabel->setPosition(bw / 2 + WindowUtility::resizeX(29), WindowUtility::resizeY(211));
        _board->addChild(_countLabel);
    }
    if (engine::Sprite* caption = frameSprite("txt_total_shop.png")) {
        caption->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        caption->setPosition(bw / 2 - WindowUtility::resizeX(3), WindowUtility::resizeY(126));
        _board->addChild(caption);
    }
    _totalLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, 0);
    if (_totalLabel) {
        // Anchored at its left edge, so a longer total grows to the right, away from the money
        // icon that `_show` places before it.
        _totalLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        _totalLabel->setPosition(bw / 2 + WindowUtility::resizeX(97), WindowUtility::resizeY(141));
        _board->addChild(_totalLabel);
    }
    const float buttonY = WindowUtility::resizeY(48);
    if (_okButton) {
        _okButton->setPosition(bw / 2 - 0.2f * bw, buttonY);
        _okButton->touchOff();
        _board->addChild(_okButton);
    }
    if (_cancelButton) {
        _cancelButton->setPosition(bw / 2 + 0.2f * bw, buttonY);
        _cancelButton->touchOff();
        _board->addChild(_cancelButton);
    }

    _plusItem = makeStepItem("btn_plus_shop.png", kPlusTag);
    _minusItem = makeStepItem("btn_minus_shop.png", kMinusTag);
    // The closing nullptr ends the variable list of items and must not be left out.
    _plusMenu = _plusItem ? ShopBoardMenu::create(this, _plusItem, nullptr) : nullptr;
    _minusMenu = _minusItem ? ShopBoardMenu::create(this, _minusItem, nullptr) : nullptr;
    const float stepY = WindowUtility::resizeY(209);
    // Plus goes to the right of the centre and minus the same distance to the left; both arrays
    // keep that order.
    const float stepX[] = {bw / 2 + WindowUtility::resizeX(182), bw / 2 - WindowUtility::resizeX(182)};
    ShopBoardMenu* menus[] = {_plusMenu, _minusMenu};
    for (int i = 0; i < 2; ++i) {
        if (!menus[i]) continue;
        menus[i]->setPosition(stepX[i], stepY);
        menus[i]->setTouchPriority(kButtonTouchPriority);
        menus[i]->setTouchEnabled(false);
        _board->addChild(menus[i]);
    }
    // Without its menu nothing holds the item any longer, so its pointer is cleared rather than
    // kept past the item's life.
    if (!_plusMenu) _plusItem = nullptr;
    if (!_minusMenu) _minusItem = nullptr;

    _shown = false;
    setVisible(false);
    setTouchEnabled(false);
}

// The repeat is stopped first, because `_heldItem` points into a menu that goes away with the
// board.
void ShopBoardLayer::destory() {
    _stopRepeat();
    _shown = false;
    setTouchEnabled(false);
    setVisible(false);
    if (!_board) return;
    // The two buttons outlive the board.
    for (MenuButton* button : {_okButton, _cancelButton}) {
        if (button && button->getParent()) button->removeFromParentAndCleanup(true);
    }
    _board->removeFromParentAndCleanup(true);
    // The display tree held the board and everything on it, so all pointers into it are cleared
    // together. `generate` and `_show` test `_board` to learn whether a board exists.
    _board = nullptr;
    _countLabel = nullptr;
    _totalLabel = nullptr;
    _plusMenu = _minusMenu = nullptr;
    _plusItem = _minusItem = nullptr;
    _count = 0;
    _mode = MODE_NONE;
    _type = 0;
}

// --- showing

void ShopBoardLayer::showFish(Fish::FISH_TYPE type) {
    _show(MODE_FISH, type, Fish::buyPrice(type), Fish::buyDiamond(type), Fish::shopThumbnailFile(type),
          Fish::shopNameFile(type));
}

// The icon and name come from Item's shop files, and the mode makes `_show` count items and item
// space instead of fish.
void ShopBoardLayer::showItem(Item::ITEM_TYPE type) {
    _show(MODE_ITEM, type, Item::buyPrice(type), Item::buyDiamond(type), Item::shopThumbnailFile(type),
          Item::shopNameFile(type));
}

// Resets the count to 1, replaces the pictures of the last good, then picks the currency and the
// upper limit. It can be called while another good is shown: the running repeat is stopped first,
// so a press on the old good can't step the new one.
void ShopBoardLayer::_show(int mode, int type, int coinPrice, int diamondPrice, const char* icon, const char* name) {
    if (!_board) return;
    _stopRepeat();
    _shown = true;
    _count = 1;
    if (_countLabel) _countLabel->setString(PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_SHOP_BOARD_COUNT, 1));
    setVisible(true);
    setTouchEnabled(true);
    _setControlsOn(true);
    _mode = mode;
    _type = type;
    // A board shown again for another good starts from its own pictures.
    for (int tag : {kTitleTag, kIconTag, kNameTag, kMoneyIconTag}) {
        while (_board->getChildByTag(tag)) _board->removeChildByTag(tag, true);
    }

    const float bw = _board->getContentSize().width;
    const bool japanese = std::strcmp(Language::lanIdentifier(), "ja") == 0;
    // Japanese has separate titles for fish and for items; the other languages share one picture.
    const char* title = !japanese ? "txt_shop_multi.png" : mode == MODE_FISH ? "txt_shop_multi_f.png" : "txt_shop_multi_i.png";
    if (engine::Sprite* sprite = frameSprite(title)) {
        sprite->setPosition(bw / 2, WindowUtility::resizeY(364));
        sprite->setTag(kTitleTag);
        _board->addChild(sprite);
    }
    _placeGood(icon, name, mode == MODE_ITEM && type == kLoweredIconItem);

    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    WaterBox* waterBox = currentWaterBox();
    int held = 0;
    if (waterBox) held = static_cast<int>((mode == MODE_FISH ? waterBox->getFishes() : waterBox->getItems())->count());
    const int capacity = mode == MODE_FISH ? player->fishHolderCount() : player->itemHolderCount();
    // Clamped at zero, as the water box may hold more than the player's capacity. With capacity 20
    // and 23 held the space is 0, not -3.
    const int64_t freeSpace = std::max<int64_t>(0, static_cast<int64_t>(capacity) - held);

    // A good counts as a diamond good when it has a diamond price or no positive coin price. One
    // that has both prices is therefore sold for diamonds here.
    const bool diamondGood = coinPrice < 1 || diamondPrice != 0;
    engine::Sprite* moneyIcon = frameSprite(diamondGood ? "icon_shop_diamond_multi.png" : "icon_shop_coin_multi.png");
    if (moneyIcon) {
        moneyIcon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        moneyIcon->setPosition(bw / 2 + WindowUtility::resizeX(diamondGood ? 46 : 50), WindowUtility::resizeY(118));
        moneyIcon->setTag(kMoneyIconTag);
        _board->addChild(moneyIcon);
    }
    _unitPrice = diamondGood ? diamondPrice : coinPrice;
    const int64_t moneyLimit = affordable(diamondGood ? player->getDiamond() : player->getGold(), _unitPrice);
    // The smaller of space and money decides. With 5 free places and 1000 gold at a price of 300,
    // the money pays for 3, so the maximum is 3. It can be 0 while the count still shows 1.
    _maximum = static_cast<int>(std::min(freeSpace, moneyLimit));
    // The count starts at 1, so the first total is the price of one piece.
    _setTotal(_unitPrice);
}

// Centres icon and name as a pair, with the icon's left edge and the name's right edge at equal
// distances from the middle.
void ShopBoardLayer::_placeGood(const char* icon, const char* name, bool lowerIcon) {
    engine::Sprite* iconSprite = frameSprite(icon);
    engine::Sprite* nameSprite = frameSprite(name);
    const float iconWidth = iconSprite ? iconSprite->getContentSize().width : 0.f;
    const float nameWidth = nameSprite ? nameSprite->getContentSize().width : 0.f;
    // Uses the icon's unscaled width, although it is drawn at 0.95. With an icon of 100, a name of
    // 200 and a gap of 10, half is 155: the icon runs from -155 to -60 and the name from -45 to
    // 155, which leaves 15 between them.
    const float half = (iconWidth + nameWidth + WindowUtility::resizeX(10)) / 2;
    const float bw = _board->getContentSize().width;
    if (iconSprite) {
        iconSprite->setScale(0.95f);
        iconSprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        iconSprite->setPosition(bw / 2 - half, WindowUtility::resizeY(288) - (lowerIcon ? WindowUtility::resizeY(2) : 0.f));
        iconSprite->setTag(kIconTag);
        _board->addChild(iconSprite);
    }
    if (nameSprite) {
        nameSprite->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        nameSprite->setPosition(bw / 2 + half, WindowUtility::resizeY(287));
        nameSprite->setTag(kNameTag);
        _board->addChild(nameSprite);
    }
}

// Full size up to 999999, 0.95 from 1000000 to 9999999, and 0.85 from 10000000 on.
float ShopBoardLayer::totalScale(int64_t total) {
    if (total > 9999999) return 0.85f;
    if (total >= 1000000) return 0.95f;
    return 1.f;
}

void ShopBoardLayer::_setTotal(int64_t total) {
    if (!_totalLabel) return;
    // The label text is made from an int, so the total is brought into the range from 0 to INT_MAX
    // first. The scale below still follows the unclamped total.
    const int shown = static_cast<int>(std::min<int64_t>(std::max<int64_t>(total, 0), INT_MAX));
    _totalLabel->setString(PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, shown));
    _totalLabel->setScale(totalScale(total));
}

void ShopBoardLayer::_setControlsOn(bool on) {
    for (ShopBoardMenu* menu : {_plusMenu, _minusMenu}) {
        if (menu) menu->setTouchEnabled(on);
    }
    for (MenuButton* button : {_okButton, _cancelButton}) {
        if (!button) continue;
        if (on) {
            button->touchOn();
            button->refreshFixBoundingBox();
        } else {
            button->touchOff();
        }
    }
}

// Keeps the board, its labels and menus, so another good can be shown without a new `generate`.
// `_maximum` and `_unitPrice` keep their last values until `_show` sets them again.
void ShopBoardLayer::_hide() {
    _stopRepeat();
    _shown = false;
    _count = 0;
    _mode = MODE_NONE;
    _type = 0;
    _setControlsOn(false);
    setTouchEnabled(false);
    setVisible(false);
    if (!_board) return;
    for (int tag : {kTitleTag, kIconTag, kNameTag, kMoneyIconTag}) {
        while (_board->getChildByTag(tag)) _board->removeChildByTag(tag, true);
    }
}

// --- stepping

void ShopBoardLayer::_clickedPlusMinus(engine::MenuItem* item) {
    // The click sounds even when the count is already at its limit and nothing changes.
    Sound::button1();
    if (!item) return;
    const int before = _count;
    // The count stays between 1 and the maximum; with no room or money at all it stays at 1.
    if (item->getTag() == kPlusTag) {
        if (_count < _maximum) ++_count;
    } else if (item->getTag() == kMinusTag) {
        if (_count >= 2) --_count;
    }
    if (_count == before) return;
    if (_countLabel) {
        _countLabel->setString(PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_SHOP_BOARD_COUNT, _count));
    }
    // A count that has just changed lies within `_maximum`, so this total doesn't exceed the money
    // the player had when the board was shown.
    _setTotal(static_cast<int64_t>(_count) * _unitPrice);
}

// Plus and minus are separate menus, so a second finger can press one while the other is held. The
// later press takes over and the earlier repeat ends.
void ShopBoardLayer::delegate_touchBegan(engine::MenuItem* item) {
    if (!_shown || !item) return;
    if (_heldItem) _stopRepeat();
    _heldItem = item;
    // Remembered so that the release can tell whether the hold has already changed the count.
    _countAtPress = _count;
    // Going from 1 to the maximum or back takes one step fewer than the maximum, so this number of
    // repeats is enough to cross the whole range in one hold.
    schedule(schedule_sel(ShopBoardLayer::_schedule_repeat), kRepeatSeconds,
             static_cast<unsigned>(std::max(_maximum, 0)), kHoldDelaySeconds);
}

void ShopBoardLayer::_schedule_repeat(float) {
    if (_heldItem) _clickedPlusMinus(_heldItem);
}

void ShopBoardLayer::delegate_touchEnded() {
    // A tap steps once; a hold that already stepped adds nothing at release.
    if (_heldItem && _count == _countAtPress) _clickedPlusMinus(_heldItem);
    _stopRepeat();
}

// A cancelled touch is treated as a release, so it too makes the single step if the count hasn't
// changed since the press.
void ShopBoardLayer::delegate_touchCancelled() { delegate_touchEnded(); }

// Harmless when nothing is held, so it can be called at the start of any change of state.
void ShopBoardLayer::_stopRepeat() {
    unschedule(schedule_sel(ShopBoardLayer::_schedule_repeat));
    _heldItem = nullptr;
}

// --- OK, cancel and the back key

void ShopBoardLayer::delegateClickedMenuButton(engine::Sprite* button) {
    // Ignores a click that arrives after the board was hidden, when mode and count are already
    // cleared.
    if (!button || !_shown) return;
    const int tag = button->getTag();
    if (tag == kOkTag) {
        if (_mode == MODE_ITEM) {
            // A birth within two seconds would meet the pairs that the purchase drops.
            WaterBox* waterBox = currentWaterBox();
            // Returning here leaves the board open with its count unchanged, so the player can
            // press OK again later.
            if (waterBox && waterBox->checkBornSoonPair()) return;
        }
        // Copied before the delegate is called, because the call may lead to `destory` or another
        // `_show`, which overwrite these fields. The layer itself must survive the call, since
        // `_hide` still runs on it.
        const int mode = _mode;
        const int type = _type;
        const int count = _count;
        if (_delegate && mode == MODE_FISH) {
            _delegate->delegate_desideBuyFishes(type, count);
        } else if (_delegate && mode == MODE_ITEM) {
            // The pairs must be released before the purchase is reported, so the order of these
            // two calls matters.
            _delegate->delegate_releasePairBoxes();
            _delegate->delegate_desideBuyItems(type, count);
        }
        _hide();
    } else if (tag == kCancelTag) {
        _hide();
    }
}

void ShopBoardLayer::keyBackClickedForLayer() {
    if (_shown) _hide();
}

// Claiming the touch keeps it from whatever lies below the board; while hidden the layer lets
// touches through.
bool ShopBoardLayer::onTouchBegan(engine::Touch*) { return _shown && isVisible(); }
