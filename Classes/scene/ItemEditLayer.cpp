/*
 * Runs the edit board shown for a selected item, with its turn, sell and resize buttons, and the
 * window that asks yes or no before a sale. Taps on the edit board go out to the delegate, while
 * yes and no are handled here. The two boards take turns: opening the sell window hides the edit
 * board and cancelling brings it back. The item for sale travels as the user object of its picture
 * in the window; yes reads it from there and sends the request, and the response handler takes the
 * sold item out of the aquarium, saves the response and tells the delegate that editing is over.
 */
#include "scene/ItemEditLayer.h"

#include <cstring>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "item/Item.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"
#include "scene/GameScene.h"
#include "scene/WaterLayer.h"
#include "scene/WindowMode.h"

namespace {

// Items of these two types cannot be resized: show() turns the resize button off for them.
constexpr Item::ITEM_TYPE kSnowOverlay = 208;
constexpr Item::ITEM_TYPE kNightSkyOverlay = 246;
// In showSellBoard, a window no taller than this, together with more than one tank, moves the sell
// window up or down from the edit board's position.
constexpr float kDesignHeight = 640.f;

bool japanese() { return std::strcmp(Language::lanIdentifier(), "ja") == 0; }

// Null while there is no manager, so callers test the result before touching the aquarium.
WaterBox* ownCurrentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager_I();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

}  // namespace

// Gives null when the button cannot be made or the parent is missing, so the button fields may
// stay null. The tag is what delegateClickedMenuButton later uses to tell the buttons apart.
MenuButton* ItemEditLayer::_addButton(const char* frame, int tag, engine::Node* parent, const engine::Vec2& at) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frame, this);
    if (!button || !parent) return nullptr;
    button->setTag(tag);
    button->changeTouchPriority(kButtonTouchPriority);
    button->setPosition(at);
    button->touchOn();
    parent->addChild(button, 1);
    _menuButtonList->addObject(button);
    return button;
}

// Both boards are built once and start hidden. A missing frame picture leaves its board and
// buttons null but still counts as success, which is why the other methods test these pointers.
bool ItemEditLayer::init() {
    if (!MasterLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 at(window.width / 2, window.height / 2 - WindowUtility::resizeY(20));
    _board = engine::Sprite::createWithSpriteFrameName("bg_edit.png");
    if (_board) {
        _board->setPosition(at);
        _board->setVisible(false);
        addChild(_board);
        const engine::Size size = _board->getContentSize();
        // Button positions are in the board's own coordinates: turn in the middle, sell one step
        // left, resize one step right.
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        const engine::Vec2 step(WindowUtility::resizeX(138), 0.f);
        _turnButton = _addButton("btn_turn.png", kTurnTag, _board, centre);
        _sellButton = _addButton("btn_s_sell.png", kSellTag, _board, centre - step);
        _resizeButton = _addButton("btn_resize.png", kResizeTag, _board, centre + step);
    }
    _window = engine::Sprite::createWithSpriteFrameName("bg_selling_window.png");
    if (_window) {
        _window->setPosition(at);
        _window->setVisible(false);
        addChild(_window, 1);
        _priceLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, 0);
        if (_priceLabel) {
            // Anchored at its right edge, so a longer price grows to the left and the right end
            // stays in place.
            _priceLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            _priceLabel->setPosition(japanese() ? engine::Vec2(WindowUtility::resizeX(250), WindowUtility::resizeY(157))
                                                : engine::Vec2(WindowUtility::resizeX(306), WindowUtility::resizeY(141)));
            _window->addChild(_priceLabel);
        }
        const float half = _window->getContentSize().width / 2;
        _yesButton = _addButton("btn_yes.png", kYesTag, _window,
                                engine::Vec2(half - WindowUtility::resizeX(114), WindowUtility::resizeY(48)));
        _noButton = _addButton("btn_no.png", kNoTag, _window,
                               engine::Vec2(half + WindowUtility::resizeX(114), WindowUtility::resizeY(48)));
    }
    return true;
}

