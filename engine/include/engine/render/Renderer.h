#pragma once

#include <cstdint>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Geometry.h"
#include "engine/draw/BlendFunc.h"

namespace engine {

class GLProgram;
class Image;
class Node;
class Texture2D;

// Pixels drawn on: a picture of the screen, or a render texture. Colour rows
// run from the bottom, as the GPU keeps them; one canvas pixel is one design
// unit. The depth and stencil buffers may be absent.
struct Canvas {
    int width = 0;
    int height = 0;
    std::uint8_t* color = nullptr;  // RGBA, width × height
    float* depth = nullptr;
    std::uint8_t* stencil = nullptr;
    // A render texture's projection turns the depth range round: there a
    // larger vertex z lies farther.
    bool reversedDepth = false;
};

// A parallelogram to fill: the rectangle (0, 0)–(width, height) of quad space
// taken to canvas pixels by `toCanvas`. Each point samples the texture at
// texOrigin + x * texPerX + y * texPerY (texels, row 0 first); without a
// texture it takes the colour alone.
struct Quad {
    const Texture2D* texture = nullptr;
    AffineTransform toCanvas;
    float width = 0.f;
    float height = 0.f;
    float z = 0.f;  // vertex z in the world
    Vec2 texOrigin;
    Vec2 texPerX;
    Vec2 texPerY;
    float color[4] = {1.f, 1.f, 1.f, 1.f};  // multiplies the texel
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // The program's alpha test: texels whose alpha is at or below the value are discarded.
    bool alphaTest = false;
    float alphaTestValue = 0.f;
    // The alpha-only program: the colour comes from `color`, the alpha from the texel times color[3].
    bool alphaOnlyTexture = false;
};

// What the fragment stage does with the drawing state of the moment (depth
// test from the director, the scissor box, the clipping nodes' stencil), as
// the phone's GL pipeline does it with a 2D projection and LEQUAL depth test.
// Nothing is drawn while no canvas is current: ordinary frames stay a walk
// of the tree. Main thread only.
class Renderer {
public:
    // The node-to-canvas transform with the accumulated vertex z.
    struct ModelView {
        AffineTransform transform;
        float z = 0.f;
    };

    static bool isDrawing() { return !canvases().empty(); }
    // Canvases nest (a render texture begun while another draws).
    static void pushCanvas(Canvas* canvas);
    static void popCanvas();
    // Takes the canvas out wherever it stands (its owner goes while a later one draws).
    static void removeCanvas(const Canvas* canvas);
    static Canvas* currentCanvas() { return canvases().empty() ? nullptr : canvases().back(); }

    static const ModelView& modelView();
    static void pushModelView(const ModelView& modelView);
    static void popModelView();
    // The count of pushed model views, and the removal of one below the top (its pusher goes early).
    static std::size_t modelViewDepth();
    static void removeModelViewAt(std::size_t index);

    // Fills the whole canvas (not cut by the scissor box); colour channels 0–1.
    static void clearColor(Canvas* canvas, float r, float g, float b, float a);
    static void clearDepth(Canvas* canvas, float depth);
    static void clearStencil(Canvas* canvas, std::uint8_t value);

    // Draws the quad on the current canvas under the current state.
    static void drawQuad(const Quad& quad);

    // --- stencil of the clipping nodes: each nesting level owns one bit.
    // While the stencil is written, colour and depth are not; the fragments
    // that survive the alpha test (and the threshold, when one is given)
    // set the level's bit to `value`.
    static void beginStencilWrite(int level, bool value, bool useThreshold, float threshold);
    static void endStencilWrite();
    // Fills the level's bit on the current canvas (within the scissor box).
    static void fillStencilLevel(int level, bool value);
    // Fragments pass only where every bit up to the level is set; -1 for no test.
    static void setStencilTestLevel(int level);
    static int getStencilTestLevel();

    // The quad's alpha test as the program asks for it.
    static void applyProgram(GLProgram* program, Quad* quad);

    // Pixels blended into a colour buffer since the start (for benchmarks).
    static std::int64_t getBlendedPixelCount();

    // Back to nothing drawing (tests).
    static void resetForTests();

private:
    static std::vector<Canvas*>& canvases();
};

// Pushes the node's transform and vertex z while something is drawn; does
// nothing otherwise. Used by every visit.
class NodeDrawScope {
public:
    explicit NodeDrawScope(const Node* node);
    ~NodeDrawScope();
    NodeDrawScope(const NodeDrawScope&) = delete;
    NodeDrawScope& operator=(const NodeDrawScope&) = delete;

private:
    bool _pushed = false;
};

// The canvas's colour as a picture (rows from the top); opaque unless it has alpha.
bool readCanvas(const Canvas& canvas, bool hasAlpha, Image* picture);

// Straight 0–255 colour and opacity as a vertex colour; premultiplied by the
// opacity when the texture's alpha is.
void vertexColor(const Color3B& color, std::uint8_t opacity, bool premultiplied, float out[4]);

// The quad of a rectangle of a texture: `rect` in texels (as a sprite frame
// gives it; turned by 90 degrees in the texture when rotated), drawn upright
// at `origin` of the current model view with the rectangle's upright size.
Quad textureRectQuad(const Texture2D* texture, const Rect& rect, bool rotated, bool flipX, bool flipY,
                     const Vec2& origin);
// The part `part` (in the upright picture's units, origin bottom left) of the
// rectangle, stretched over `target` (node space).
Quad textureRectPartQuad(const Texture2D* texture, const Rect& rect, bool rotated, const Rect& part,
                         const Rect& target);
// A plain rectangle of node space.
Quad colorQuad(const Rect& target);

}  // namespace engine
