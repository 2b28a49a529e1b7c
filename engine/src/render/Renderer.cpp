#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ScissorNode.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {

struct StencilState {
    int testLevel = -1;
    bool writing = false;
    std::uint8_t writeBit = 0;
    bool writeValue = false;
    bool useThreshold = false;
    float threshold = 0.f;
};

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

std::uint8_t testMaskFor(int level) {
    if (level < 0) return 0;
    if (level >= 7) return 0xff;
    const unsigned bit = 1u << static_cast<unsigned>(level);
    return static_cast<std::uint8_t>(bit | (bit - 1));
}

float factor(std::uint32_t name, int channel, const float src[4], const float dst[4]) {
    switch (name) {
        case GL_ZERO: return 0.f;
        case GL_ONE: return 1.f;
        case GL_SRC_COLOR: return src[channel];
        case GL_ONE_MINUS_SRC_COLOR: return 1.f - src[channel];
        case GL_SRC_ALPHA: return src[3];
        case GL_ONE_MINUS_SRC_ALPHA: return 1.f - src[3];
        case GL_DST_ALPHA: return dst[3];
        case GL_ONE_MINUS_DST_ALPHA: return 1.f - dst[3];
        case GL_DST_COLOR: return dst[channel];
        case GL_ONE_MINUS_DST_COLOR: return 1.f - dst[channel];
        default: return channel == 3 ? 1.f : 0.f;
    }
}

std::uint8_t toByte(float v) {
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<std::uint8_t>(v * 255.f + 0.5f);
}

constexpr float kInv255 = 1.f / 255.f;

// Fetches one texel as 0–1 floats (clamped to the edge).
inline void fetch(const std::uint8_t* pixels, int w, int h, int x, int y, float out[4]) {
    x = x < 0 ? 0 : (x >= w ? w - 1 : x);
    y = y < 0 ? 0 : (y >= h ? h - 1 : y);
    const std::uint8_t* t = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
    out[0] = t[0] * kInv255;
    out[1] = t[1] * kInv255;
    out[2] = t[2] * kInv255;
    out[3] = t[3] * kInv255;
}

inline void sampleBilinear(const std::uint8_t* pixels, int w, int h, float u, float v, float out[4]) {
    const float fu = u - 0.5f, fv = v - 0.5f;
    const float x0f = std::floor(fu), y0f = std::floor(fv);
    const float ax = fu - x0f, ay = fv - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    float t00[4], t10[4], t01[4], t11[4];
    fetch(pixels, w, h, x0, y0, t00);
    fetch(pixels, w, h, x0 + 1, y0, t10);
    fetch(pixels, w, h, x0, y0 + 1, t01);
    fetch(pixels, w, h, x0 + 1, y0 + 1, t11);
    for (int i = 0; i < 4; ++i) {
        const float top = t00[i] + (t10[i] - t00[i]) * ax;
        const float bottom = t01[i] + (t11[i] - t01[i]) * ax;
        out[i] = top + (bottom - top) * ay;
    }
}

// Pixel index range [first, last) of a row where 0 <= start + step * i < limit.
void coveredRange(float start, float step, float limit, int count, int* first, int* last) {
    if (step == 0.f) {
        if (!(start >= 0.f && start < limit)) *first = *last = 0;
        return;
    }
    float lo, hi;  // i within [lo, hi)
    if (step > 0.f) {
        lo = std::ceil(-start / step);
        hi = std::ceil((limit - start) / step);
    } else {
        lo = std::floor((limit - start) / step) + 1.f;
        hi = std::floor(-start / step) + 1.f;
    }
    lo = std::max(lo, 0.f);
    hi = std::min(hi, static_cast<float>(count));
    *first = std::max(*first, static_cast<int>(lo));
    *last = std::min(*last, static_cast<int>(hi));
}

