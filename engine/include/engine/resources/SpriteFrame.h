#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Texture2D;

// A named piece of a texture. The frame retains its texture, so the picture
// outlives its removal from the texture cache while a frame still uses it.
// Sizes are in texture pixels (the engine uses a content scale of one).
class SpriteFrame : public Ref {
public:
    // Autoreleased; null without a texture.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

    // The caller owns the new frame's one reference.
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    // Where the frame lies in the texture; a rotated frame occupies the
    // rectangle turned by 90 degrees but keeps its upright size here.
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    // Shift of the trimmed picture from the centre of the original one.
    const Vec2& getOffset() const { return _offset; }
    // Size before transparent borders were trimmed.
    const Size& getOriginalSize() const { return _originalSize; }

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
