/*
 * Runs the show, tap and hide cycle that the concrete pop-ups build on. showPopup raises the tap
 * guard and makes the layer visible and touchable; until the timer drops the guard, onTouchBegan
 * claims touches without passing them to tapped. hidePopup turns the layer off and removes its
 * content, so the board must be built anew before the next show.
 */
#include "side/EventPopupLayer.h"

#include "Util/ModalBackdrop.h"
#include "Util/Sound.h"
#include "Util/TCheckBox.h"
#include "Util/WindowUtility.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"

bool EventPopupLayer::initWithPriority(int touchPriority) {
    if (!MasterLayer::init()) return false;
    ModalBackdrop::setUpModalLayer(this, touchPriority);
    return true;
}

void EventPopupLayer::showPopup(bool playSound) {
    if (playSound) Sound::levelup();
    // The guard goes up before touch is switched on, so the first tap already meets it.
    _tapGuard = true;
    setVisible(true);
    setTouchEnabled(true);
    scheduleOnce(schedule_sel(EventPopupLayer::_showedMessage), kTapGuardSeconds);
}

void EventPopupLayer::_showedMessage(float) { _tapGuard = false; }

bool EventPopupLayer::onTouchBegan(engine::Touch* touch) {
    if (_tapGuard) return true;
    // The delegate may let go of the pop-up in its call.
    retain();
    tapped(touch);
    release();
    return true;
}

void EventPopupLayer::hidePopup() {
    setVisible(false);
    setTouchEnabled(false);
    removeContent();
}

void EventPopupLayer::removeContent() {
    // A check box lying on the board or picture goes with it, so its state has to be read before
    // this runs.
    for (int tag : {kBoardTag, kCheckBoxTag, kPictureTag}) removeChildByTag(tag, true);
}

engine::Sprite* EventPopupLayer::getBoard() const { return static_cast<engine::Sprite*>(getChildByTag(kBoardTag)); }

TCheckBox* EventPopupLayer::getCheckBox() const {
    // The box lies on the board or on the picture, wherever the pop-up put it.
    for (int tag : {kBoardTag, kPictureTag}) {
        if (engine::Node* holder = getChildByTag(tag)) {
            // The cast makes a child of another type under this tag count as no box.
            if (auto* box = dynamic_cast<TCheckBox*>(holder->getChildByTag(kCheckBoxTag))) return box;
        }
    }
    return nullptr;
}

bool EventPopupLayer::toggleCheckBoxAt(engine::Touch* touch) {
    TCheckBox* box = getCheckBox();
    if (!box) return false;
    const engine::Rect local = box->getBoundingBox();
    const engine::Vec2 lower = box->getParent()->convertToWorldSpace(local.origin);
    const engine::Vec2 upper =
        box->getParent()->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    const float marginX = WindowUtility::resizeX(16);
    const float marginY = WindowUtility::resizeY(16);
    // The box corners are in world space, like the touch. With corners at 100 and 140 and margins
    // of 16, the area runs from 84 to 156, which is 72 wide.
    const engine::Rect area(lower.x - marginX, lower.y - marginY, upper.x - lower.x + 2 * marginX,
                            upper.y - lower.y + 2 * marginY);
    if (!area.containsPoint(touch->getLocation())) return false;
    box->toggle();
    return true;
}

TCheckBox* EventPopupLayer::createCheckBox() {
    TCheckBox* box = TCheckBox::createWithSpriteFrameName("bg_check.png", "check.png");
    if (box) box->setAnchorPoint(engine::Vec2(0, 0.5f));
    return box;
}

engine::Vec2 EventPopupLayer::at(float x, float y) { return {WindowUtility::resizeX(x), WindowUtility::resizeY(y)}; }