bool scissorBox(const Canvas& canvas, int* x0, int* y0, int* x1, int* y1) {
    *x0 = 0, *y0 = 0, *x1 = canvas.width, *y1 = canvas.height;
    Rect box;
    if (!ScissorNode::getCurrentScissorRect(box)) return true;
    // As glScissor takes the box: whole pixels, truncated.
    const int bx = static_cast<int>(box.origin.x), by = static_cast<int>(box.origin.y);
    const int bw = static_cast<int>(box.size.width), bh = static_cast<int>(box.size.height);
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

void Renderer::pushCanvas(Canvas* canvas) {
    if (canvas) canvases().push_back(canvas);
}

void Renderer::popCanvas() {
    if (!canvases().empty()) canvases().pop_back();
}

const Renderer::ModelView& Renderer::modelView() {
    static const ModelView identity;
    return modelViews().empty() ? identity : modelViews().back();
}

void Renderer::pushModelView(const ModelView& modelView) { modelViews().push_back(modelView); }

void Renderer::popModelView() {
    if (!modelViews().empty()) modelViews().pop_back();
}

void Renderer::clearColor(Canvas* canvas, float r, float g, float b, float a) {
    if (!canvas || !canvas->color) return;
    const std::uint8_t value[4] = {toByte(r), toByte(g), toByte(b), toByte(a)};
    const std::size_t count = static_cast<std::size_t>(canvas->width) * static_cast<std::size_t>(canvas->height);
    std::uint8_t* p = canvas->color;
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        p[0] = value[0], p[1] = value[1], p[2] = value[2], p[3] = value[3];
    }
}

void Renderer::clearDepth(Canvas* canvas, float depth) {
    if (!canvas || !canvas->depth) return;
    depth = std::min(1.f, std::max(0.f, depth));
    std::fill(canvas->depth, canvas->depth + static_cast<std::size_t>(canvas->width) * canvas->height, depth);
}

void Renderer::clearStencil(Canvas* canvas, std::uint8_t value) {
    if (!canvas || !canvas->stencil) return;
    std::fill(canvas->stencil, canvas->stencil + static_cast<std::size_t>(canvas->width) * canvas->height, value);
}

void Renderer::beginStencilWrite(int level, bool value, bool useThreshold, float threshold) {
    StencilState& state = stencilState();
    state.writing = true;
    state.writeBit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(std::min(std::max(level, 0), 7)));
    state.writeValue = value;
    state.useThreshold = useThreshold;
    state.threshold = threshold;
}

void Renderer::endStencilWrite() { stencilState().writing = false; }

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

void Renderer::applyProgram(GLProgram* program, Quad* quad) {
    if (!program || !quad) return;
    ShaderCache* cache = ShaderCache::getInstance();
    if (program->getUniformLocationForName(kUniformAlphaTestValue) >= 0) {
        quad->alphaTest = true;
        float value = 0.f;  // a uniform never set reads as zero
        quad->alphaTestValue = program->getUniformValue1f(kUniformAlphaTestValue, value) ? value : 0.f;
    }
    quad->alphaOnlyTexture = program == cache->programForKey(kShaderPositionTextureA8Color);
}

void Renderer::resetForTests() {
    canvases().clear();
    modelViews().clear();
    stencilState() = StencilState();
}

