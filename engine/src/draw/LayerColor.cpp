/*
 * Fills a rectangle of the node's content size with one colour. Init splits the given colour into
 * the node's colour and opacity, and draw joins them again for the quad, so a later change to
 * either shows at the next draw. A layer made without a size takes that of the window.
 */
#include "engine/draw/LayerColor.h"

#include <new>

#include "engine/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The init callback chooses the overload. If it fails, the layer is deleted and the caller gets
// null.
template <typename Init>
LayerColor* makeLayer(Init init) {
    LayerColor* layer = new (std::nothrow) LayerColor();
    if (layer && init(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
}  // namespace

LayerColor* LayerColor::create(const Color4B& color) {
    return makeLayer([&](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeLayer([&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

// Goes with the false passed to vertexColor in draw: the colour isn't multiplied by alpha
// beforehand, so the blending has to do it. Change both or neither.
LayerColor::LayerColor() { _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED; }

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // The window size is read once, at init, and then kept as the content size.
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw() {
    if (!Renderer::isDrawing()) return;
    Quad quad = colorQuad(Rect(0.f, 0.f, _contentSize.width, _contentSize.height));
    vertexColor(_color, _opacity, false, quad.color);
    quad.blend = _blendFunc;
    Renderer::drawQuad(quad);
}

Color4B LayerColor::getColor4B() const {
    const Color3B& color = getColor();
    return Color4B(color.r, color.g, color.b, getOpacity());
}

}  // namespace engine