// A null item closes an open board. An item opens a closed one, but changes nothing when the board
// is already up, so the button states are set only on opening.
void ItemEditLayer::show(Item* item) {
    if (_board && _board->isVisible()) {
        if (item) return;
        setTouchEnabled(false);
        _board->setVisible(false);
        return;
    }
    if (!item || !_board) return;
    setTouchEnabled(true);
    _board->setVisible(true);
    if (_sellButton) {
        // Selling stays off until the tutorial is finished. Both branches are needed because the
        // same button serves every opening.
        if (GameCore::sharedGameCore()->haveFinishedTutorial()) {
            _sellButton->touchOn();
        } else {
            _sellButton->touchOff();
        }
    }
    if (_resizeButton) {
        const Item::ITEM_TYPE type = item->getItemType();
        if (type == kSnowOverlay || type == kNightSkyOverlay) {
            _resizeButton->touchOff();
        } else {
            _resizeButton->touchOn();
        }
    }
}

// Also turns the layer's touch off, unlike hiddenControlBoard, which changes visibility alone.
// After this call, showControlBoard would bring back the picture but not the touch; show()
// restores both.
void ItemEditLayer::hidden() {
    if (!_board || !_board->isVisible()) return;
    setTouchEnabled(false);
    _board->setVisible(false);
}

void ItemEditLayer::showControlBoard() {
    if (_board) _board->setVisible(true);
}

void ItemEditLayer::hiddenControlBoard() {
    if (_board) _board->setVisible(false);
}

bool ItemEditLayer::isShowSellBoard() const { return _window && _window->isVisible(); }

// Shrinks long prices to limit their width: 5 characters stay at 1, 6 at 0.9 take the room of 5.4,
// and 7 at 0.8 that of 5.6. Longer ones keep 0.8 and do grow.
float ItemEditLayer::priceScale(std::size_t characters) {
    if (characters <= 5) return 1.f;
    return characters == 6 ? 0.9f : 0.8f;
}

// Does nothing while the window is already open, so a second picture and name with the same tags
// are not added.
void ItemEditLayer::showSellBoard(Item* item, bool topWaterBoxSelectBoard) {
    if (!item || !_window || isShowSellBoard()) return;
    _window->setVisible(true);
    if (_board) _board->setVisible(false);
    const engine::Vec2 boardAt = _board ? _board->getPosition() : _window->getPosition();
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager_I();
    const float height = engine::Director::getInstance()->getWinSize().height;
    if (manager && manager->count() > 1 && height <= kDesignHeight) {
        // The tank board stays uncovered.
        _window->setPositionY(topWaterBoxSelectBoard ? boardAt.y - WindowUtility::resizeY(30)
                                                     : boardAt.y + WindowUtility::resizeY(70));
    } else {
        // Setting the full position also undoes a vertical shift left from an earlier opening.
        _window->setPosition(boardAt);
    }
    // The buttons move with the window as its children, so their boxes are refreshed only after it
    // has its final position.
    if (_yesButton) _yesButton->refreshFixBoundingBox();
    if (_noButton) _noButton->refreshFixBoundingBox();

    const engine::Size size = _window->getContentSize();
    const Item::ITEM_TYPE type = item->getItemType();
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(Item::shopThumbnailFile(type));
    engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(Item::shopNameFile(type));
    // Picture and name form one centred row; a missing one counts as width 0. With widths 100 and
    // 160 and a gap of 20, half is 140: the picture spans -140 to -40 from the middle and the name
    // -20 to 140.
    const float a = picture ? picture->getContentSize().width : 0.f;
    const float b = name ? name->getContentSize().width : 0.f;
    const float half = (a + b + WindowUtility::resizeX(20)) / 2;
    const float y = size.height - WindowUtility::resizeY(56);
    if (picture) {
        picture->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        picture->setTag(kPictureTag);
        picture->setUserObject(item);
        picture->setPosition(size.width / 2 - half, y);
        _window->addChild(picture);
    }
    if (name) {
        name->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        name->setTag(kNameTag);
        name->setPosition(size.width / 2 + half, y);
        _window->addChild(name);
    }
    if (_priceLabel) {
        const std::string price =
            PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, Item::sellPrice(type));
        _priceLabel->setString(price);
        _priceLabel->setScale(priceScale(price.size()));
    }
}

// Must run before the window is filled again, since the next sale adds a new picture and name
// under the same tags.
void ItemEditLayer::_removeSalePictures() {
    if (!_window) return;
    if (engine::Node* picture = _window->getChildByTag(kPictureTag)) {
        picture->setUserObject(nullptr);
        picture->removeFromParentAndCleanup(true);
    }
    _window->removeChildByTag(kNameTag, true);
}

