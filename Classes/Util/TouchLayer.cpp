/*
 * Forwards each touch phase to a delegate as a bare location. The delegate is not retained, so it
 * has to outlive the touches this layer still receives.
 */
#include "Util/TouchLayer.h"

#include <new>

#include "Util/TouchLayerDelegate.h"
#include "engine/input/Touch.h"

TouchLayer* TouchLayer::create(TouchLayerDelegate* delegate) {
    TouchLayer* layer = new (std::nothrow) TouchLayer();
    if (layer && layer->init()) {
        layer->_delegate = delegate;
        layer->setTouchPriority(kTouchPriority);
        layer->setSwallowsTouches(true);
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TouchLayer::onTouchBegan(engine::Touch* touch) {
    if (_delegate) _delegate->touchBegan(touch->getLocation());
    // Claims the touch even without a delegate, so that it goes no further and its later phases
    // come here.
    return true;
}

void TouchLayer::onTouchMoved(engine::Touch* touch) {
    if (_delegate) _delegate->touchMoved(touch->getLocation());
}

void TouchLayer::onTouchEnded(engine::Touch* touch) {
    if (_delegate) _delegate->touchEnded(touch->getLocation());
}

void TouchLayer::onTouchCancelled(engine::Touch* touch) {
    if (_delegate) _delegate->touchCancelled(touch->getLocation());
}
