#pragma once

#include "engine/Layer.h"
#include "engine/draw/BlendFunc.h"

namespace engine {

// A layer filled with one colour; the colour's alpha is its opacity.
// Window-sized unless a size is given.
class LayerColor : public Layer, public BlendProtocol {
public:
    // Transparent black.
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    LayerColor();

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    Color4B getColor4B() const;

    // Fills its content rectangle on a canvas.
    void draw() override;
};

}  // namespace engine
