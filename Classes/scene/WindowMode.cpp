/*
 * Turns touches on the aquarium into mode changes and keeps track of the fish or item in focus. In
 * normal mode a touch marks what lies under the finger as pending and starts a timer; release
 * before it fires counts as a tap, while the timer turns the press into an edit mode. Moving off
 * the object drops its pending press. In the edit modes a touch moves the focus to another object
 * instead. The delegate is told of these mode changes after the mode has been set, and focus
 * pointers must be cleared or replaced before their objects go away.
 */
#include "scene/WindowMode.h"

#include "Util/Sound.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/FormationManager.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/WaterLayer.h"
#include "scene/WindowModeDelegate.h"

namespace {

constexpr Item::ITEM_TYPE kSnowOverlay = 208;
constexpr Item::ITEM_TYPE kCurtainOverlay = 246;

// A missing node counts as depth 0, so callers can compare without checking.
float depthOf(engine::Node* node) { return node ? node->getVertexZ() : 0.f; }

// The overlay items cover the whole water; only a band of it takes touches.
bool _containSnow(Item* item, const engine::Vec2& point) {
    engine::Sprite* sprite = item->getSprite();
    if (!sprite) return false;
    const float h = engine::Director::getInstance()->getWinSize().height;
    const engine::Rect box = sprite->boundingBox();
    // The width comes from the sprite, the height from the window: at a window height of 640 the
    // band runs from y 320 to 576.
    return engine::Rect(box.origin.x, 0.5f * h, box.size.width, 0.4f * h).containsPoint(point);
}

// Fish and items of the aquarium hidden or shown as an edit mode starts or ends.
void setItemsVisible(WaterBox* waterBox, bool visible) {
    if (!waterBox) return;
    for (engine::Ref* ref : *waterBox->getItems()) {
        if (engine::Sprite* sprite = static_cast<Item*>(ref)->getSprite()) sprite->setVisible(visible);
    }
}

void setFishVisible(WaterBox* waterBox, bool visible) {
    if (!waterBox) return;
    for (engine::Ref* ref : *waterBox->getFishes()) {
        if (engine::Sprite* sprite = static_cast<Fish*>(ref)->getSprite()) sprite->setVisible(visible);
    }
}

// Every fish out of its school and still, optionally hidden too.
void stopAllFish(WaterBox* waterBox, bool hide) {
    if (!waterBox) return;
    // Pairs are dissolved once for the whole aquarium, then each fish leaves its formation before
    // it is stopped.
    waterBox->removeAllPairBox();
    FormationManager* formations = waterBox->getFormationManager();
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        if (formations) formations->outFish(fish);
        fish->stopSwim();
        if (hide) fish->fishVisibleFalse();
    }
}

}  // namespace

WindowMode::WindowMode(WindowModeDelegate* delegate) : _delegate(delegate) {
    // Not in the display tree: entered by hand so that its timer runs.
    onEnter();
}

// Balances the onEnter called by hand in the constructor; the check avoids a second exit if the
// node has already left.
WindowMode::~WindowMode() {
    if (isRunning()) onExit();
}

// Setting the same mode twice makes both fields equal, after which revertMode changes nothing:
// normal, shop, shop leaves shop as the previous mode too.
void WindowMode::_setMode(MODE_TYPE mode) {
    _preMode = _mode;
    _mode = mode;
}

// Only the pointers are dropped here; a focus object that is highlighted or paused has to go
// through releaseFocus first.
void WindowMode::normalMode() {
    _setMode(MODE_NORMAL);
    _focusFish = nullptr;
    _focusItem = nullptr;
}

// Calling this twice restores the starting state. Unlike normalMode it leaves the focus alone.
void WindowMode::revertMode() {
    const MODE_TYPE mode = _mode;
    _mode = _preMode;
    _preMode = mode;
}

bool WindowMode::isADynamicShowPage() const {
    return _mode == MODE_SHOP || _mode == MODE_CHALLENGE || _mode == MODE_FRIEND || _mode == MODE_INFO ||
           _mode == MODE_FAVORITE;
}

