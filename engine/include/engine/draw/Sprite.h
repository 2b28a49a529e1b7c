#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/draw/BlendFunc.h"
#include "engine/draw/GLProgram.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

// A picture: a rectangle of a texture, or a sprite frame of a sheet.
// Keeps the texture (retained), the rectangle, the displayed frame
// (retained), flips, blend function and program, and draws them when a
// picture is being drawn.
// Anchored at its centre; its content size is the frame's original
// (untrimmed) size.
//
// Every factory gives null when its picture, frame or texture is missing.
class Sprite : public Node, public BlendProtocol, public ShaderProgramProtocol {
public:
    // An empty sprite without a texture.
    ENGINE_CREATE_FUNC(Sprite)
    // The picture through the texture cache; all of it, or the given rectangle.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame of that name in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // --- texture and rectangle
    Texture2D* getTexture() const { return _texture; }
    // Retained. Inside a batch node only the batch node's texture is taken.
    virtual void setTexture(Texture2D* texture);
    // The content size becomes the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the picture's lower-left corner lies in the sprite's own space
    // (trimmed frames sit inside their original size).
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // --- frames
    // Shows the frame: its texture, rectangle and original size. Null is
    // ignored; so is a frame of another texture while in a batch node.
    virtual void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    // The frame shown: the last one set, or one made of the texture and
    // rectangle (autoreleased); null without a texture.
    SpriteFrame* displayFrame() const;
    SpriteFrame* getSpriteFrame() const { return displayFrame(); }
    // Whether the frame is the one shown or shows the same piece of the same texture.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // --- mirroring
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return _flipX; }
    bool isFlipY() const { return _flipY; }
    void setFlippedX(bool flip) { setFlipX(flip); }
    void setFlippedY(bool flip) { setFlipY(flip); }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }

    // The batch node this sprite is a child of, if any.
    SpriteBatchNode* getBatchNode() const;

    // The sprite's program is made current; on a canvas the picture is drawn.
    void draw() override;

protected:
    void updateOffsetPosition();

    Texture2D* _texture = nullptr;       // retained
    SpriteFrame* _spriteFrame = nullptr;  // retained; the frame last shown
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffsetFromCenter;
    Vec2 _offsetPosition;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
