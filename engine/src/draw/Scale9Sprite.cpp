/*
 * Draws a picture in nine parts, so that it can be stretched while its margins keep their size as
 * long as there is room. The factories turn a file or a frame name into a sprite frame and end in
 * initWithSpriteFrame(), which retains the frame and starts at its original size. draw() cuts the
 * picture along the centre slice, lays the edges out over the preferred size and sends a quad for
 * each part that has an area.
 */
#include "engine/draw/Scale9Sprite.h"

#include <array>
#include <new>

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "Scale9Sprite";

// Wraps the whole texture in a frame. A picture that cannot be loaded gives null, which
// createWithSpriteFrame() passes on as a null sprite.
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

// A rectangle without size makes centreSlice() fall back to even thirds.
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

// Preferred size and cap insets stay as they were: the new picture is stretched to the old size,
// and the same insets are now measured in the new picture.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    assignRetained(_frame, frame);
    _originalSize = frame->getOriginalSize();
}

// Both sizes change together, and setContentSize() comes through here too, so what is drawn
// matches the size the node reports.
void Scale9Sprite::setPreferredSize(const Size& size) {
    _preferredSize = size;
    Node::setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size) { setPreferredSize(size); }

void Scale9Sprite::setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }

void Scale9Sprite::draw() {
    if (!Renderer::isDrawing() || !_frame || !_frame->getTexture()) return;
    // The original size is a divisor further down. Written as negations, the tests also turn away
    // NaN.
    if (!(_originalSize.width > 0.f) || !(_originalSize.height > 0.f)) return;
    const Rect slice = centreSlice();
    // Picture edges of the three columns and rows, and where they go; fixed
    // margins shrink together when the preferred size is smaller than both.
    const float pictureX[4] = {0.f, slice.getMinX(), slice.getMaxX(), _originalSize.width};
    // Drawn from the bottom; the slice counts its y from the top.
    const float pictureY[4] = {0.f, getInsetBottom(), _originalSize.height - slice.getMinY(), _originalSize.height};
    // A picture 30 wide with its slice from 10 to 20 has margins of 10 + 10. At a total of 100 the
    // edges are 0, 10, 90, 100. At a total of 10 the shrink is 0.5 and the edges are 0, 5, 5, 10,
    // which leaves the centre no width.
    auto placed = [](const float picture[4], float total) {
        const float margins = picture[1] + (picture[3] - picture[2]);
        const float shrink = margins > total && margins > 0.f ? total / margins : 1.f;
        std::array<float, 4> edges{0.f, picture[1] * shrink, total - (picture[3] - picture[2]) * shrink, total};
        return edges;
    };
    const std::array<float, 4> targetX = placed(pictureX, _preferredSize.width);
    const std::array<float, 4> targetY = placed(pictureY, _preferredSize.height);
    const Rect& rect = _frame->getRect();
    // Picture edges are in original-size units, but the texture is read in units of the frame's
    // rectangle. With an original width of 100 and a rectangle 50 wide, the factor is 0.5 and an
    // edge at 30 is read at 15.
    const float toRectX = rect.size.width / _originalSize.width, toRectY = rect.size.height / _originalSize.height;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect target(targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                              targetY[row + 1] - targetY[row]);
            // Parts vanish when the centre is squeezed out or a margin is zero.
            if (!(target.size.width > 0.f) || !(target.size.height > 0.f)) continue;
            const Rect part(pictureX[column] * toRectX, pictureY[row] * toRectY,
                            (pictureX[column + 1] - pictureX[column]) * toRectX,
                            (pictureY[row + 1] - pictureY[row]) * toRectY);
            Quad quad = textureRectPartQuad(_frame->getTexture(), rect, _frame->isRotated(), part, target);
            vertexColor(_color, _opacity, _frame->getTexture()->hasPremultipliedAlpha(), quad.color);
            quad.blend = _blendFunc;
            Renderer::drawQuad(quad);
        }
    }
}

Rect Scale9Sprite::centreSlice() const {
    // Both sides must be positive for the insets to count. Otherwise a picture of 90 by 60 gets
    // the slice (30, 20, 30, 20).
    if (_capInsets.size.width > 0.f && _capInsets.size.height > 0.f) return _capInsets;
    const float w = _originalSize.width / 3.f;
    const float h = _originalSize.height / 3.f;
    return Rect(w, h, w, h);
}

}  // namespace engine
