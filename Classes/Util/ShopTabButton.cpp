/*
 * Drives a tab's scale from its touches. A press shrinks it, leaving the press box or a cancel
 * restores the start scale, and a release inside the release box plays the sound, starts the
 * wobble and reports the click. The running scale actions are stopped before a scale is set back,
 * as they would otherwise overwrite it.
 */
#include "Util/ShopTabButton.h"

#include <new>

#include "Util/Sound.h"
#include "engine/ActionInterval.h"

namespace {

constexpr float kPressStartDip = 0.01f;
constexpr float kPressDip = 0.2f;
constexpr float kPressDuration = 0.2f;
constexpr float kWobbleSwing = 0.1f;

template <typename Init>
ShopTabButton* makeTab(MenuButtonDelegate* delegate, Init init) {
    ShopTabButton* tab = new (std::nothrow) ShopTabButton();
    if (tab && init(tab)) {
        tab->setDelegate(delegate);
        tab->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        tab->soundOff();
        tab->autorelease();
        return tab;
    }
    delete tab;
    return nullptr;
}

}  // namespace

ShopTabButton* ShopTabButton::createWithSpriteFrameName(const std::string& frameName, MenuButtonDelegate* delegate) {
    return makeTab(delegate, [&](ShopTabButton* t) { return t->initWithSpriteFrameName(frameName); });
}

ShopTabButton* ShopTabButton::create(const std::string& filename, MenuButtonDelegate* delegate) {
    return makeTab(delegate, [&](ShopTabButton* t) { return t->initWithFile(filename); });
}

void ShopTabButton::pressEffect() {
    // The small jump takes the scale off its start value at once, so onTouchMoved does not take
    // the tab for a resting one and restart the press. From a start scale of 1 it goes to 0.99,
    // then to 0.8.
    setScale(_startScale - kPressStartDip);
    runAction(engine::ScaleTo::create(kPressDuration, _startScale - kPressDip));
}

void ShopTabButton::wobble() {
    const float up = _startScale + kWobbleSwing;
    const float down = _startScale - kWobbleSwing;
    // Swings between 1.1 and 0.9 for a start scale of 1, for 0.33 seconds in all. The end scale is
    // read now, so changing it during the click does not alter this wobble.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.12f, up), engine::ScaleTo::create(0.06f, down),
                                       engine::ScaleTo::create(0.06f, up), engine::ScaleTo::create(0.06f, down),
                                       engine::ScaleTo::create(0.03f, _endScale)));
}

void ShopTabButton::rest() {
    stopAllActions();
    setScale(_startScale);
}

bool ShopTabButton::onTouchBegan(engine::Touch* touch) {
    if (!acceptsPress(touch)) return false;
    pressEffect();
    return true;
}

void ShopTabButton::onTouchMoved(engine::Touch* touch) {
    if (isInPressBox(touch)) {
        // Equal only after rest, that is when the finger has left the box and come back.
        if (getScale() == _startScale) pressEffect();
        return;
    }
    rest();
}

void ShopTabButton::onTouchEnded(engine::Touch* touch) {
    stopAllActions();
    if (!isInReleaseBox(touch)) {
        setScale(_startScale);
        return;
    }
    Sound::button2();
    wobble();
    tellClick();
}

void ShopTabButton::onTouchCancelled(engine::Touch*) { rest(); }
