/*
 * Draws nodes into the pixels of a texture and shows the result through a child sprite.
 * Initialisation points one canvas at the texture's colour pixels and at the depth and stencil
 * vectors held here. begin() pushes that canvas and a fresh model view onto the renderer's stacks,
 * and end() pops both. Begins can nest, so _begun counts them and _modelViewIndices keeps each
 * one's place among the model views. The pixels can be read back as an image and saved.
 */
#include "engine/draw/RenderTexture.h"

#include <new>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {
const char* kTag = "RenderTexture";

bool isPlainFileName(const std::string& name) {
    // The name is appended to the writable path, so a slash or a dot name would point away from a
    // file directly in it, and an embedded NUL would cut the path short wherever it is read as a C
    // string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The texture holds premultiplied colour; a PNG holds straight colour, which
// the loader premultiplies again.
bool straightColour(const Image& premultiplied, Image* straight) {
    std::vector<unsigned char> pixels = premultiplied.getData();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        // Zero alpha cannot be divided by, and full alpha leaves the colour unchanged.
        if (a == 0 || a == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // Colour above its alpha would overflow a byte, as 200 at alpha 100 gives 510, hence
            // the cap.
            const unsigned value = (pixels[c] * 255u + a / 2) / a;
            pixels[c] = static_cast<unsigned char>(value < 255 ? value : 255);
        }
    }
    return straight->initWithRawData(std::move(pixels), premultiplied.getWidth(), premultiplied.getHeight(),
                                     premultiplied.hasAlpha());
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* node = new (std::nothrow) RenderTexture();
    if (node && node->initWithWidthAndHeight(width, height)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

RenderTexture::~RenderTexture() {
    // A texture dropped while drawing must not stay a canvas, even under a texture begun after it.
    while (_begun > 0 && Renderer::currentCanvas() == &_canvas) end();
    // What is still counted lies beneath another canvas, where end() would refuse to pop it.
    if (_begun > 0) {
        Renderer::removeCanvas(&_canvas);
        // Its model views go too, or the nodes that pop after would pop each other's.
        for (auto it = _modelViewIndices.rbegin(); it != _modelViewIndices.rend(); ++it) {
            // Highest index first: removing an entry shifts only those above it, so the indices
            // still to come stay right.
            Renderer::removeModelViewAt(*it);
        }
    }
    releaseAndClear(_texture);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!Node::init()) return false;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture || !texture->initWithSize(width, height, PixelFormat::RGBA8888)) {
        if (texture) texture->release();
        return false;
    }
    _texture = texture;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    _depth.assign(count, 1.f);
    _stencil.assign(count, 0);
    _canvas.width = width;
    _canvas.height = height;
    // The canvas borrows these three pointers, so neither the vectors nor the texture's pixels may
    // be reallocated while it is in use.
    _canvas.color = _texture->getMutablePixels().data();
    _canvas.depth = _depth.data();
    _canvas.stencil = _stencil.data();
    _canvas.reversedDepth = true;

    _sprite = Sprite::createWithTexture(_texture);
    if (!_sprite) return false;
    _sprite->setFlipY(true);
    _sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    addChild(_sprite);
    return true;
}

void RenderTexture::begin() {
    if (!_texture) return;
    Renderer::pushCanvas(&_canvas);
    // The projection is set afresh, which resets the model view: what is visited
    // now is placed by its own transform, wherever the texture was begun.
    _modelViewIndices.push_back(Renderer::modelViewDepth());
    // The depth was read before this push, so it is the index of the new entry: with two views on
    // the stack, 2.
    Renderer::pushModelView(Renderer::ModelView());
    ++_begun;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    Renderer::clearColor(&_canvas, r, g, b, a);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue) {
    beginWithClear(r, g, b, a);
    Renderer::clearDepth(&_canvas, depthValue);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue) {
    beginWithClear(r, g, b, a, depthValue);
    // Only the low eight bits count: 256 clears to 0.
    Renderer::clearStencil(&_canvas, static_cast<std::uint8_t>(stencilValue));
}

void RenderTexture::end() {
    if (_begun <= 0) return;
    // Popping now would take another texture's canvas and model view, so the call changes nothing
    // and this texture stays begun.
    if (Renderer::currentCanvas() != &_canvas) {
        platformLog(LOG_WARN, kTag, "end of a render texture that is not the one being drawn");
        return;
    }
    Renderer::popModelView();
    Renderer::popCanvas();
    _modelViewIndices.pop_back();
    --_begun;
}

void RenderTexture::clear(float r, float g, float b, float a) { Renderer::clearColor(&_canvas, r, g, b, a); }

void RenderTexture::clearDepth(float depthValue) { Renderer::clearDepth(&_canvas, depthValue); }

bool RenderTexture::newImage(Image* image) const { return _texture && readCanvas(_canvas, true, image); }

bool RenderTexture::saveToFile(const std::string& fileName) const {
    if (!isPlainFileName(fileName)) {
        platformLog(LOG_WARN, kTag, "a picture is saved under a plain file name");
        return false;
    }
    Image image;
    if (!newImage(&image)) return false;
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    // JPEG has no alpha: it keeps the premultiplied colour, the picture over black.
    if (imageFileFormatFor(path) != ImageFileFormat::Png) return saveImageFile(image, path);
    Image straight;
    return straightColour(image, &straight) && saveImageFile(straight, path);
}

}  // namespace engine
