/*
 * Shows one picture on a dimmer until the next tap, which hides the layer and tells the delegate.
 * The layer can be shown again afterwards.
 */
#include "side/PickupEventLayer.h"

#include <new>

#include "Util/ModalBackdrop.h"
#include "engine/draw/Sprite.h"

PickupEventLayer* PickupEventLayer::create(PickupEventLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) PickupEventLayer();
    if (layer && layer->init()) {
        layer->_delegate = delegate;
        layer->_dimmer = ModalBackdrop::setUpModalLayer(layer, kTouchPriority);
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void PickupEventLayer::show(const std::string& fileName) {
    if (!_dimmer) return;
    // The earlier picture goes first, so repeated shows do not pile pictures up.
    _dimmer->removeChildByTag(kPictureTag, true);
    if (!fileName.empty()) {
        if (engine::Sprite* picture = engine::Sprite::create(fileName)) {
            const engine::Size size = _dimmer->getContentSize();
            picture->setPosition(size.width / 2, size.height / 2);
            _dimmer->addChild(picture, 0, kPictureTag);
        }
    }
    setVisible(true);
    setTouchEnabled(true);
}

bool PickupEventLayer::onTouchBegan(engine::Touch*) {
    // The delegate may drop the layer in its callback; this reference keeps the object alive until
    // the method is done.
    retain();
    if (_dimmer) _dimmer->removeChildByTag(kPictureTag, true);
    setVisible(false);
    setTouchEnabled(false);
    if (_delegate) _delegate->delegate_closedPickupEventLayer();
    release();
    return true;
}
