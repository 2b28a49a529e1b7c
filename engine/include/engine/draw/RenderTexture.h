#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

// A 32-bit (RGBA8888) texture that nodes are drawn into, with a depth and a
// stencil buffer of its own (depth 1.0 and stencil 0 at creation, colour
// transparent black). Between `begin` and `end` every visit draws into it,
// one texture pixel per design unit from the lower-left corner, each node by
// its own transform (as if it had no parent); render textures nest. Its
// projection turns the depth range round: a larger vertex z lies farther. Its sprite (a child, centred on the node's position,
// flipped upright, premultiplied blending) shows the texture wherever the
// node is drawn.
class RenderTexture : public Node {
public:
    // Null for sides that are not positive or larger than a texture may be.
    static RenderTexture* create(int width, int height);

    ~RenderTexture() override;

    virtual bool initWithWidthAndHeight(int width, int height);

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _texture; }

    // Drawing goes into the texture until `end`.
    void begin();
    // Begins, then clears the colour (channels 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    // ... and the depth buffer.
    void beginWithClear(float r, float g, float b, float a, float depthValue);
    // ... and the stencil buffer.
    void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
    // Ends the innermost `begin` of this texture; without one, nothing.
    void end();
    bool isDrawing() const { return _begun > 0; }
    // Colour only, outside any begin/end.
    void clear(float r, float g, float b, float a);
    void clearDepth(float depthValue);

    // The pixels as a picture (rows from the top), premultiplied as drawn.
    bool newImage(Image* image) const;
    // Saves the picture in the writable directory under the name, as PNG or
    // JPEG by the extension. The name must be a plain file name. A PNG holds
    // straight colour and alpha, so loading it gives back the texture's pixels;
    // a JPEG has no alpha and holds the picture as it shows over black.
    // Written to a temporary name and renamed: on failure (false) no file is left.
    bool saveToFile(const std::string& fileName) const;

private:
    RenderTexture() = default;

    Texture2D* _texture = nullptr;  // retained
    Sprite* _sprite = nullptr;      // a child; not retained apart
    std::vector<float> _depth;
    std::vector<std::uint8_t> _stencil;
    Canvas _canvas;
    int _begun = 0;
    // Where each begin pushed its model view.
    std::vector<std::size_t> _modelViewIndices;
};

}  // namespace engine
