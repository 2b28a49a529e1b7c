/*
 * A node the size of the director's window that can take touches and keypad keys. The settings are
 * remembered at any time, but the dispatchers hear of them only while the layer is running:
 * onEnter registers, onExit unregisters, and the setters act at once in between.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

bool Layer::init() {
    if (!Node::init()) return false;
    // The position places the layer's corner, while scale and rotation still work about its
    // middle: for a window of 480 x 320 that is the point (240, 160).
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    // Before the children enter, so that they are the newer handlers.
    if (_touchEnabled) registerWithTouchDispatcher();
    if (_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    Node::onEnter();
}

// The enabled flags stay set, so the layer registers again the next time it enters.
void Layer::onExit() {
    if (_touchEnabled) unregisterWithTouchDispatcher();
    if (_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, _touchPriority, _swallowsTouches);
}

void Layer::unregisterWithTouchDispatcher() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    // Running is set only in Node::onEnter, so touch enabled before then is just noted here and
    // registered by onEnter.
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (_touchPriority == priority) return;
    _touchPriority = priority;
    // Registers again to hand over the new priority; off stage, onEnter will pick up the stored
    // value.
    if (_touchEnabled && isRunning()) registerWithTouchDispatcher();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (_swallowsTouches == swallows) return;
    _swallowsTouches = swallows;
    if (_touchEnabled && isRunning()) registerWithTouchDispatcher();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (_keypadEnabled == enabled) return;
    _keypadEnabled = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

}  // namespace engine
