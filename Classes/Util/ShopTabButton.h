#pragma once

#include <string>

#include "Util/MenuButton.h"

// A tab of the purchase screen: it rests at a start scale, shrinks relative
// to it while pressed, wobbles when clicked and settles at an end scale that
// marks the selected tab. Anchored at the middle of its bottom edge, so it
// grows upwards from its row; it always plays the tab sound.
class ShopTabButton : public MenuButton {
public:
    // Null when the frame or picture is missing.
    static ShopTabButton* createWithSpriteFrameName(const std::string& frameName, MenuButtonDelegate* delegate);
    static ShopTabButton* create(const std::string& filename, MenuButtonDelegate* delegate);

    void setStartScale(float scale) { _startScale = scale; }
    float getStartScale() const { return _startScale; }
    void setEndScale(float scale) { _endScale = scale; }
    float getEndScale() const { return _endScale; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    // Inside the release box the delegate is told at once, while the wobble
    // has only just started.
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    void pressEffect();
    void wobble();
    void rest();

    float _startScale = 1.f;
    float _endScale = 1.f;
};
