/*
 * Supplies the dimmer, the stand-by sprites and the sheet loading that modal layers build on. A
 * layer set up here starts hidden and deaf to touches, and its owner has to turn both on to show
 * it. Nothing is remembered between calls, but loadSheet16 changes an engine-wide setting while it
 * runs.
 */
#include "Util/ModalBackdrop.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"

namespace ModalBackdrop {

engine::Sprite* create(std::uint8_t opacity) {
    engine::Sprite* backdrop = engine::Sprite::create();
    if (!backdrop) return nullptr;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The sprite has no picture, so this rectangle alone gives it its size.
    backdrop->setTextureRect(engine::Rect(0, 0, window.width, window.height));
    backdrop->setColor(engine::Color3B(0, 0, 0));
    backdrop->setOpacity(opacity);
    backdrop->setPosition(window.width / 2, window.height / 2);
    return backdrop;
}

engine::Sprite* setUpModalLayer(engine::Layer* layer, int touchPriority) {
    engine::Sprite* dimmer = create(204);
    if (dimmer) layer->addChild(dimmer, 0);
    layer->setTouchPriority(touchPriority);
    layer->setSwallowsTouches(true);
    layer->setTouchEnabled(false);
    layer->setVisible(false);
    return dimmer;
}

engine::Sprite* spriteFrameOrEmpty(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* fileOrEmpty(const std::string& fileName) {
    engine::Sprite* sprite = engine::Sprite::create(fileName);
    return sprite ? sprite : engine::Sprite::create();
}

void loadSheet16(const std::string& plist, const std::string& picture) {
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture);
    // The default applies to every later texture, so it is set to RGBA8888 straight after the
    // load, whatever it was before.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

}  // namespace ModalBackdrop
