// The aquarium layer in the edit modes: the edit buttons, the tank board that
// takes a dragged fish or item to another aquarium, the drag clamps and the
// count labels under the tank buttons.
#include <algorithm>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/FishHolder.h"
#include "model/GameCore.h"
#include "model/ItemHolder.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/WaterLayer.h"

namespace {

constexpr int kMessageNoNormalAquariumLeft = 108;
constexpr int kMessageOneAquarium = 109;
// Items of this type keep their depth while dragged; see moveItemForItemEditMode.
constexpr Item::ITEM_TYPE kSnowOverlay = 208;
const engine::Color3B kFullColor(255, 134, 44);
const engine::Color3B kRoomColor(255, 255, 255);

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }

WaterBoxManager* waterBoxes() { return GameCore::sharedGameCore()->getWaterBoxManager(); }

// Reads the aquarium id that setWaterBox attached to a tank button. A missing node, a missing user
// object or one of another type gives 0, which stands for no aquarium throughout this code.
int idOf(const engine::Node* node) {
    auto* id = node ? dynamic_cast<engine::Integer*>(node->getUserObject()) : nullptr;
    return id ? id->getValue() : 0;
}

int currentId() {
    WaterBox* current = WaterLayer::currentWaterBox();
    return current ? current->getWaterBoxId() : 0;
}

// A frame name the cache does not know leaves the sprite with the picture it has.
void setFrame(engine::Sprite* sprite, const char* frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

// Objects an aquarium holds and will receive in the mode's kind.
int heldAndIncoming(WaterBox* waterBox, WaterLayer::edit_mode_type type) {
    if (!waterBox) return 0;
    if (type == WaterLayer::EDIT_MODE_TYPE_ITEM) {
        // Incoming objects count as if they had arrived, so a place already promised is not given
        // away twice: 9 held and 1 incoming fill an aquarium with a limit of 10.
        return static_cast<int>(waterBox->getItems()->count() + waterBox->getWillItemHolder()->getRowset()->count());
    }
    return static_cast<int>(waterBox->getFishes()->count() + waterBox->getWillFishHolder()->getRowset()->count());
}

// The limit belongs to the player and the kind of object, so it is the same for every aquarium.
int holderLimit(WaterLayer::edit_mode_type type) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    return type == WaterLayer::EDIT_MODE_TYPE_ITEM ? player->itemHolderCount() : player->fishHolderCount();
}

}  // namespace

// The condition for everything about the tank board: opening it, its count labels, dropping on a
// tank and letting items rise above the sand.
bool WaterLayer::_severalWaterBoxes() {
    WaterBoxManager* manager = waterBoxes();
    return manager && manager->count() > 1;
}

void WaterLayer::_initSelectBoard() {
    // If creation fails, _selectBoard stays null and the methods here treat that as having no
    // board.
    _selectBoard = WaterBoxSelectBoardSprite::createWithSpriteFrameName("bg_tank.png", kBoardTouchPriority, 4);
    if (!_selectBoard) return;
    _selectBoard->setDelegate(this);
    _selectBoard->directTop();
    _selectBoard->setVisible(false);
    // At -110.05 the board is nearer than the shimmer (-110.1) and the sand (-110.15), yet behind
    // the items, whose depth ends at -86, or -100 for the night sky overlay.
    _selectBoard->setVertexZ(kBoardDepth);
    addChild(_selectBoard, 0);
}

// The board ---------------------------------------------------------------------