void ItemEditLayer::_closeSellBoard() {
    _removeSalePictures();
    if (_window) _window->setVisible(false);
    if (_board) _board->setVisible(true);
}

// The back key cancels an open sell window; with only the edit board up it does nothing.
void ItemEditLayer::keyBackClickedForLayer() {
    if (isShowSellBoard()) _closeSellBoard();
}

void ItemEditLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button) return;
    switch (button->getTag()) {
        case kSellTag:
            if (_delegate) _delegate->delegate_clickedItemSellButton();
            break;
        case kTurnTag:
            if (_delegate) _delegate->delegate_clickedItemTurnButton();
            break;
        case kResizeTag:
            if (_delegate) _delegate->delegate_clickedItemResizeButton();
            break;
        case kYesTag: {
            // Without a picture there is no item to read, and no request is sent. The window stays
            // open until response_sellItem hides it.
            engine::Node* picture = _window ? _window->getChildByTag(kPictureTag) : nullptr;
            auto* item = picture ? dynamic_cast<Item*>(picture->getUserObject()) : nullptr;
            if (item) Server::sharedServer()->sellItem(item, this, jsonhandler_sel(ItemEditLayer::response_sellItem));
            break;
        }
        case kNoTag:
            _closeSellBoard();
            break;
        default:
            break;
    }
}

void ItemEditLayer::response_sellItem(JsonMap response) {
    if (_window) _window->setVisible(false);
    engine::Node* picture = _window ? _window->getChildByTag(kPictureTag) : nullptr;
    if (picture) {
        picture->setUserObject(nullptr);
        picture->removeFromParentAndCleanup(true);
        GameCore* core = GameCore::sharedGameCore();
        WaterBox* waterBox = ownCurrentWaterBox();
        // The sold item is looked up from the response, not taken from the picture.
        Item* item = core->getPlayer()->getItemByJson(response);
        if (item && waterBox) {
            // The screen mode forgets the item before the aquarium lets it go.
            auto* scene = dynamic_cast<GameScene*>(_delegate);
            WindowMode* mode = scene ? scene->getWindowMode() : nullptr;
            if (mode && mode->getFocusItem() == item) mode->nullFocusItem();
            // Keeps the item alive while the light list and the aquarium let go of it.
            item->retain();
            // Copied now because the release below may free the item, and the batch node step
            // still needs its type.
            const Item::ITEM_TYPE type = item->getItemType();
            if (engine::Sprite* sprite = item->getSprite()) sprite->removeFromParentAndCleanup(true);
            WaterLayer* layer = waterBox->getWaterLayer();
            if (layer) layer->removeLightItem(item);
            waterBox->removeItem(item);
            item->release();
            if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshItemHolderAtlases();
            if (layer) layer->removeBatchNodeItem(type);
        }
        core->getPlayer()->save(response);
        Sound::cashier();
    }
    if (_window) _window->removeChildByTag(kNameTag, true);
    // Unlike after a cancel, the edit board is not shown again, and the delegate hears this even
    // when no item was removed.
    if (_delegate) _delegate->delegate_finishedItemEditMode();
}

void ItemEditLayer::removeAll() {
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!waterBox) return;
    // The loop only detaches sprites; the list is emptied afterwards in one call, so it does not
    // change while being walked.
    for (engine::Ref* ref : *waterBox->getItems()) {
        if (engine::Sprite* sprite = static_cast<Item*>(ref)->getSprite()) sprite->removeFromParentAndCleanup(true);
    }
    waterBox->removeItemAll();
}

// With only the sell window up, a touch anywhere is claimed, which makes it modal. With only the
// edit board up, just touches inside its box are claimed. The box is in the layer's coordinates
// and the touch in the screen's, so the test relies on the layer being unmoved and unscaled.
bool ItemEditLayer::onTouchBegan(engine::Touch* touch) {
    const bool boardShown = _board && _board->isVisible();
    if (!boardShown && isShowSellBoard()) return true;
    if (boardShown && !isShowSellBoard()) {
        const engine::Rect box = _board->boundingBox();
        return box.containsPoint(touch->getLocation());
    }
    return false;
}
