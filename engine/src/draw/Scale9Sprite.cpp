#include "engine/draw/Scale9Sprite.h"

#include <new>

#include "engine/Log.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "Scale9Sprite";

SpriteFrame* frameOfPicture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return SpriteFrame::create(texture, Rect(0.f, 0.f, size.width, size.height));
}

SpriteFrame* frameNamed(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) platformLog(LOG_WARN, kTag, "no sprite frame named %s", frameName.c_str());
    return frame;
}
}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& filename) { return create(filename, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    return createWithSpriteFrame(frameOfPicture(filename), capInsets);
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& filename) {
    return create(filename, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createWithSpriteFrame(frame, Rect()); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    Scale9Sprite* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && sprite->initWithSpriteFrame(frame, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(frameNamed(frameName), Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(frameNamed(frameName), capInsets);
}

Scale9Sprite::~Scale9Sprite() { releaseAndClear(_frame); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    assignRetained(_frame, frame);
    _originalSize = frame->getOriginalSize();
    _capInsets = capInsets;
    setPreferredSize(_originalSize);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    assignRetained(_frame, frame);
    _originalSize = frame->getOriginalSize();
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    _preferredSize = size;
    Node::setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size) { setPreferredSize(size); }

void Scale9Sprite::setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }

Rect Scale9Sprite::centreSlice() const {
    if (_capInsets.size.width > 0.f && _capInsets.size.height > 0.f) return _capInsets;
    const float w = _originalSize.width / 3.f;
    const float h = _originalSize.height / 3.f;
    return Rect(w, h, w, h);
}

}  // namespace engine