bool WindowMode::isOverlayItem(Item* item) {
    return item && (item->getItemType() == kSnowOverlay || item->getItemType() == kCurtainOverlay);
}

// Without preferFocus the greatest depth wins, and at equal depth the fish earlier in the list
// stays. With it, the focus fish is returned even if another lies in front, so a drag does not
// jump to a neighbour.
Fish* WindowMode::topmostFish(const engine::Vec2& point, bool preferFocus) const {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return nullptr;
    Fish* kept = nullptr;
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        if (!fish->getSprite() || !fish->box().containsPoint(point)) continue;
        if (preferFocus && fish == _focusFish) return fish;
        if (!kept || depthOf(fish->getSprite()) > depthOf(kept->getSprite())) kept = fish;
    }
    return kept;
}

Item* WindowMode::topmostItem(const engine::Vec2& point, bool preferFocus) const {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return nullptr;
    Item* kept = nullptr;
    for (engine::Ref* ref : *waterBox->getItems()) {
        Item* item = static_cast<Item*>(ref);
        engine::Sprite* sprite = item->getSprite();
        if (!sprite) continue;
        // An overlay is tested against its band rather than its sprite box, so touches above or
        // below the band can still reach other items.
        if (isOverlayItem(item)) {
            if (!_containSnow(item, point)) continue;
            if (preferFocus && item == _focusItem) return item;
            // The band takes the touch whatever lies in front.
            kept = item;
            continue;
        }
        if (!sprite->boundingBox().containsPoint(point)) continue;
        if (preferFocus && item == _focusItem) return item;
        if (!kept || depthOf(sprite) > depthOf(kept->getSprite())) kept = item;
    }
    return kept;
}

// Clears the flags and the timer but not the focus pointers, which containsBegan resets itself.
void WindowMode::_cancelPress() {
    _pendingFishPress = false;
    _pendingItemPress = false;
    unschedule(schedule_sel(WindowMode::_schedule_finishedEditModeFocusTimer));
}

namespace {

// The edit modes' finger takes the object it touched; a new one becomes the focus.
template <typename Object>
void takeFocus(Object*& focus, Object* touched, const engine::Vec2& point) {
    if (touched != focus) {
        focus->unFocus();
        focus->resumeAnimation();
        focus = touched;
        touched->focus();
        touched->pauseAnimation();
        Sound::fishDetail();
    }
    // Stores object minus finger: an object at (200, 150) touched at (190, 140) gets (10, 10).
    // This and memory() are repeated on each touch, even when the focus stays the same.
    touched->setEditModeAdjustPosition(touched->getSprite()->getPosition() - point);
    touched->memory();
}

// The focus object let go: still, undragged, no longer the focus.
template <typename Object>
void releaseFocus(Object*& focus) {
    if (focus) {
        focus->unFocus();
        focus->resumeAnimation();
        focus->setEditModeAdjustPosition(engine::Vec2());
    }
    focus = nullptr;
}

}  // namespace

void WindowMode::_containsBeganEdit(const engine::Vec2& point, bool items) {
    if (items) {
        Item* item = topmostItem(point, true);
        // An item still rolling back cannot be picked up, and the touch counts as a miss.
        if (!item || item->getIngRollback()) return;
        _successTouchFocus = true;
        // takeFocus calls unFocus on the old object, so it is skipped when there is none; the
        // touch still counts as a success.
        if (_focusItem) takeFocus(_focusItem, item, point);
        return;
    }
    Fish* fish = topmostFish(point, true);
    if (!fish) return;
    _successTouchFocus = true;
    if (_focusFish) takeFocus(_focusFish, fish, point);
}

