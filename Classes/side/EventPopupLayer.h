#pragma once

#include <new>

#include "Util/MasterLayer.h"

#include "engine/Geometry.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine
class TCheckBox;

// The modal pop-ups of the event queue: a permanent dimmer behind a board
// rebuilt at each show, every touch taken while shown, and taps ignored for
// the first half second so that a tap meant for the game does not close a
// pop-up unseen.
class EventPopupLayer : public MasterLayer {
public:
    static constexpr float kTapGuardSeconds = 0.5f;
    enum { kBoardTag = 10, kCheckBoxTag = 11, kPictureTag = 12 };

    bool onTouchBegan(engine::Touch* touch) override;
    // Clears the tap guard.
    void _showedMessage(float dt);

    bool isTapGuarded() const { return _tapGuard; }
    engine::Sprite* getBoard() const;
    TCheckBox* getCheckBox() const;

protected:
    EventPopupLayer() = default;
    // Made hidden at the pop-up's priority, with its delegate (not retained).
    template <typename Layer, typename Delegate>
    static Layer* createPopup(Delegate* delegate);
    // Hidden, touch off, the dimmer in place.
    bool initWithPriority(int touchPriority);
    // The steps every show ends with.
    void showPopup(bool playSound);
    // Hides the pop-up and throws its board, check box and picture away.
    void hidePopup();
    void removeContent();
    // A tap after the guard has run out.
    virtual void tapped(engine::Touch* touch) = 0;
    // Toggles the check box when the touch lies on it or within 16 units of
    // it; false when the touch is elsewhere or there is no box.
    bool toggleCheckBoxAt(engine::Touch* touch);
    // A point in design units at the art size.
    static engine::Vec2 at(float x, float y);
    // A check box with its mark, unticked, anchored at its left middle.
    static TCheckBox* createCheckBox();

private:
    bool _tapGuard = false;
};

template <typename Layer, typename Delegate>
Layer* EventPopupLayer::createPopup(Delegate* delegate) {
    auto* layer = new (std::nothrow) Layer();
    if (layer && layer->initWithPriority(Layer::kTouchPriority)) {
        layer->_delegate = delegate;
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
