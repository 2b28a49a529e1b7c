/*
 * Turns touches on a sprite into clicks for a delegate. Entering the scene measures the hit boxes
 * and registers with the touch dispatcher; leaving it unregisters. A touch that passes
 * acceptsPress starts the shrink effect, moves stop or restart it, and the lift restores the scale
 * and reports the click. The scale doubles as the pressed state: exactly 1 means that no press
 * effect is showing.
 */
#include "Util/MenuButton.h"

#include <new>

#include "Util/Sound.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace {

constexpr float kPressBoxFactor = 1.2f;
// Larger than the press factor, so a slight slip still clicks: for a picture 100 wide, a finger 62
// from the centre has left the press box at 60, yet a lift there is within the release box at 65.
constexpr float kReleaseBoxFactor = 1.3f;
constexpr float kPressedScale = 0.8f;
// Not 1, because onTouchMoved reads a scale of exactly 1 as released and would restart the effect
// on a move that came before the action's first step.
constexpr float kPressStartScale = 0.99f;
constexpr float kPressDuration = 0.2f;
// Alpha-test threshold: only fully transparent pixels are discarded.
constexpr float kDiscardTransparent = 0.f;

// The box grown by `factor` about its centre.
engine::Rect grown(const engine::Vec2& origin, float width, float height, float factor) {
    // Half the growth goes to either side: a 100 by 50 box at (10, 20) with factor 1.2 becomes 120
    // by 60 at (0, 15).
    const float grownWidth = width * factor;
    const float grownHeight = height * factor;
    return engine::Rect(origin.x - (grownWidth - width) / 2.f, origin.y - (grownHeight - height) / 2.f, grownWidth,
                        grownHeight);
}

template <typename Init>
MenuButton* makeButton(MenuButtonDelegate* delegate, Init init) {
    MenuButton* button = new (std::nothrow) MenuButton();
    if (button && init(button)) {
        button->setDelegate(delegate);
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

}  // namespace

MenuButton* MenuButton::createWithSpriteFrameName(const std::string& frameName, MenuButtonDelegate* delegate) {
    return makeButton(delegate, [&](MenuButton* b) { return b->initWithSpriteFrameName(frameName); });
}

MenuButton* MenuButton::create(const std::string& filename, MenuButtonDelegate* delegate) {
    return makeButton(delegate, [&](MenuButton* b) { return b->initWithFile(filename); });
}

bool MenuButton::initWithSpriteFrameName(const std::string& frameName) {
    const bool done = engine::Sprite::initWithSpriteFrameName(frameName);
    // Set whatever the result, so initialising again also re-enables a button that was switched
    // off.
    _touchesEnabled = true;
    return done;
}

bool MenuButton::initWithFile(const std::string& filename) {
    const bool done = engine::Sprite::initWithFile(filename);
    _touchesEnabled = true;
    return done;
}

void MenuButton::onEnter() {
    engine::Sprite::onEnter();
    // Measured before registering, so the first touch never meets empty boxes.
    refreshFixBoundingBox();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, _touchPriority, true);
}

void MenuButton::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Sprite::onExit();
}

void MenuButton::draw() {
    // The program is shared: another drawable may have changed its threshold.
    engine::GLProgram* program =
        engine::ShaderCache::getInstance()->programForKey(engine::kShaderPositionTextureColorAlphaTest);
    if (program) {
        setShaderProgram(program);
        program->setUniformLocationWith1f(engine::kUniformAlphaTestValue, kDiscardTransparent);
    }
    engine::Sprite::draw();
}

void MenuButton::refreshFixBoundingBox() {
    const engine::Rect box = boundingBox();
    // Only the corner goes through the parents: the size stays that of the
    // box in the parent's space.
    const engine::Vec2 origin = getParent() ? getParent()->convertToWorldSpace(box.origin) : box.origin;
    _pressBox = grown(origin, box.size.width, box.size.height, kPressBoxFactor);
    _releaseBox = grown(origin, box.size.width, box.size.height, kReleaseBoxFactor);
}

void MenuButton::changeScale() {
    setScale(kPressStartScale);
    runAction(engine::ScaleTo::create(kPressDuration, kPressedScale));
}

bool MenuButton::isVisibleReflexive(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        // A node's own flag stays true under a hidden parent, hence the walk up to the root.
        if (!n->isVisible()) return false;
    }
    return true;
}

bool MenuButton::acceptsPress(const engine::Touch* touch) {
    if (!_touchesEnabled) return false;
    // Comes before the box test and before onTouchBegan shrinks the button, so a moved button is
    // tested where it now stands, at its resting scale.
    if (_autoRefresh) refreshFixBoundingBox();
    return isInPressBox(touch) && isVisibleReflexive(this);
}

bool MenuButton::isInPressBox(const engine::Touch* touch) const { return _pressBox.containsPoint(touch->getLocation()); }

bool MenuButton::isInReleaseBox(const engine::Touch* touch) const {
    return _releaseBox.containsPoint(touch->getLocation());
}

void MenuButton::tellClick() {
    if (_delegate) _delegate->delegateClickedMenuButton(this);
}

bool MenuButton::onTouchBegan(engine::Touch* touch) {
    // Returning false leaves the touch unclaimed, with the button unchanged.
    if (!acceptsPress(touch)) return false;
    changeScale();
    return true;
}

void MenuButton::onTouchMoved(engine::Touch* touch) {
    if (isInPressBox(touch)) {
        // Back inside after leaving: press again.
        if (getScale() == 1.f) changeScale();
        return;
    }
    // The action is stopped first, or its next step would overwrite the restored scale. This also
    // ends actions that others have started on the button.
    stopAllActions();
    setScale(1.f);
}

void MenuButton::onTouchEnded(engine::Touch* touch) {
    stopAllActions();
    setScale(1.f);
    // Checked after the scale is restored, so a lift outside also leaves the button at rest.
    if (!isInReleaseBox(touch)) return;
    if (_soundOn) Sound::button1();
    // The delegate is told last, so nothing here uses the button after a handler that may remove
    // it.
    tellClick();
}

void MenuButton::onTouchCancelled(engine::Touch*) {
    stopAllActions();
    setScale(1.f);
}