void WindowMode::containsBegan(const engine::Vec2& point) {
    if (!GameCore::sharedGameCore()->isHome()) return;
    // Reset first, so that a touch which hits nothing reads as a failure afterwards.
    _successTouchFocus = false;
    if (_mode == MODE_ITEM_EDIT) {
        _containsBeganEdit(point, true);
        return;
    }
    if (_mode == MODE_FISH_EDIT) {
        _containsBeganEdit(point, false);
        return;
    }
    if (_mode != MODE_NORMAL) return;
    // A press left over from an earlier touch is cancelled, or its timer could fire too early for
    // the new one.
    if (_pendingFishPress || _pendingItemPress) _cancelPress();
    _focusFish = nullptr;
    _focusItem = nullptr;
    // Fish and item are looked up independently and both can be pending; the choice between them
    // is left to the timer.
    if (Fish* fish = topmostFish(point, false)) {
        fish->setEditModeAdjustPosition(fish->getSprite()->getPosition() - point);
        _focusFish = fish;
        _pendingFishPress = true;
    }
    if (Item* item = topmostItem(point, false)) {
        item->setEditModeAdjustPosition(item->getSprite()->getPosition() - point);
        _focusItem = item;
        _pendingItemPress = true;
    }
    if (_pendingFishPress || _pendingItemPress) {
        scheduleOnce(schedule_sel(WindowMode::_schedule_finishedEditModeFocusTimer), kLongPressSeconds);
    }
}

// Leaving the object drops only that object's press. The timer keeps running, but it acts on the
// pending flags and so does nothing for a dropped press.
void WindowMode::containsMoved(const engine::Vec2& point) {
    if (!GameCore::sharedGameCore()->isHome() || _mode != MODE_NORMAL) return;
    if (_pendingItemPress && _focusItem && _focusItem->getSprite() &&
        !_focusItem->getSprite()->boundingBox().containsPoint(point)) {
        _focusItem = nullptr;
        _pendingItemPress = false;
    }
    if (_pendingFishPress && _focusFish && !_focusFish->box().containsPoint(point)) {
        _focusFish = nullptr;
        _pendingFishPress = false;
    }
}

void WindowMode::containsEnded(const engine::Vec2& point) {
    if (_mode != MODE_NORMAL) return;
    // Away from home no press is ever started, so the item is looked up on release and merely
    // plays its animation.
    if (!GameCore::sharedGameCore()->isHome()) {
        if (Item* item = topmostItem(point, false)) item->touchAnimation();
        return;
    }
    if (!_pendingFishPress && !_pendingItemPress) return;
    // Stopped before the tap is handled, so that a short press cannot enter an edit mode
    // afterwards.
    unschedule(schedule_sel(WindowMode::_schedule_finishedEditModeFocusTimer));
    // The focus fish is kept for the detail screen, while the item below loses its focus after the
    // animation. With both pending, both reactions run.
    if (_pendingFishPress) {
        _pendingFishPress = false;
        _setMode(MODE_FISH_DETAIL);
        if (_delegate) _delegate->delegateChangedWindowModeToFishDetailMode();
    }
    if (_pendingItemPress) {
        _pendingItemPress = false;
        if (_focusItem) _focusItem->touchAnimation();
        _focusItem = nullptr;
    }
}

void WindowMode::_schedule_finishedEditModeFocusTimer(float) {
    GameCore* core = GameCore::sharedGameCore();
    // The flags stay set, so during the tutorial a long press still acts as a tap on release.
    if (!core->haveFinishedTutorial()) return;
    WaterBoxManager* own = core->getWaterBoxManager_I();
    WaterBox* ownBox = own ? own->getCurrentWaterBox() : nullptr;
    // Here the flags are cleared: with a birth close at hand in the player's own aquarium, the
    // press leads neither to an edit mode nor to a tap.
    if (ownBox && ownBox->checkBornSoonPair()) {
        _pendingFishPress = false;
        _pendingItemPress = false;
        return;
    }
    if (_pendingFishPress && _pendingItemPress) {
        _pendingFishPress = false;
        _pendingItemPress = false;
        if (!_focusFish || !_focusItem) {
            _focusFish = nullptr;
            _focusItem = nullptr;
            return;
        }
        // Equal depths favour the fish; the overlays never hide a fish.
        if (depthOf(_focusFish->getSprite()) >= depthOf(_focusItem->getSprite()) || isOverlayItem(_focusItem)) {
            _focusItem = nullptr;
            _finishedFishEditModeFocusTimer();
        } else {
            _focusFish = nullptr;
            _finishedItemEditModeFocusTimer();
        }
        return;
    }
    if (_pendingFishPress) {
        _pendingFishPress = false;
        _finishedFishEditModeFocusTimer();
    } else if (_pendingItemPress) {
        _pendingItemPress = false;
        _finishedItemEditModeFocusTimer();
    }
}