void Renderer::drawQuad(const Quad& quad) {
    Canvas* canvasPtr = currentCanvas();
    if (!canvasPtr || !canvasPtr->color || !(quad.width > 0.f) || !(quad.height > 0.f)) return;
    const Canvas& canvas = *canvasPtr;
    const StencilState& stencil = stencilState();

    // Depth of the whole quad (a 2D projection keeps z flat); outside the range it is clipped away.
    const float ndcZ = canvas.reversedDepth ? quad.z / kDepthHalfRange : -quad.z / kDepthHalfRange;
    if (!(ndcZ >= -1.f && ndcZ <= 1.f)) return;
    const float depth = (ndcZ + 1.f) * 0.5f;
    const bool depthTest = canvas.depth && Director::getInstance()->isDepthTest();
    const bool depthWrite = depthTest && !stencil.writing;
    const std::uint8_t testMask = canvas.stencil ? testMaskFor(stencil.testLevel) : 0;

    int sx0, sy0, sx1, sy1;
    if (!scissorBox(canvas, &sx0, &sy0, &sx1, &sy1)) return;
    const AffineTransform& m = quad.toCanvas;
    const Vec2 corners[4] = {m.apply(Vec2(0.f, 0.f)), m.apply(Vec2(quad.width, 0.f)),
                             m.apply(Vec2(0.f, quad.height)), m.apply(Vec2(quad.width, quad.height))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (!(minX < maxX) || !(minY < maxY)) return;
    const int x0 = std::max(sx0, static_cast<int>(std::floor(std::max(minX, -1.f))));
    const int x1 = std::min(sx1, static_cast<int>(std::ceil(std::min(maxX, static_cast<float>(canvas.width) + 1.f))));
    const int y0 = std::max(sy0, static_cast<int>(std::floor(std::max(minY, -1.f))));
    const int y1 = std::min(sy1, static_cast<int>(std::ceil(std::min(maxY, static_cast<float>(canvas.height) + 1.f))));
    if (x0 >= x1 || y0 >= y1) return;

    const AffineTransform inv = m.invert();
    const Texture2D* texture = quad.texture;
    const std::uint8_t* texels = texture && !texture->getPixels().empty() ? texture->getPixels().data() : nullptr;
    const int tw = texture ? texture->getPixelsWide() : 0, th = texture ? texture->getPixelsHigh() : 0;
    // Texel steps per canvas pixel.
    const float duX = inv.a * quad.texPerX.x + inv.b * quad.texPerY.x;
    const float dvX = inv.a * quad.texPerX.y + inv.b * quad.texPerY.y;
    const float duY = inv.c * quad.texPerX.x + inv.d * quad.texPerY.x;
    const float dvY = inv.c * quad.texPerX.y + inv.d * quad.texPerY.y;
    // One texel per pixel along the axes: pixel centres fall on texel centres, so the nearest texel is exact.
    const bool unitStep = std::fabs(std::fabs(duX) - 1.f) < 1e-4f && std::fabs(dvX) < 1e-4f &&
                          std::fabs(duY) < 1e-4f && std::fabs(std::fabs(dvY) - 1.f) < 1e-4f;
    // A clipping node with a threshold draws its stencil through the alpha-test program at that value instead.
    const bool thresholdOverrides = stencil.writing && stencil.useThreshold;
    const bool discardBelow = quad.alphaTest || thresholdOverrides;
    const float alphaLimit = thresholdOverrides ? stencil.threshold : quad.alphaTestValue;
    const float* color = quad.color;
    const std::uint32_t srcFactor = quad.blend.src, dstFactor = quad.blend.dst;

    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        const float cx = static_cast<float>(x0) + 0.5f;
        const float qx = inv.a * cx + inv.c * cy + inv.tx;
        const float qy = inv.b * cx + inv.d * cy + inv.ty;
        int first = 0, last = x1 - x0;
        coveredRange(qx, inv.a, quad.width, x1 - x0, &first, &last);
        coveredRange(qy, inv.b, quad.height, x1 - x0, &first, &last);
        if (first >= last) continue;
        const std::size_t rowBase = static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width);
        bool nearestRow = false;
        int nu = 0, nv = 0, stepU = 0;
        float u = 0.f, v = 0.f;
        if (texels) {
            const float qxf = qx + inv.a * static_cast<float>(first), qyf = qy + inv.b * static_cast<float>(first);
            u = quad.texOrigin.x + qxf * quad.texPerX.x + qyf * quad.texPerY.x;
            v = quad.texOrigin.y + qxf * quad.texPerX.y + qyf * quad.texPerY.y;
            if (unitStep) {
                const float fu = u - std::floor(u), fv = v - std::floor(v);
                nearestRow = std::fabs(fu - 0.5f) < 1e-3f && std::fabs(fv - 0.5f) < 1e-3f;
                nu = static_cast<int>(std::floor(u));
                nv = static_cast<int>(std::floor(v));
                stepU = duX > 0.f ? 1 : -1;
            }
        }
        for (int i = first; i < last; ++i) {
            const int x = x0 + i;
            const std::size_t p = rowBase + static_cast<std::size_t>(x);
            float src[4];
            if (texels) {
                if (nearestRow) {
                    fetch(texels, tw, th, nu, nv, src);
                    nu += stepU;
                } else {
                    sampleBilinear(texels, tw, th, u, v, src);
                }
                u += duX;
                v += dvX;
                if (discardBelow && src[3] <= alphaLimit) continue;
                if (quad.alphaOnlyTexture) {
                    src[3] *= color[3];
                    src[0] = color[0], src[1] = color[1], src[2] = color[2];
                } else {
                    src[0] *= color[0], src[1] *= color[1], src[2] *= color[2], src[3] *= color[3];
                }
            } else {
                src[0] = color[0], src[1] = color[1], src[2] = color[2], src[3] = color[3];
            }
            // The stencil is written whatever the enclosing clipping allows (its test never passes, every
            // fragment takes the fail operation).
            if (stencil.writing) {
                if (canvas.stencil) {
                    canvas.stencil[p] = stencil.writeValue ? (canvas.stencil[p] | stencil.writeBit)
                                                           : (canvas.stencil[p] & ~stencil.writeBit);
                }
                continue;
            }
            if (testMask && (canvas.stencil[p] & testMask) != testMask) continue;
            if (depthTest) {
                if (!(depth <= canvas.depth[p])) continue;
                if (depthWrite) canvas.depth[p] = depth;
            }
            std::uint8_t* out = canvas.color + p * 4;
            const float dst[4] = {out[0] * kInv255, out[1] * kInv255, out[2] * kInv255, out[3] * kInv255};
            for (int c = 0; c < 4; ++c) {
                out[c] = toByte(src[c] * factor(srcFactor, c, src, dst) + dst[c] * factor(dstFactor, c, src, dst));
            }
        }
    }
}

