/*
 * Keeps a rectangle of a texture together with its rotation, offset and original size, and holds
 * its own reference to the texture from construction until destruction or setTexture().
 */
#include "engine/resources/SpriteFrame.h"

#include "engine/resources/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    // The creation reference goes to the autorelease pool, so a caller who keeps the frame must
    // retain it.
    auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : _rect(rect), _rotated(rotated), _offset(offset), _originalSize(originalSize) {
    assignRetained(_texture, texture);
}

SpriteFrame::~SpriteFrame() { releaseAndClear(_texture); }

void SpriteFrame::setTexture(Texture2D* texture) { assignRetained(_texture, texture); }

}  // namespace engine
