/*
 * Draws one transformed, optionally textured quad into a canvas in software. The quad's outline is
 * reduced to a pixel rectangle inside the scissor; for each row the inverse transform gives the
 * run of pixels whose centres lie in the quad and the texel position where the run starts. A span
 * routine, compiled separately for each pairing of sampling and blend mode, then tests, samples,
 * tints and blends that run. Values that hold for the whole quad travel in one shared structure,
 * and colours are handled as packed 32-bit words.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/resources/Texture2D.h"

namespace engine {

namespace {

enum class Sampling { None, Nearest, Bilinear };
// Other is the general case, computed in floating point from the two factor names; the rest have
// integer paths.
enum class Blend { Premultiplied, Straight, Additive, Replace, Other };

Blend blendOf(const BlendFunc& f) {
    if (f == BlendFunc::ALPHA_PREMULTIPLIED) return Blend::Premultiplied;
    if (f == BlendFunc::ALPHA_NON_PREMULTIPLIED) return Blend::Straight;
    if (f == BlendFunc::ADDITIVE) return Blend::Additive;
    if (f == BlendFunc::DISABLE) return Blend::Replace;
    return Blend::Other;
}

// x / 255, rounded, for x in [0, 255 * 255 * 2].
inline int div255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Weight of one channel, with colours as floats from 0 to 1. Alpha-based names read element 3
// whichever channel is asked for.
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

// What stays the same for every row of one quad. It holds pointers only, so the canvas, quad and
// state must outlive it.
struct Span {
    const Canvas* canvas;
    const Quad* quad;
    const FragmentState* state;
    const std::uint8_t* texels;
    int tw, th;
    int color[4];  // the vertex colour, 0–255
    // The alpha limit scaled to 0–255, so it compares directly with a texel's alpha byte.
    float alphaLimit255;
    // Change in texel position for one canvas pixel to the right.
    float duX, dvX;
};

// Positions outside the texture take the nearest edge texel. Each texel is four bytes, with rows
// packed without padding.
inline const std::uint8_t* texelAt(const std::uint8_t* texels, int tw, int th, int x, int y) {
    x = x < 0 ? 0 : (x >= tw ? tw - 1 : x);
    y = y < 0 ? 0 : (y >= th ? th - 1 : y);
    return texels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)) * 4;
}

// Fixed point with 16 fraction bits, 64-bit: a row of large steps runs far past the texture (clamped to its edge).
using Fixed = std::int64_t;
constexpr float kFixedOne = 65536.f;
inline Fixed toFixed(float v) { return static_cast<Fixed>(std::llround(v * kFixedOne)); }
// Floor of a fixed-point value, right for negatives too; rows are short enough for it to fit an int.
inline int fixedFloor(Fixed v) { return static_cast<int>(v >> 16); }

// Texels and pixels as 32-bit words (R in the low byte), worked on two channels at a time.
inline std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    // Copying avoids any demand on alignment and any aliasing problem; store does the same.
    std::memcpy(&v, p, 4);
    return v;
}
inline void store(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
inline int channel(std::uint32_t v, int c) { return static_cast<int>((v >> (8 * c)) & 0xff); }
// Each value must already be in 0–255, or its bits would spill into the neighbouring channel.
inline std::uint32_t pack(const int c[4]) {
    return static_cast<std::uint32_t>(c[0]) | (static_cast<std::uint32_t>(c[1]) << 8) |
           (static_cast<std::uint32_t>(c[2]) << 16) | (static_cast<std::uint32_t>(c[3]) << 24);
}

// a + (b - a) * w / 256 in every channel, w in 0–255.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // Two channels share a word with eight spare bits above each. The largest product sum is 255 *
    // 256 = 65280, which fits 16 bits, so nothing carries into the other channel. For a = 0, b =
    // 255, w = 128 the result is 127.
    const std::uint32_t rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
    const std::uint32_t ag = ((((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w) >> 8) & 0xff00ff;
    return rb | (ag << 8);
}

// Every channel times k / 255, rounded.
inline std::uint32_t scale(std::uint32_t v, std::uint32_t k) {
    // Does the work of div255 on two channels at once, 0x800080 being the 128 added for rounding.
    // With v = 200 and k = 128: 25600 + 128 = 25728, plus 100 is 25828, shifted down gives 100.
    std::uint32_t rb = (v & 0xff00ff) * k + 0x800080;
    std::uint32_t ag = ((v >> 8) & 0xff00ff) * k + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    ag = ((ag + ((ag >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    return rb | (ag << 8);
}

// Channel-wise a + b, saturating at 255.
inline std::uint32_t addSaturated(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t high = 0x80808080;
    // Marks bytes where exactly one operand has its top bit set; t1 marks those where both have.
    // Removing the top bits before the sum keeps a carry from reaching the next byte.
    const std::uint32_t t0 = (a ^ b) & high;
    std::uint32_t t1 = (a & b) & high;
    a &= ~high;
    b &= ~high;
    a += b;
    // A byte also overflows when one top bit was set and the low seven bits carried. For 200 + 100
    // the low parts give 0x48 + 0x64 = 0xAC, so the carry is there and the byte is marked.
    t1 |= t0 & a;
    // Turns each 0x80 mark into 0xFF, which the last line ORs over the sum; unmarked bytes only
    // get their top bit back.
    t1 = (t1 << 1) - (t1 >> 7);
    return (a ^ t0) | t1;
}

template <Blend B>
inline std::uint32_t blend(const BlendFunc& f, std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    switch (B) {
        case Blend::Premultiplied:
            if (sa == 255) return src;
            // Tests the whole word, not just alpha: a premultiplied colour with alpha 0 still adds
            // light.
            if (src == 0) return dst;
            return addSaturated(src, scale(dst, 255 - sa));
        case Blend::Straight:
            // The source alpha is weighted like the colours: alpha 128 over an opaque pixel gives
            // 64 + 127 = 191.
            return addSaturated(scale(src, sa), scale(dst, 255 - sa));
        case Blend::Additive:
            return addSaturated(scale(src, sa), dst);
        case Blend::Replace:
            return src;
        case Blend::Other: {
            constexpr float k = 1.f / 255.f;
            const float sf[4] = {channel(src, 0) * k, channel(src, 1) * k, channel(src, 2) * k, channel(src, 3) * k};
            const float df[4] = {channel(dst, 0) * k, channel(dst, 1) * k, channel(dst, 2) * k, channel(dst, 3) * k};
            int out[4];
            for (int c = 0; c < 4; ++c) {
                // Sums above 1 or below 0 are clamped in toColorByte.
                out[c] = toColorByte(sf[c] * factor(f.src, c, sf, df) + df[c] * factor(f.dst, c, sf, df));
            }
            return pack(out);
        }
    }
    return src;
}

// One row of covered pixels [x, x + count) starting at texel (u, v). Everything the loop reads is copied into
// locals first: the colour writes may alias anything.
template <Sampling S, Blend B>
std::int64_t fillSpan(const Span& s, int y, int x, int count, float u, float v) {
    const Canvas& canvas = *s.canvas;
    const FragmentState& st = *s.state;
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) +
                            static_cast<std::size_t>(x);
    std::uint8_t* const color = canvas.color + row * 4;
    // A non-zero test mask needs a stencil plane, and depth testing or writing needs a depth
    // plane.
    float* const depthBuffer = canvas.depth ? canvas.depth + row : nullptr;
    std::uint8_t* const stencil = canvas.stencil ? canvas.stencil + row : nullptr;
    const std::uint8_t* const texels = s.texels;
    const int tw = s.tw, th = s.th;
    const std::uint32_t vertex = pack(s.color);
    const bool tinted = vertex != 0xffffffffu;
    const bool discardBelow = st.discardBelow;
    const float alphaLimit = s.alphaLimit255;
    const bool alphaOnly = s.quad->alphaOnlyTexture;
    const bool stencilWrite = st.stencilWrite;
    const std::uint8_t stencilBit = st.stencilBit;
    const bool stencilValue = st.stencilValue;
    const std::uint8_t testMask = st.testMask;
    const bool depthTest = st.depthTest, depthWrite = st.depthWrite;
    const float depth = st.depth;
    const BlendFunc blendFunc = s.quad->blend;

    // Nearest: whole texel steps along the row. Bilinear: fixed-point coordinates.
    int nu = 0, nv = 0, stepU = 0;
    Fixed fu = 0, fv = 0, dfu = 0, dfv = 0;
    bool inside = false;
    if (S == Sampling::Nearest) {
        nu = static_cast<int>(std::floor(u));
        nv = static_cast<int>(std::floor(v));
        stepU = s.duX > 0.f ? 1 : -1;
        const int lastU = nu + stepU * (count - 1);
        // The whole run is checked once, at both ends, so the loop can read texels without
        // clamping each one. The row index nv stays fixed because this mode is chosen only for
        // unit steps along the texture's rows.
        inside = nv >= 0 && nv < th && std::min(nu, lastU) >= 0 && std::max(nu, lastU) < tw;
    } else if (S == Sampling::Bilinear) {
        // Filtering measures from texel centres. The centre of texel 2 is at 2.5, which becomes
        // 2.0: texel 2 with no weight on its neighbour.
        fu = toFixed(u - 0.5f);
        fv = toFixed(v - 0.5f);
        dfu = toFixed(s.duX);
        dfv = toFixed(s.dvX);
    }
    const std::uint8_t* rowTexels =
        S == Sampling::Nearest && inside ? texels + (static_cast<std::size_t>(nv) * tw + nu) * 4 : nullptr;

    std::int64_t blended = 0;
    for (int i = 0; i < count; ++i) {
        // Tests that do not depend on the texel come first (the result is the same: a fragment failing them is
        // dropped whatever it samples); the depth is written only once the alpha test has kept the fragment.
        if (!stencilWrite) {
            // Every bit of the mask must be set: mask 3 against stencil 1 drops the pixel.
            if (testMask && (stencil[i] & testMask) != testMask) {
                // A dropped pixel still moves the texel position, or the rest of the row would
                // sample shifted.
                if (S == Sampling::Nearest) rowTexels += stepU * 4, nu += stepU;
                if (S == Sampling::Bilinear) fu += dfu, fv += dfv;
                continue;
            }
            // Equal depth passes, so of two quads at the same depth the later one covers the
            // earlier.
            if (depthTest && !(depth <= depthBuffer[i])) {
                if (S == Sampling::Nearest) rowTexels += stepU * 4, nu += stepU;
                if (S == Sampling::Bilinear) fu += dfu, fv += dfv;
                continue;
            }
        }
        std::uint32_t src = vertex;
        if (S != Sampling::None) {
            std::uint32_t texel;
            if (S == Sampling::Nearest) {
                texel = load(inside ? rowTexels : texelAt(texels, tw, th, nu, nv));
                rowTexels += stepU * 4;
                nu += stepU;
            } else {
                const int x0 = fixedFloor(fu), y0 = fixedFloor(fv);
                // The top eight fraction bits are the weight: 2.75 is stored as 180224, giving
                // texel 2 and weight 192.
                const auto ax = static_cast<std::uint32_t>((fu >> 8) & 0xff);
                const auto ay = static_cast<std::uint32_t>((fv >> 8) & 0xff);
                // Advanced before the alpha test, whose early exit would otherwise leave the
                // position behind.
                fu += dfu;
                fv += dfv;
                std::uint32_t a, b, c, d;
                if (x0 >= 0 && y0 >= 0 && x0 + 1 < tw && y0 + 1 < th) {
                    const std::uint8_t* p = texels + (static_cast<std::size_t>(y0) * tw + x0) * 4;
                    a = load(p), b = load(p + 4);
                    p += static_cast<std::size_t>(tw) * 4;
                    c = load(p), d = load(p + 4);
                } else {
                    a = load(texelAt(texels, tw, th, x0, y0));
                    b = load(texelAt(texels, tw, th, x0 + 1, y0));
                    c = load(texelAt(texels, tw, th, x0, y0 + 1));
                    d = load(texelAt(texels, tw, th, x0 + 1, y0 + 1));
                }
                // Flat regions (most of a picture) need no filtering.
                texel = (a == b && a == c && a == d) ? a : lerp(lerp(a, b, ax), lerp(c, d, ax), ay);
            }
            // Compares the texture's own alpha, before tinting. A limit of 0.5 is 127.5 here, so
            // 127 is dropped and 128 kept. Dropped pixels write neither stencil nor depth.
            if (discardBelow && static_cast<float>(texel >> 24) <= alphaLimit) continue;
            if (alphaOnly) {
                // The texture supplies coverage only: colour comes from the vertex, and the two
                // alphas are multiplied.
                src = (vertex & 0xffffff) | (static_cast<std::uint32_t>(div255(static_cast<int>(texel >> 24) *
                                                                                 static_cast<int>(vertex >> 24)))
                                             << 24);
            } else if (tinted) {
                int m[4];
                for (int k = 0; k < 4; ++k) m[k] = div255(channel(texel, k) * s.color[k]);
                src = pack(m);
            } else {
                src = texel;
            }
        }
        // The stencil is written whatever the enclosing clipping allows: its test never passes and every fragment
        // takes the fail operation.
        if (stencilWrite) {
            if (stencil) {
                // Changes a single bit and leaves the others in the byte as they were.
                stencil[i] = stencilValue ? static_cast<std::uint8_t>(stencil[i] | stencilBit)
                                          : static_cast<std::uint8_t>(stencil[i] & ~stencilBit);
            }
            continue;
        }
        if (depthWrite) depthBuffer[i] = depth;
        ++blended;
        std::uint8_t* out = color + static_cast<std::size_t>(i) * 4;
        store(out, blend<B>(blendFunc, src, load(out)));
    }
    return blended;
}

using SpanFill = std::int64_t (*)(const Span&, int, int, int, float, float);

// The mode is picked once per quad, so the pixel loop does not have to branch on it.
template <Sampling S>
SpanFill fillFor(Blend b) {
    switch (b) {
        case Blend::Premultiplied: return fillSpan<S, Blend::Premultiplied>;
        case Blend::Straight: return fillSpan<S, Blend::Straight>;
        case Blend::Additive: return fillSpan<S, Blend::Additive>;
        case Blend::Replace: return fillSpan<S, Blend::Replace>;
        case Blend::Other: break;
    }
    return fillSpan<S, Blend::Other>;
}

// Pixel index range [first, last) of a row where 0 <= start + step * i < limit.
void coveredRange(float start, float step, float limit, int count, int* first, int* last) {
    if (step == 0.f) {
        if (!(start >= 0.f && start < limit)) *first = *last = 0;
        return;
    }
    float lo, hi;
    if (step > 0.f) {
        // With start = -1.5, step = 1 and limit = 4, lo is 2 and hi is 6: pixel 2 lies at 0.5 and
        // pixel 5 at 3.5.
        lo = std::ceil(-start / step);
        hi = std::ceil((limit - start) / step);
    } else {
        // A falling value must drop strictly below the limit, hence floor plus one. With start =
        // 3.5, step = -1 and limit = 3 the range is 1 to 4, covering 2.5 down to 0.5.
        lo = std::floor((limit - start) / step) + 1.f;
        hi = std::floor(-start / step) + 1.f;
    }
    lo = std::max(lo, 0.f);
    hi = std::min(hi, static_cast<float>(count));
    *first = std::max(*first, static_cast<int>(lo));
    *last = std::min(*last, static_cast<int>(hi));
}

}  // namespace

std::uint8_t toColorByte(float v) {
    // Written as a negation so that a value that is not a number also gives 0.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<std::uint8_t>(v * 255.f + 0.5f);
}

// Returns the number of pixels blended into the canvas; quads that only write the stencil
// therefore return 0.
std::int64_t rasterizeQuad(const Canvas& canvas, const Quad& quad, const FragmentState& state) {
    const AffineTransform& m = quad.toCanvas;
    const Vec2 corners[4] = {m.apply(Vec2(0.f, 0.f)), m.apply(Vec2(quad.width, 0.f)), m.apply(Vec2(0.f, quad.height)),
                             m.apply(Vec2(quad.width, quad.height))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // Broken transforms (infinite or not a number) draw nothing; nor do flat ones (a line covers no pixel centre),
    // which have no inverse.
    const float det = m.a * m.d - m.b * m.c;
    if (!(minX < maxX) || !(minY < maxY) || !std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
        !std::isfinite(maxY) || !(std::fabs(det) > 0.f) || !std::isfinite(det)) {
        return 0;
    }
    // Bounds kept within the canvas before they become integers.
    const float w = static_cast<float>(canvas.width), h = static_cast<float>(canvas.height);
    auto within = [](float v, float limit) { return std::min(std::max(v, -1.f), limit + 1.f); };
    // These bounds alone can reach one pixel past the canvas, so the scissor rectangle must lie
    // inside it.
    const int x0 = std::max(state.scissorX0, static_cast<int>(std::floor(within(minX, w))));
    const int x1 = std::min(state.scissorX1, static_cast<int>(std::ceil(within(maxX, w))));
    const int y0 = std::max(state.scissorY0, static_cast<int>(std::floor(within(minY, h))));
    const int y1 = std::min(state.scissorY1, static_cast<int>(std::ceil(within(maxY, h))));
    if (x0 >= x1 || y0 >= y1) return 0;

    Span s;
    s.canvas = &canvas;
    s.quad = &quad;
    s.state = &state;
    const Texture2D* texture = quad.texture;
    // Without a texture, or with one that holds no pixels, the quad is filled with its vertex
    // colour.
    s.texels = texture && !texture->getPixels().empty() ? texture->getPixels().data() : nullptr;
    s.tw = texture ? texture->getPixelsWide() : 0;
    s.th = texture ? texture->getPixelsHigh() : 0;
    for (int c = 0; c < 4; ++c) s.color[c] = toColorByte(quad.color[c]);
    s.alphaLimit255 = state.alphaLimit * 255.f;

    const AffineTransform inv = m.invert();
    // One pixel to the right moves (inv.a, inv.b) within the quad, then through the quad's texel
    // rates. Drawn at double size with one texel per unit, inv.a is 0.5 and so is duX.
    s.duX = inv.a * quad.texPerX.x + inv.b * quad.texPerY.x;
    s.dvX = inv.a * quad.texPerX.y + inv.b * quad.texPerY.y;
    const float duY = inv.c * quad.texPerX.x + inv.d * quad.texPerY.x;
    const float dvY = inv.c * quad.texPerX.y + inv.d * quad.texPerY.y;
    // Steps or origins beyond the fixed-point range come only from quads far smaller than a pixel.
    constexpr float kTexelLimit = 16384.f;
    const float steps[4] = {s.duX, s.dvX, duY, dvY};
    for (float step : steps) {
        if (!(std::fabs(step) < kTexelLimit)) return 0;
    }
    if (!(std::fabs(quad.texOrigin.x) < kTexelLimit) || !(std::fabs(quad.texOrigin.y) < kTexelLimit)) return 0;
    // Absolute values let mirrored quads qualify; a quarter turn does not, as its duX is near 0.
    const bool unitStep = std::fabs(std::fabs(s.duX) - 1.f) < 1e-4f && std::fabs(s.dvX) < 1e-4f &&
                          std::fabs(duY) < 1e-4f && std::fabs(std::fabs(dvY) - 1.f) < 1e-4f;
    const Blend b = blendOf(quad.blend);
    const SpanFill none = fillFor<Sampling::None>(b);
    const SpanFill nearest = fillFor<Sampling::Nearest>(b);
    const SpanFill bilinear = fillFor<Sampling::Bilinear>(b);

    std::int64_t blended = 0;
    const int count = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        // Pixels are sampled at their centres, so pixel 0 is tested at 0.5.
        const float cy = static_cast<float>(y) + 0.5f;
        const float cx = static_cast<float>(x0) + 0.5f;
        const float qx = inv.a * cx + inv.c * cy + inv.tx;
        const float qy = inv.b * cx + inv.d * cy + inv.ty;
        int first = 0, last = count;
        coveredRange(qx, inv.a, quad.width, count, &first, &last);
        coveredRange(qy, inv.b, quad.height, count, &first, &last);
        if (first >= last) continue;
        if (!s.texels) {
            blended += none(s, y, x0 + first, last - first, 0.f, 0.f);
            continue;
        }
        // Moves from the left end of the bounds to the first covered pixel before the texel
        // position is worked out.
        const float qxf = qx + inv.a * static_cast<float>(first), qyf = qy + inv.b * static_cast<float>(first);
        const float u = quad.texOrigin.x + qxf * quad.texPerX.x + qyf * quad.texPerY.x;
        const float v = quad.texOrigin.y + qxf * quad.texPerX.y + qyf * quad.texPerY.y;
        if (!(std::fabs(u) < kTexelLimit) || !(std::fabs(v) < kTexelLimit)) continue;
        // Pixel centres on texel centres: the nearest texel is what filtering would give.
        const bool centred = unitStep && std::fabs(u - std::floor(u) - 0.5f) < 1e-3f &&
                             std::fabs(v - std::floor(v) - 0.5f) < 1e-3f;
        // Chosen per row. At u = 3.5 the nearest texel is exact and cheaper; at u = 3.25 two
        // texels mix and filtering is needed.
        blended += (centred ? nearest : bilinear)(s, y, x0 + first, last - first, u, v);
    }
    return blended;
}

}  // namespace engine