void WaterLayer::setWaterBox(int /*index*/, int waterBoxId) {
    WaterBoxManager* manager = waterBoxes();
    WaterBox* box = manager ? manager->getWaterBox(waterBoxId) : nullptr;
    // An aquarium that already has a tank button is skipped, so filling the board again adds no
    // second button or label.
    if (!_selectBoard || !box || _selectBoard->getTank(waterBoxId)) return;
    MenuButton* button = MenuButton::createWithSpriteFrameName("btn_tank.png", this);
    if (!button) return;
    button->setTag(kTankTag);
    button->setUserObject(engine::Integer::create(waterBoxId));
    // The button starts without touches; which tanks may be clicked is settled by reloadToches
    // once the current aquarium is marked or the board has opened.
    button->touchOff();
    // The strip's next place: the index follows the count of tanks.
    _selectBoard->setTank(button);
    if (engine::Sprite* cap = box->getCap()) {
        cap->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(cap);
    }
    _selectBoard->setBox(waterBoxId);
    _selectBoard->changeVisibleBox(box);
    // The 99/99 only fills the label at creation; reloadHolderAtlas writes the real numbers when
    // an edit mode starts.
    if (engine::LabelAtlas* count =
            PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_WATERBOX_HOLDER_COUNT, 99, 99)) {
        count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        count->setUserObject(engine::Integer::create(waterBoxId));
        // The label hangs under its button, so this must follow setTank, which gives the button
        // its place and parent. A button at y 50 and 60 high, at a scale of 1, puts the label at
        // 50 - 30 - 2 = 18.
        count->setPosition(button->getPositionX(), button->getPositionY() - button->getContentSize().height / 2 -
                                                      WindowUtility::resizeY(2));
        if (button->getParent()) button->getParent()->addChild(count);
        _selectBoard->setHoldAtlas(count);
    }
    button->refreshFixBoundingBox();
}

void WaterLayer::reloadWaterBoxCap(int waterBoxId) {
    WaterBoxManager* manager = waterBoxes();
    WaterBox* box = manager ? manager->getWaterBox(waterBoxId) : nullptr;
    MenuButton* button = _selectBoard ? _selectBoard->getTank(waterBoxId) : nullptr;
    if (!box || !button) return;
    // The button is stripped first and then built up again: cap, storeroom look and, for the
    // current aquarium alone, the mask.
    _selectBoard->removeSprite(button);
    if (engine::Sprite* cap = box->getCap()) {
        cap->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(cap);
    }
    _selectBoard->setBox(waterBoxId);
    _selectBoard->changeVisibleBox(box);
    if (waterBoxId == currentId()) _selectBoard->addMask(button);
}

void WaterLayer::markCurrentWaterBox() {
    if (!_selectBoard) return;
    const int current = currentId();
    for (engine::Ref* ref : *_selectBoard->getTanks()) {
        auto* button = static_cast<MenuButton*>(ref);
        // A drag may have left a button halfway through growing or shrinking. The action has to
        // stop before the scale is set, or its next frame would overwrite the 1.
        button->stopAllActions();
        button->setScale(1.f);
        if (idOf(button) == current) {
            _selectBoard->currentDisplayFrame(button);
            _selectBoard->addMask(button);
        } else {
            _selectBoard->normalDisplayFrame(button);
            _selectBoard->removeMask(button);
        }
    }
    // Touches follow the marks, so this comes after the loop and uses the same id.
    _selectBoard->reloadToches(current);
}

void WaterLayer::delegate_opendSelectBoard() {
    // With a single aquarium there is nothing to choose, so the tanks get no touches.
    if (!_selectBoard || !_severalWaterBoxes() || _selectBoard->getTanks()->count() == 0) return;
    _selectBoard->reloadBoundingBox();
    _selectBoard->reloadToches(currentId());
}

engine::Rect WaterLayer::getSelectBoardRect() { return _selectBoard ? _selectBoard->boundingBox() : engine::Rect(); }

// Point type 0 is the upper place of the board; without a board the answer is false.
bool WaterLayer::isTopWaterboxSelectBoard() { return _selectBoard && _selectBoard->getPointType() == 0; }

void WaterLayer::reloadHolderAtlas(edit_mode_type type, int waterBoxId) {
    if (!_severalWaterBoxes() || !_selectBoard) return;
    engine::LabelAtlas* label = _selectBoard->getHoldAtlas(waterBoxId);
    WaterBoxManager* manager = waterBoxes();
    WaterBox* box = manager ? manager->getWaterBox(waterBoxId) : nullptr;
    if (!label || !box) return;
    // With 8 fish held, 1 incoming and a limit of 10 the label reads 9/10 in white; one more makes
    // it 10/10 in orange.
    const int count = heldAndIncoming(box, type);
    const int limit = holderLimit(type);
    label->setString(
        PNAtlas::createAtlasIntSlashIntToString(PNAtlas::PNATLAS_TYPE_WATERBOX_HOLDER_COUNT, count, limit));
    label->setColor(count == limit ? kFullColor : kRoomColor);
}

