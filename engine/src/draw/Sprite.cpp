/*
 * Shows a rectangle of a texture, or a plain coloured rectangle when there is no texture.
 * Initialisation runs through the three-argument initWithTexture(), which clears frame, offset and
 * mirroring before it sets the rectangle. Texture, rectangle, offset and frame describe one
 * picture, so the setters keep them in step and drop a frame that no longer fits. draw() turns
 * that state into one quad, using the blend function and program of the batch node when the parent
 * is one.
 */
#include "engine/draw/Sprite.h"

#include <new>

#include "engine/Log.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/render/Renderer.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "Sprite";

// Shared by the factories: init runs on a fresh sprite, which is handed to the autorelease pool on
// success and deleted on failure, before anyone else has seen it.
template <typename Init>
Sprite* makeSprite(Init init) {
    Sprite* sprite = new (std::nothrow) Sprite();
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
}  // namespace

Sprite* Sprite::create(const std::string& filename) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite::Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
    releaseAndClear(_spriteFrame);
    releaseAndClear(_texture);
}

// Without texture or rectangle the sprite draws nothing until it is given one; a rectangle alone
// is filled with its colour.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setShaderProgram(ShaderCache::getInstance()->programForKey(kShaderPositionTextureColor));
    assignRetained(_texture, texture);
    releaseAndClear(_spriteFrame);
    // Frame, offset and mirroring are cleared before setTextureRect(), which works out the
    // position from them; a leftover offset would shift the new picture.
    _unflippedOffsetFromCenter = Vec2();
    _flipX = _flipY = false;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // The size comes from the texture, so null is refused here, while the three-argument form
    // accepts it for an untextured sprite.
    if (!texture) return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0.f, 0.f, size.width, size.height), false);
}

bool Sprite::initWithFile(const std::string& filename) {
    return initWithTexture(TextureCache::getInstance()->addImage(filename));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The call above set the content size to the bare rectangle; this one adds the frame's offset
    // and original size and remembers the frame.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        platformLog(LOG_WARN, kTag, "no sprite frame named %s", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

// --- texture and rectangle

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture again keeps the current frame.
    if (texture == _texture) return;
    SpriteBatchNode* batch = getBatchNode();
    if (batch && texture != batch->getTexture()) {
        platformLog(LOG_WARN, kTag, "a sprite in a batch node keeps the batch node's texture");
        return;
    }
    // Retained before the frame is released, since the frame may be the texture's last holder. The
    // rectangle stays as it was, so a texture with another layout needs setTextureRect() as well.
    assignRetained(_texture, texture);
    releaseAndClear(_spriteFrame);
}

// Treats the piece as unrotated and untrimmed: the content size becomes the rectangle's own size.
void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    // Another piece than the frame's: the frame no longer tells what shows.
    if (_spriteFrame && _spriteFrame->getRect() != rect) releaseAndClear(_spriteFrame);
    // The content size must be set before the offset is updated, because the offset is computed
    // from it.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// Places the trimmed piece inside the content size. A piece 40 wide in a content width of 100 with
// offset 10 starts at 10 + 30 = 40, leaving 20 on its right. Flipped, it starts at -10 + 30 = 20,
// so the gaps change sides.
void Sprite::updateOffsetPosition() {
    const float x = _flipX ? -_unflippedOffsetFromCenter.x : _unflippedOffsetFromCenter.x;
    const float y = _flipY ? -_unflippedOffsetFromCenter.y : _unflippedOffsetFromCenter.y;
    _offsetPosition = Vec2(x + (_contentSize.width - _rect.size.width) / 2.f,
                           y + (_contentSize.height - _rect.size.height) / 2.f);
}

// --- frames

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return;
    SpriteBatchNode* batch = getBatchNode();
    if (batch && frame->getTexture() != batch->getTexture()) {
        platformLog(LOG_WARN, kTag, "a frame of another texture cannot show in a batch node");
        return;
    }
    frame->retain();  // the old frame may be the only holder of the new one's texture
    assignRetained(_texture, frame->getTexture());
    // Stored before setTextureRect() below, which reads it to place the piece.
    _unflippedOffsetFromCenter = frame->getOffset();
    releaseAndClear(_spriteFrame);
    // Takes over the reference retained above, so there is no second retain. The frame is in place
    // before setTextureRect(), which finds its rectangle equal and keeps it.
    _spriteFrame = frame;
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() const {
    if (_spriteFrame) return _spriteFrame;
    // With no frame held, one is built from the current state and not stored, so repeated calls do
    // not return the stored pointer that a framed sprite gives.
    return SpriteFrame::create(_texture, _rect, _rectRotated, _unflippedOffsetFromCenter, _contentSize);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame) return false;
    // The pointer test is a shortcut. Another frame object also counts as displayed when texture,
    // rectangle and offset agree; rotation and original size are not compared.
    if (frame == _spriteFrame) return true;
    return frame->getTexture() == _texture && frame->getRect() == _rect &&
           frame->getOffset() == _unflippedOffsetFromCenter;
}

// --- mirroring

void Sprite::setFlipX(bool flip) {
    _flipX = flip;
    updateOffsetPosition();
}

void Sprite::setFlipY(bool flip) {
    _flipY = flip;
    updateOffsetPosition();
}

// Looks at the direct parent alone, on each call: a sprite nested under another sprite in a batch
// gets null here.
SpriteBatchNode* Sprite::getBatchNode() const { return dynamic_cast<SpriteBatchNode*>(_parent); }

void Sprite::draw() {
    // Runs ahead of the drawing test, so the program is put in use even when no quad is sent.
    if (_shaderProgram) _shaderProgram->use();
    if (!Renderer::isDrawing()) return;
    // In a batch node the batch's program and blend function draw every child.
    SpriteBatchNode* batch = getBatchNode();
    Quad quad;
    if (_texture) {
        quad = textureRectQuad(_texture, _rect, _rectRotated, _flipX, _flipY, _offsetPosition);
        vertexColor(_color, _opacity, _texture->hasPremultipliedAlpha(), quad.color);
    } else {
        // Without a texture the rectangle is filled with the sprite's colour, as a
        // white texel tinted by it would be: window-sized dimmers are drawn so.
        if (_rect.size.width <= 0.f || _rect.size.height <= 0.f) return;
        quad = colorQuad(Rect(_offsetPosition, _rect.size));
        vertexColor(_color, _opacity, true, quad.color);
    }
    quad.blend = batch ? batch->getBlendFunc() : _blendFunc;
    // Colour and blend are filled in first, so the program is applied to a complete quad just
    // before it is sent.
    Renderer::applyProgram(batch ? batch->getShaderProgram() : _shaderProgram, &quad);
    Renderer::drawQuad(quad);
}

}  // namespace engine