// --- helpers

NodeDrawScope::NodeDrawScope(const Node* node) {
    if (!node || !Renderer::isDrawing()) return;
    const Renderer::ModelView& parent = Renderer::modelView();
    Renderer::ModelView mine;
    mine.transform = parent.transform.concat(node->nodeToParentTransform());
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
        const std::uint8_t* from = canvas.color + static_cast<std::size_t>(canvas.height - 1 - y) * stride;
        std::copy(from, from + stride, rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
    }
    return picture->initWithRawData(std::move(rows), canvas.width, canvas.height, hasAlpha);
}

void vertexColor(const Color3B& color, std::uint8_t opacity, bool premultiplied, float out[4]) {
    const float a = opacity * kInv255;
    const float scale = premultiplied ? a : 1.f;
    out[0] = color.r * kInv255 * scale;
    out[1] = color.g * kInv255 * scale;
    out[2] = color.b * kInv255 * scale;
    out[3] = a;
}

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
    const Vec2 perPy = rotated ? Vec2(1.f, 0.f) : Vec2(0.f, -1.f);
    const Vec2 base = rotated ? rect.origin : Vec2(rect.origin.x, rect.origin.y + rect.size.height);
    quad.texOrigin = base + perPx * part.origin.x + perPy * part.origin.y;
    const float sx = target.size.width != 0.f ? part.size.width / target.size.width : 0.f;
    const float sy = target.size.height != 0.f ? part.size.height / target.size.height : 0.f;
    quad.texPerX = perPx * sx;
    quad.texPerY = perPy * sy;
    return quad;
}

Quad textureRectQuad(const Texture2D* texture, const Rect& rect, bool rotated, bool flipX, bool flipY,
                     const Vec2& origin) {
    const float w = rect.size.width, h = rect.size.height;
    const Rect part(flipX ? w : 0.f, flipY ? h : 0.f, flipX ? -w : w, flipY ? -h : h);
    return textureRectPartQuad(texture, rect, rotated, part, Rect(origin, rect.size));
}

Quad colorQuad(const Rect& target) {
    Quad quad = textureRectPartQuad(nullptr, Rect(), false, Rect(), target);
    quad.texture = nullptr;
    return quad;
}

}  // namespace engine