void WaterLayer::resetFocusWaterBox(int waterBoxId) {
    MenuButton* button = _selectBoard ? _selectBoard->getTank(waterBoxId) : nullptr;
    if (!button) return;
    // Unlike the shrinking in containsWaterBox this takes effect at once, so a running action must
    // be stopped first.
    button->stopAllActions();
    button->setScale(1.f);
    _selectBoard->normalDisplayFrame(button);
}

int WaterLayer::containsWaterBox(edit_mode_type type, const engine::Vec2& point) {
    if (!_severalWaterBoxes() || !_selectBoard) return 0;
    WaterBoxManager* manager = waterBoxes();
    const int limit = holderLimit(type);
    const int current = currentId();
    int found = 0;
    // The loop goes on after a hit, because the buttons the point has left still have to shrink.
    for (engine::Ref* ref : *_selectBoard->getTanks()) {
        auto* button = static_cast<MenuButton*>(ref);
        const int id = idOf(button);
        // The current aquarium is no target, since the dragged object already lives there. Buttons
        // without touches or without a parent are passed over too.
        if (!button->canTouch() || id == current || !button->getParent()) continue;
        WaterBox* box = manager->getWaterBox(id);
        const engine::Size size = button->getContentSize();
        // The buttons sit inside the board, so their place is converted to world space; the point
        // has to be in world coordinates as well.
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        // The area uses the unscaled size, so a button 100 wide that is lit to 110 still reacts
        // over 100 only, and lighting it does not change what counts as a hit.
        const engine::Rect area(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
        const bool inventory = box && box->getBoxFlagTmp();
        if (area.containsPoint(point)) {
            // A full aquarium is neither lit nor returned, so nothing can be dropped on it.
            if (heldAndIncoming(box, type) >= limit) continue;
            found = id;
            // This runs for every drag step. Without the check each step over the same tank would
            // start the growth again.
            if (button->getScale() == kLitScale || button->getActionByTag(kGrowActionTag)) continue;
            // Growing and shrinking both write the scale, so the opposite action has to end before
            // this one starts. The tag set below is how later calls find it.
            button->stopActionByTag(kShrinkActionTag);
            engine::Action* grow = engine::ScaleTo::create(kLightSeconds, kLitScale);
            grow->setTag(kGrowActionTag);
            button->runAction(grow);
            setFrame(button, inventory ? "btn_tank_inventory_select.png" : "btn_tank_select.png");
        } else {
            // A button at rest or already shrinking is left alone, for the same reason as above.
            if (button->getScale() == 1.f || button->getActionByTag(kShrinkActionTag)) continue;
            button->stopActionByTag(kGrowActionTag);
            engine::Action* shrink = engine::ScaleTo::create(kLightSeconds, 1.f);
            shrink->setTag(kShrinkActionTag);
            button->runAction(shrink);
            setFrame(button, inventory ? "btn_tank_inventory.png" : "btn_tank.png");
        }
    }
    return found;
}

// Start and drag -----------------------------------------------------------------

void WaterLayer::_showEditButton(MenuButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    // Visibility and touches change together, so a hidden button cannot take a click.
    if (shown) {
        button->touchOn();
    } else {
        button->touchOff();
    }
}

void WaterLayer::startEditMode(edit_mode_type type) {
    _showEditButton(_closeButton, true);
    // The flag goes down before the step below, so that step already runs with the darkness
    // switched off.
    _darknessOn = false;
    if (_darkness) _darkness->setVisible(false);
    step(0.f);
    // During the tutorial the light and box buttons are not brought up.
    if (GameCore::sharedGameCore()->haveFinishedTutorial()) {
        reloadLight();
        reloadBox();
        _showEditButton(_lightButton, true);
        _showEditButton(_boxButton, true);
    }
    switchMossVisible(false);
    switchDropItemVisible(false);
    switchLightItemVisible(true);
    // When the shop opened the mode, the bought item is placed in this aquarium: the box button
    // goes away again and the tank board stays closed. _clickedClose relies on the same flag.
    if (_successBuyItemEditMode) {
        _showEditButton(_boxButton, false);
        return;
    }
    if (!_severalWaterBoxes()) return;
    if (_delegate) _delegate->delegate_showBoxHelp();
    if (WaterBoxManager* manager = waterBoxes()) {
        // The labels are written before the board opens, because the same labels serve both modes
        // and may still show the other kind's counts.
        for (engine::Ref* ref : *manager->getWaterboxes()) {
            reloadHolderAtlas(type, static_cast<WaterBox*>(ref)->getWaterBoxId());
        }
    }
    if (_selectBoard) {
        // Each start puts the board back at its first place, even if it was flipped in an earlier
        // edit mode.
        _selectBoard->directTop();
        _selectBoard->showOpen();
    }
    _showEditButton(_boardFlipButton, true);
}

void WaterLayer::moveFishForFishEditMode(Fish* fish, const engine::Vec2& point) {
    engine::Sprite* sprite = fish ? fish->getSprite() : nullptr;
    if (!sprite) return;
    const engine::Size w = window();
    // The fish's own offset is added to the finger's point, and the sum is clamped. In a window
    // 960 wide an x of 975 becomes 960 and -5 becomes 0. Only the position is held, so the
    // picture's edge may reach past the window.
    const engine::Vec2 at = point + fish->getEditModeAdjustPosition();
    sprite->setPosition(std::min(std::max(at.x, 0.f), w.width), std::min(std::max(at.y, 0.f), w.height));
}

void WaterLayer::moveItemForItemEditMode(Item* item, const engine::Vec2& point) {
    engine::Sprite* sprite = item ? item->getSprite() : nullptr;
    if (!sprite) return;
    const engine::Size w = window();
    // The unclamped position is set first, because the lower edge measured next is taken from the
    // sprite itself.
    sprite->setPosition(point + item->getEditModeAdjustPosition());
    const float bottom = sprite->boundingBox().getMinY();
    const float sandBottom = _sandRect.origin.y;
    const float sandTop = sandBottom + WindowUtility::resizeY(66);
    // With another aquarium to reach, any item may rise to the tank board.
    const bool mayRise = _severalWaterBoxes() && !_successBuyItemEditMode;
    // The upper bound holds only if neither the item nor the mode lets it rise; the lower bound
    // holds for every item. With the band from 0 to 66, a lower edge at 80 sets y to 66.
    if (bottom > sandTop && !item->canMoveAllSpace() && !mayRise) {
        sprite->setPositionY(sandTop);
    } else if (bottom < sandBottom) {
        sprite->setPositionY(sandBottom);
    }
    sprite->setPositionX(std::min(std::max(sprite->getPositionX(), 0.f), w.width));
    // Depth, focus and scale are refreshed after the clamps, so that they work from the place
    // where the item really ends up.
    if (item->getItemType() != kSnowOverlay) refreshItemVertexZ(item);
    item->reloadFocusVertexZ();
    item->resizeSpriteScale();
}

// Buttons ---------------------------------------------------------------------

void WaterLayer::_tankTouchesOff() {
    if (!_selectBoard) return;
    for (engine::Ref* ref : *_selectBoard->getTanks()) static_cast<MenuButton*>(ref)->touchOff();
}

// One handler for all edit buttons, told apart by tag. The end button of food and cleaning mode is
// put away first, whichever button was clicked.
void WaterLayer::_clickedEditButton(engine::Sprite* button) {
    if (_endButton) {
        _endButton->setVisible(false);
        _endButton->touchOff();
    }
    switch (button->getTag()) {
        case kBoardFlipTag:
            if (_selectBoard) {
                _selectBoard->switchPosition();
                // The board has just moved, so its bounding boxes have to be taken anew or clicks
                // would be tested against the old place.
                _selectBoard->reloadBoundingBox();
            }
            break;
        case kLightTag:
            // The level is kept by the aquarium; the layer only steps it on and then reloads its
            // own light display from it.
            if (WaterBox* waterBox = WaterLayer::currentWaterBox()) waterBox->nextLightDarkLevel();
            reloadLight();
            break;
        case kBoxTag:
            _clickedBoxButton();
            break;
        case kTankTag:
            _clickedTankButton(button);
            break;
        case kCloseTag:
            _clickedClose();
            break;
        default:
            break;
    }
}

void WaterLayer::_clickedBoxButton() {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    WaterBoxManager* manager = waterBoxes();
    if (!waterBox || !manager) return;
    // Only turning a normal aquarium into a storeroom is checked; turning a storeroom back is
    // always allowed.
    if (!waterBox->getBoxFlagTmp()) {
        int storeRooms = 0;
        for (engine::Ref* ref : *manager->getWaterboxes()) storeRooms += static_cast<WaterBox*>(ref)->getBoxFlagTmp();
        const int count = manager->count();
        // One aquarium at least stays a normal one.
        if (count <= storeRooms + 1) {
            GameCore::sharedGameCore()->showMessage(
                Language::lan(count > 1 ? kMessageNoNormalAquariumLeft : kMessageOneAquarium), 0);
            return;
        }
    }
    waterBox->nextBoxFlag();
    reloadBox();
    if (_selectBoard) _selectBoard->changeVisibleBox(waterBox);
    if (_delegate) _delegate->delegate_clickedBoxButton();
}

void WaterLayer::_clickedTankButton(engine::Sprite* button) {
    // While a switch is running further clicks are ignored; finishedReplaceWaterBox lifts the
    // lock.
    if (_switching) return;
    Sound::button2();
    WaterBox* current = WaterLayer::currentWaterBox();
    // A pair about to breed holds the player in this aquarium. The check comes before any state
    // changes, so a refused click leaves the edit mode as it was.
    if (current && current->checkBornSoonPair()) return;
    WaterBoxManager* manager = waterBoxes();
    WaterBox* next = manager ? manager->getWaterBox(idOf(button)) : nullptr;
    if (!next) return;
    _switching = true;
    _showEditButton(_closeButton, false);
    _showEditButton(_lightButton, false);
    _showEditButton(_boxButton, false);
    _tankTouchesOff();
    if (_boardFlipButton) _boardFlipButton->touchOff();
    // The target must be set before the scene is called, because the callback is the same one the
    // close button uses and carries no aquarium. The pointer is not retained.
    _nextWaterBox = next;
    if (_delegate) _delegate->delegate_clickedExitEditModeButton();
}

void WaterLayer::_clickedClose() {
    _showEditButton(_closeButton, false);
    _showEditButton(_lightButton, false);
    _showEditButton(_boxButton, false);
    _darknessOn = true;
    // Mirrors startEditMode: a mode opened by the shop never showed the board, so only its flag is
    // cleared; otherwise the board is closed and its tanks stop taking touches.
    if (_successBuyItemEditMode) {
        _successBuyItemEditMode = false;
    } else if (_severalWaterBoxes()) {
        _tankTouchesOff();
        if (_selectBoard) _selectBoard->hiddenClose();
        _showEditButton(_boardFlipButton, false);
    }
    switchMossVisible(true);
    switchDropItemVisible(true);
    // The scene is told once the buttons, dirt and drops are back in place; the lights and the
    // darkness follow after its callback.
    if (_delegate) _delegate->delegate_clickedExitEditModeButton();
    _reloadLightSprites();
    switchLightItemVisible(false);
    if (_darkness) _darkness->setVisible(true);
    // A step of zero seconds brings the layer up to date with the darkness on again, without
    // letting any time pass.
    step(0.f);
}

void WaterLayer::clickCloseButtonForEditMode() {
    // Going through the click handler gives callers the same path as a real click; without a close
    // button nothing happens.
    if (_closeButton) delegateClickedMenuButton(_closeButton);
}
