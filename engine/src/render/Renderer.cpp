/*
 * Holds the shared drawing state of the CPU renderer and combines it with a quad into what the
 * rasterizer needs. A canvas is pushed first; NodeDrawScope then stacks a node's transform, the
 * quad builders read the top of that stack, and drawQuad adds stencil, scissor and depth settings
 * before rasterizeQuad fills the pixels. The stacks and stencil settings are static, so they
 * outlast a frame and a push has to be matched by its pop. The clears act on the canvas they are
 * given, while drawQuad and fillStencilLevel act on the current one.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ScissorNode.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "Rasterizer.h"

namespace engine {

namespace {

// testLevel counts whether or not writing is on, and -1 means no test. The threshold is looked at
// only while writing is true.
struct StencilState {
    int testLevel = -1;
    bool writing = false;
    std::uint8_t writeBit = 0;
    bool writeValue = false;
    bool useThreshold = false;
    float threshold = 0.f;
};

std::int64_t g_blendedPixels = 0;

StencilState& stencilState() {
    static StencilState state;
    return state;
}

std::vector<Renderer::ModelView>& modelViews() {
    static std::vector<Renderer::ModelView> stack;
    return stack;
}

// The 2D projection maps z in [-1024, 1024] onto the depth range.
constexpr float kDepthHalfRange = 1024.f;

// A level asks for its own bit and all bits below it, so a pixel must lie inside the outer clips
// too: level 2 gives 4 | 3 = 7. A negative level gives 0, which any stencil value passes.
std::uint8_t testMaskFor(int level) {
    if (level < 0) return 0;
    if (level >= 7) return 0xff;
    const unsigned bit = 1u << static_cast<unsigned>(level);
    return static_cast<std::uint8_t>(bit | (bit - 1));
}

constexpr float kInv255 = 1.f / 255.f;
// Capping position and size separately keeps their sum within 33554432, so adding them cannot
// overflow an int.
constexpr float kScissorRange = 16777216.f;

// Returns false when no pixel of the canvas is left, so callers can stop early. Without a current
// scissor the box is the whole canvas.
bool scissorBox(const Canvas& canvas, int* x0, int* y0, int* x1, int* y1) {
    *x0 = 0, *y0 = 0, *x1 = canvas.width, *y1 = canvas.height;
    Rect box;
    if (!ScissorNode::getCurrentScissorRect(box)) return true;
    // As glScissor takes the box: whole pixels, truncated (within a range an int holds; not a number as the low end).
    auto whole = [](float v) { return static_cast<int>(std::max(-kScissorRange, std::min(v, kScissorRange))); };
    // Position and size are truncated separately: x 10.9 with width 5.9 covers pixels 10 to 14,
    // since the end is 10 + 5, not 16.8 cut to 16.
    const int bx = whole(box.origin.x), by = whole(box.origin.y);
    const int bw = whole(box.size.width), bh = whole(box.size.height);
    *x0 = std::max(*x0, bx);
    *y0 = std::max(*y0, by);
    *x1 = std::min(*x1, bx + bw);
    *y1 = std::min(*y1, by + bh);
    return *x0 < *x1 && *y0 < *y1;
}

}  // namespace

std::vector<Canvas*>& Renderer::canvases() {
    static std::vector<Canvas*> stack;
    return stack;
}

// A null canvas is not pushed, so the caller must not pop for it, or the canvas below would go
// instead.
void Renderer::pushCanvas(Canvas* canvas) {
    if (canvas) canvases().push_back(canvas);
}

void Renderer::popCanvas() {
    if (!canvases().empty()) canvases().pop_back();
}

// Takes out every entry for this canvas, wherever it sits in the stack, so that no pointer to it
// stays behind when its owner goes away.
void Renderer::removeCanvas(const Canvas* canvas) {
    std::vector<Canvas*>& stack = canvases();
    stack.erase(std::remove(stack.begin(), stack.end(), canvas), stack.end());
}

// The reference points into the stack's storage; a later push or pop can invalidate it, so use or
// copy it before then.
const Renderer::ModelView& Renderer::modelView() {
    static const ModelView identity;
    return modelViews().empty() ? identity : modelViews().back();
}

void Renderer::pushModelView(const ModelView& modelView) { modelViews().push_back(modelView); }

void Renderer::popModelView() {
    if (!modelViews().empty()) modelViews().pop_back();
}

std::size_t Renderer::modelViewDepth() { return modelViews().size(); }

// The index counts from the bottom, so modelViewDepth() read just before a push is the index of
// the pushed entry. Entries above the removed one move down by one.
void Renderer::removeModelViewAt(std::size_t index) {
    std::vector<ModelView>& stack = modelViews();
    if (index < stack.size()) stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index));
}

// Fills the whole canvas and ignores the scissor, unlike fillStencilLevel.
void Renderer::clearColor(Canvas* canvas, float r, float g, float b, float a) {
    if (!canvas || !canvas->color) return;
    const std::uint8_t value[4] = {toColorByte(r), toColorByte(g), toColorByte(b), toColorByte(a)};
    const std::size_t count = static_cast<std::size_t>(canvas->width) * static_cast<std::size_t>(canvas->height);
    std::uint8_t* p = canvas->color;
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        p[0] = value[0], p[1] = value[1], p[2] = value[2], p[3] = value[3];
    }
}

void Renderer::clearDepth(Canvas* canvas, float depth) {
    if (!canvas || !canvas->depth) return;
    // With this argument order a depth that is not a number ends up as 0.
    depth = std::min(1.f, std::max(0.f, depth));
    std::fill(canvas->depth, canvas->depth + static_cast<std::size_t>(canvas->width) * canvas->height, depth);
}

void Renderer::clearStencil(Canvas* canvas, std::uint8_t value) {
    if (!canvas || !canvas->stencil) return;
    std::fill(canvas->stencil, canvas->stencil + static_cast<std::size_t>(canvas->width) * canvas->height, value);
}

// From here until endStencilWrite, drawQuad marks one stencil bit instead of colouring pixels. The
// test level stays as it was, so the shape can itself be clipped by outer levels. Calls do not
// nest: a second one replaces the first, and a single end stops writing.
void Renderer::beginStencilWrite(int level, bool value, bool useThreshold, float threshold) {
    StencilState& state = stencilState();
    state.writing = true;
    state.writeBit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(std::min(std::max(level, 0), 7)));
    state.writeValue = value;
    state.useThreshold = useThreshold;
    state.threshold = threshold;
}

void Renderer::endStencilWrite() { stencilState().writing = false; }

// Sets or clears one bit inside the scissor box, whatever the test level. The other levels' bits
// survive: setting level 2 turns 3 into 7, and clearing it gives 3 again.
void Renderer::fillStencilLevel(int level, bool value) {
    Canvas* canvas = currentCanvas();
    if (!canvas || !canvas->stencil) return;
    int x0, y0, x1, y1;
    if (!scissorBox(*canvas, &x0, &y0, &x1, &y1)) return;
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(std::min(std::max(level, 0), 7)));
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = canvas->stencil + static_cast<std::size_t>(y) * canvas->width;
        for (int x = x0; x < x1; ++x) row[x] = value ? (row[x] | bit) : (row[x] & ~bit);
    }
}

void Renderer::setStencilTestLevel(int level) { stencilState().testLevel = level; }

int Renderer::getStencilTestLevel() { return stencilState().testLevel; }

// Carries over to the quad what the program's shader would do to its fragments. alphaTest is only
// ever switched on here, so start from a fresh quad.
void Renderer::applyProgram(GLProgram* program, Quad* quad) {
    if (!program || !quad) return;
    // Names made once: longer than a short string holds, they would allocate for every quad.
    static const std::string alphaTestName(kUniformAlphaTestValue);
    static const std::string alphaOnlyKey(kShaderPositionTextureA8Color);
    const int location = program->getUniformLocationForName(alphaTestName);
    if (location >= 0) {
        quad->alphaTest = true;
        float value = 0.f;  // a uniform never set reads as zero
        quad->alphaTestValue = program->getUniformValue1f(location, value) ? value : 0.f;
    }
    // The program is recognised by identity with the cached one, so another program built from the
    // same shader does not count.
    quad->alphaOnlyTexture = program == ShaderCache::getInstance()->programForKey(alphaOnlyKey);
}

std::int64_t Renderer::getBlendedPixelCount() { return g_blendedPixels; }

// The blended pixel count is left running, so compare its values before and after a draw.
void Renderer::resetForTests() {
    canvases().clear();
    modelViews().clear();
    stencilState() = StencilState();
}

void Renderer::drawQuad(const Quad& quad) {
    Canvas* canvas = currentCanvas();
    // Written as negated comparisons so that a size that is not a number is rejected too.
    if (!canvas || !canvas->color || !(quad.width > 0.f) || !(quad.height > 0.f)) return;
    const StencilState& stencil = stencilState();
    FragmentState state;
    // Depth of the whole quad (a 2D projection keeps z flat); outside the range it is clipped away.
    const float ndcZ = canvas->reversedDepth ? quad.z / kDepthHalfRange : -quad.z / kDepthHalfRange;
    if (!(ndcZ >= -1.f && ndcZ <= 1.f)) return;
    // Moves -1..1 to 0..1. With normal depth z = 512 gives -0.5 and then 0.25, nearer than z = 0
    // at 0.5; with reversed depth it gives 0.75.
    state.depth = (ndcZ + 1.f) * 0.5f;
    state.depthTest = canvas->depth && Director::getInstance()->isDepthTest();
    // A clip shape must not leave depth behind, or it could hide the content drawn through it.
    state.depthWrite = state.depthTest && !stencil.writing;
    // Without a stencil buffer there is nothing to test against, so the mask is 0 and fragments
    // pass.
    state.testMask = canvas->stencil ? testMaskFor(stencil.testLevel) : 0;
    state.stencilWrite = stencil.writing;
    state.stencilBit = stencil.writeBit;
    state.stencilValue = stencil.writeValue;
    // A clipping node with a threshold draws its stencil through the alpha-test program at that value instead.
    const bool thresholdOverrides = stencil.writing && stencil.useThreshold;
    state.discardBelow = quad.alphaTest || thresholdOverrides;
    state.alphaLimit = thresholdOverrides ? stencil.threshold : quad.alphaTestValue;
    if (!scissorBox(*canvas, &state.scissorX0, &state.scissorY0, &state.scissorX1, &state.scissorY1)) return;
    g_blendedPixels += rasterizeQuad(*canvas, quad, state);
}

// --- helpers

NodeDrawScope::NodeDrawScope(const Node* node) {
    // Outside a drawing pass nothing is pushed; _pushed keeps the destructor from popping an entry
    // that belongs to someone else.
    if (!node || !Renderer::isDrawing()) return;
    const Renderer::ModelView& parent = Renderer::modelView();
    Renderer::ModelView mine;
    mine.transform = parent.transform.concat(node->nodeToParentTransform());
    // Heights add up down the tree: a parent at 10 and a node at 5 draw at 15.
    mine.z = parent.z + node->getVertexZ();
    Renderer::pushModelView(mine);
    _pushed = true;
}

NodeDrawScope::~NodeDrawScope() {
    if (_pushed) Renderer::popModelView();
}

bool readCanvas(const Canvas& canvas, bool hasAlpha, Image* picture) {
    if (!picture || !canvas.color || canvas.width <= 0 || canvas.height <= 0) return false;
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4;
    std::vector<unsigned char> rows(stride * static_cast<std::size_t>(canvas.height));
    for (int y = 0; y < canvas.height; ++y) {
        // Canvas rows run from the bottom up and picture rows from the top down, so in a canvas 3
        // high picture row 0 comes from canvas row 2.
        const std::uint8_t* from = canvas.color + static_cast<std::size_t>(canvas.height - 1 - y) * stride;
        std::copy(from, from + stride, rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
    }
    // The screen shows no alpha: its picture is opaque.
    if (!hasAlpha) {
        for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    }
    return picture->initWithRawData(std::move(rows), canvas.width, canvas.height, hasAlpha);
}

// Premultiplied colour is scaled by the opacity: red 255 at opacity 128 gives about 0.502 instead
// of 1, while alpha is 0.502 either way.
void vertexColor(const Color3B& color, std::uint8_t opacity, bool premultiplied, float out[4]) {
    const float a = opacity * kInv255;
    const float scale = premultiplied ? a : 1.f;
    out[0] = color.r * kInv255 * scale;
    out[1] = color.g * kInv255 * scale;
    out[2] = color.b * kInv255 * scale;
    out[3] = a;
}

// Places the target under the current model view and expresses the texture as a start texel plus a
// step per unit of x and y. For an unrotated rect at (10, 20) sized 30 x 40, shown whole on a 60 x
// 40 target, the start is (10, 60) and the steps are (0.5, 0) and (0, -1), so the top edge reads
// row 20.
Quad textureRectPartQuad(const Texture2D* texture, const Rect& rect, bool rotated, const Rect& part,
                         const Rect& target) {
    Quad quad;
    quad.texture = texture;
    const Renderer::ModelView& mv = Renderer::modelView();
    AffineTransform place;
    place.tx = target.origin.x;
    place.ty = target.origin.y;
    quad.toCanvas = mv.transform.concat(place);
    quad.z = mv.z;
    quad.width = target.size.width;
    quad.height = target.size.height;
    // Upright picture point (px, py), y up, to texels of the sheet.
    const Vec2 perPx = rotated ? Vec2(0.f, 1.f) : Vec2(1.f, 0.f);
    // In a rotated rect the picture's x runs down the sheet and its y runs to the right. rect.size
    // stays the upright size, so the area on the sheet is size.height wide and size.width high.
    const Vec2 perPy = rotated ? Vec2(1.f, 0.f) : Vec2(0.f, -1.f);
    const Vec2 base = rotated ? rect.origin : Vec2(rect.origin.x, rect.origin.y + rect.size.height);
    quad.texOrigin = base + perPx * part.origin.x + perPy * part.origin.y;
    // An empty target gets a zero step instead of a division by zero; drawQuad drops such a quad
    // anyway.
    const float sx = target.size.width != 0.f ? part.size.width / target.size.width : 0.f;
    const float sy = target.size.height != 0.f ? part.size.height / target.size.height : 0.f;
    quad.texPerX = perPx * sx;
    quad.texPerY = perPy * sy;
    return quad;
}

Quad textureRectQuad(const Texture2D* texture, const Rect& rect, bool rotated, bool flipX, bool flipY,
                     const Vec2& origin) {
    const float w = rect.size.width, h = rect.size.height;
    // A flip starts at the far edge and walks back: with w = 30 the part begins at 30 with width
    // -30, so local x 0 reads picture x 30. The target keeps its positive size, which drawQuad
    // requires.
    const Rect part(flipX ? w : 0.f, flipY ? h : 0.f, flipX ? -w : w, flipY ? -h : h);
    return textureRectPartQuad(texture, rect, rotated, part, Rect(origin, rect.size));
}

// Borrows only the placement and depth; no texture is involved.
Quad colorQuad(const Rect& target) {
    Quad quad = textureRectPartQuad(nullptr, Rect(), false, Rect(), target);
    quad.texture = nullptr;
    return quad;
}

}  // namespace engine
