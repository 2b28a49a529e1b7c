/*
 * Holds an ordered list of sprite frames with a delay per unit and a loop count. The frames come
 * from an array, one at a time or from image files, and pass through addSpriteFrame(), which
 * ignores null.
 */
#include "engine/draw/Animation.h"

#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::create(Array* frames, float delayPerUnit, std::uint32_t loops) {
    Animation* animation = create();
    if (frames) {
        // An element of another type casts to null and is skipped, so the list may end up shorter
        // than the array.
        for (Ref* object : *frames) animation->addSpriteFrame(dynamic_cast<SpriteFrame*>(object));
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation::Animation() : _frames(new Array()) {}

Animation::~Animation() { _frames->release(); }

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) _frames->addObject(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return;
    const Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::create(texture, Rect(0.f, 0.f, size.width, size.height)));
}

}  // namespace engine
