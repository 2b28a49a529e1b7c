#pragma once

#include <string>

#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDelegate.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

// The tagged button of every screen: a sprite that takes its own touches,
// shrinks while pressed and reports a click when the finger is lifted inside
// a box somewhat larger than the picture.
//
// Touches are tested against two boxes cached in world coordinates: a press
// box 1.2 times the picture (where a touch must begin and where a moving
// finger keeps the button pressed) and a release box 1.3 times it (where the
// lift must happen). They are measured on entering the scene, on request and,
// with auto refresh, at every touch begin. The button registers with the
// touch dispatcher exactly while it is in the running scene, at its touch
// priority, swallowing what it claims.
class MenuButton : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kDefaultTouchPriority = -2;

    // Null when the frame or picture is missing.
    static MenuButton* createWithSpriteFrameName(const std::string& frameName, MenuButtonDelegate* delegate);
    static MenuButton* create(const std::string& filename, MenuButtonDelegate* delegate);

    // Sound on, priority -2, empty boxes, touches disabled until a picture is set.
    MenuButton() = default;

    bool initWithSpriteFrameName(const std::string& frameName) override;
    bool initWithFile(const std::string& filename) override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    void setDelegate(MenuButtonDelegate* delegate) { _delegate = delegate; }
    MenuButtonDelegate* getDelegate() const { return _delegate; }

    // Read when the button next enters the running scene.
    void changeTouchPriority(int priority) { _touchPriority = priority; }
    int getTouchPriority() const { return _touchPriority; }

    // Measures both boxes at the button's present place.
    void refreshFixBoundingBox();
    // Measures them again at every touch begin, for buttons that move with
    // their parent.
    void autoRefreshFixBoundingBox() { _autoRefresh = true; }
    const engine::Rect& getPressBoundingBox() const { return _pressBox; }
    const engine::Rect& getReleaseBoundingBox() const { return _releaseBox; }

    // A disabled button claims no touch; a press already claimed still clicks.
    void touchOn() { _touchesEnabled = true; }
    void touchOff() { _touchesEnabled = false; }
    bool canTouch() const { return _touchesEnabled; }

    void soundOn() { _soundOn = true; }
    void soundOff() { _soundOn = false; }
    bool isSoundOn() const { return _soundOn; }

    // The press effect: 0.99 at once, then down to 0.8 over 0.2 s.
    void changeScale();

    // Whether the node and all its ancestors are visible.
    static bool isVisibleReflexive(const engine::Node* node);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // A touch taken away (a pager starting to slide) is no click: the press
    // effect stops and the resting scale returns.
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    // The press tests of a touch begin: enabled, boxes measured when asked,
    // inside the press box, shown.
    bool acceptsPress(const engine::Touch* touch);
    bool isInPressBox(const engine::Touch* touch) const;
    bool isInReleaseBox(const engine::Touch* touch) const;
    void tellClick();

private:
    MenuButtonDelegate* _delegate = nullptr;  // not retained
    int _touchPriority = kDefaultTouchPriority;
    bool _touchesEnabled = false;
    bool _autoRefresh = false;
    engine::Rect _pressBox;
    engine::Rect _releaseBox;
    bool _soundOn = true;
};