// Does nothing without a focus fish, so the mode cannot change for a null one. Fish are stopped
// but stay visible, while the items are hidden to leave a clear view.
void WindowMode::_finishedFishEditModeFocusTimer() {
    if (!_focusFish) return;
    _setMode(MODE_FISH_EDIT);
    _successTouchFocus = true;
    if (_delegate) _delegate->delegateChangedWindowModeToFishEditMode();
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    stopAllFish(waterBox, false);
    setItemsVisible(waterBox, false);
    _focusFish->focus();
    _focusFish->pauseAnimation();
    _focusFish->memory();
    Sound::fishDetail();
}

void WindowMode::_finishedItemEditModeFocusTimer() {
    if (!_focusItem) return;
    // Cleared here too because directEditMode arrives without passing through the timer.
    _pendingItemPress = false;
    _setMode(MODE_ITEM_EDIT);
    _successTouchFocus = true;
    if (_delegate) _delegate->delegateChangedWindowModeToItemEditMode();
    // The reverse of fish editing: fish are stopped and hidden, items stay visible.
    stopAllFish(WaterLayer::currentWaterBox(), true);
    _focusItem->focus();
    _focusItem->pauseAnimation();
    _focusItem->memory();
    Sound::fishDetail();
}

// A null fish clears the focus and leaves the mode as it was.
void WindowMode::directEditModeFish(Fish* fish) {
    _focusFish = fish;
    _finishedFishEditModeFocusTimer();
}

void WindowMode::directEditMode(Item* item) {
    _focusItem = item;
    _finishedItemEditModeFocusTimer();
}

// The mode itself is not set, so the caller must already be in fish edit mode. The delegate call
// and the hiding of items are repeated for the aquarium now current.
void WindowMode::nullFocusFish() {
    _successTouchFocus = false;
    _focusFish = nullptr;
    if (_delegate) _delegate->delegateChangedWindowModeToFishEditMode();
    setItemsVisible(WaterLayer::currentWaterBox(), false);
    Sound::fishDetail();
}

void WindowMode::nullFocusItemSwitchWaterBox() {
    _successTouchFocus = false;
    _focusItem = nullptr;
    _pendingItemPress = false;
    if (_delegate) _delegate->delegateChangedWindowModeToItemEditMode();
    // The aquarium just switched to has its own fish, which must be stopped and hidden as on
    // entry.
    stopAllFish(WaterLayer::currentWaterBox(), true);
    Sound::fishDetail();
}

void WindowMode::_unfocusFish() { releaseFocus(_focusFish); }

void WindowMode::_unfocusItem() { releaseFocus(_focusItem); }

// The delegate comes last, so it finds the items visible, the focus gone and normal mode already
// set.
void WindowMode::exitFishEditMode() {
    setItemsVisible(WaterLayer::currentWaterBox(), true);
    _unfocusFish();
    _focusItem = nullptr;
    _setMode(MODE_NORMAL);
    if (_delegate) _delegate->delegateChangedWindowModeToNormalModeFromFishEditMode();
}

// Mirrors exitFishEditMode, with the fish being shown again in place of the items.
void WindowMode::exitItemEditMode() {
    setFishVisible(WaterLayer::currentWaterBox(), true);
    _unfocusItem();
    _focusFish = nullptr;
    _setMode(MODE_NORMAL);
    if (_delegate) _delegate->delegateChangedWindowModeToNormalModeFromItemEditMode();
}

// The delegate gets the same call as on a real exit, yet _mode and _preMode are untouched and the
// items of the aquarium being left stay hidden.
void WindowMode::exitFishEditModePseudo() {
    _unfocusFish();
    if (_delegate) _delegate->delegateChangedWindowModeToNormalModeFromFishEditMode();
}

// Hidden fish likewise stay hidden here; only exitItemEditMode shows them again.
void WindowMode::exitItemEditModePseudo() {
    _unfocusItem();
    if (_delegate) _delegate->delegateChangedWindowModeToNormalModeFromItemEditMode();
}
