#include "Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Texture2D.h"

namespace engine {

namespace {

enum class Sampling { None, Nearest, Bilinear };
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

struct Span {
    const Canvas* canvas;
    const Quad* quad;
    const FragmentState* state;
    const std::uint8_t* texels;
    int tw, th;
    int color[4];  // the vertex colour, 0–255
    float alphaLimit255;
    float duX, dvX;
};

inline const std::uint8_t* texelAt(const std::uint8_t* texels, int tw, int th, int x, int y) {
    x = x < 0 ? 0 : (x >= tw ? tw - 1 : x);
    y = y < 0 ? 0 : (y >= th ? th - 1 : y);
    return texels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)) * 4;
}

// Fixed point with 16 fraction bits; texel coordinates stay far below 2^15.
constexpr float kFixedOne = 65536.f;
inline int toFixed(float v) { return static_cast<int>(std::lround(v * kFixedOne)); }
// Floor of a fixed-point value, right for negatives too.
inline int fixedFloor(int v) { return v >> 16; }

template <Blend B>
inline void blend(const BlendFunc& f, const int src[4], std::uint8_t* out) {
    const int sa = src[3];
    switch (B) {
        case Blend::Premultiplied:
            if (sa == 255) {
                for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(src[c]);
            } else {
                for (int c = 0; c < 4; ++c) {
                    out[c] = static_cast<std::uint8_t>(clampByte(src[c] + div255(out[c] * (255 - sa))));
                }
            }
            return;
        case Blend::Straight:
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(div255(src[c] * sa + out[c] * (255 - sa)));
            return;
        case Blend::Additive:
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(clampByte(div255(src[c] * sa) + out[c]));
            return;
        case Blend::Replace:
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(src[c]);
            return;
        case Blend::Other: {
            constexpr float k = 1.f / 255.f;
            const float sf[4] = {src[0] * k, src[1] * k, src[2] * k, src[3] * k};
            const float df[4] = {out[0] * k, out[1] * k, out[2] * k, out[3] * k};
            for (int c = 0; c < 4; ++c) {
                out[c] = toColorByte(sf[c] * factor(f.src, c, sf, df) + df[c] * factor(f.dst, c, sf, df));
            }
            return;
        }
    }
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
    float* const depthBuffer = canvas.depth ? canvas.depth + row : nullptr;
    std::uint8_t* const stencil = canvas.stencil ? canvas.stencil + row : nullptr;
    const std::uint8_t* const texels = s.texels;
    const int tw = s.tw, th = s.th;
    const int vc0 = s.color[0], vc1 = s.color[1], vc2 = s.color[2], vc3 = s.color[3];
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
    int fu = 0, fv = 0, dfu = 0, dfv = 0;
    bool inside = false;
    if (S == Sampling::Nearest) {
        nu = static_cast<int>(std::floor(u));
        nv = static_cast<int>(std::floor(v));
        stepU = s.duX > 0.f ? 1 : -1;
        const int lastU = nu + stepU * (count - 1);
        inside = nv >= 0 && nv < th && std::min(nu, lastU) >= 0 && std::max(nu, lastU) < tw;
    } else if (S == Sampling::Bilinear) {
        fu = toFixed(u - 0.5f);
        fv = toFixed(v - 0.5f);
        dfu = toFixed(s.duX);
        dfv = toFixed(s.dvX);
    }
    const std::uint8_t* rowTexels =
        S == Sampling::Nearest && inside ? texels + (static_cast<std::size_t>(nv) * tw + nu) * 4 : nullptr;

    std::int64_t blended = 0;
    for (int i = 0; i < count; ++i) {
        int src[4];
        if (S == Sampling::None) {
            src[0] = vc0, src[1] = vc1, src[2] = vc2, src[3] = vc3;
        } else {
            int t0, t1, t2, t3;
            if (S == Sampling::Nearest) {
                const std::uint8_t* texel = inside ? rowTexels : texelAt(texels, tw, th, nu, nv);
                t0 = texel[0], t1 = texel[1], t2 = texel[2], t3 = texel[3];
                rowTexels += stepU * 4;
                nu += stepU;
            } else {
                const int x0 = fixedFloor(fu), y0 = fixedFloor(fv);
                const int ax = (fu >> 8) & 0xff, ay = (fv >> 8) & 0xff;
                fu += dfu;
                fv += dfv;
                const std::uint8_t* a;
                const std::uint8_t* b;
                const std::uint8_t* c;
                const std::uint8_t* d;
                if (x0 >= 0 && y0 >= 0 && x0 + 1 < tw && y0 + 1 < th) {
                    a = texels + (static_cast<std::size_t>(y0) * tw + x0) * 4;
                    b = a + 4;
                    c = a + static_cast<std::size_t>(tw) * 4;
                    d = c + 4;
                } else {
                    a = texelAt(texels, tw, th, x0, y0);
                    b = texelAt(texels, tw, th, x0 + 1, y0);
                    c = texelAt(texels, tw, th, x0, y0 + 1);
                    d = texelAt(texels, tw, th, x0 + 1, y0 + 1);
                }
                int t[4];
                for (int k = 0; k < 4; ++k) {
                    const int top = a[k] * 256 + (b[k] - a[k]) * ax;
                    const int bottom = c[k] * 256 + (d[k] - c[k]) * ax;
                    t[k] = (top * 256 + (bottom - top) * ay + 32768) >> 16;
                }
                t0 = t[0], t1 = t[1], t2 = t[2], t3 = t[3];
            }
            if (discardBelow && static_cast<float>(t3) <= alphaLimit) continue;
            if (alphaOnly) {
                src[0] = vc0, src[1] = vc1, src[2] = vc2, src[3] = div255(t3 * vc3);
            } else if ((vc0 & vc1 & vc2 & vc3) == 255) {
                src[0] = t0, src[1] = t1, src[2] = t2, src[3] = t3;
            } else {
                src[0] = div255(t0 * vc0), src[1] = div255(t1 * vc1), src[2] = div255(t2 * vc2);
                src[3] = div255(t3 * vc3);
            }
        }
        // The stencil is written whatever the enclosing clipping allows: its test never passes and every fragment
        // takes the fail operation.
        if (stencilWrite) {
            if (stencil) {
                stencil[i] = stencilValue ? static_cast<std::uint8_t>(stencil[i] | stencilBit)
                                          : static_cast<std::uint8_t>(stencil[i] & ~stencilBit);
            }
            continue;
        }
        if (testMask && (stencil[i] & testMask) != testMask) continue;
        if (depthTest) {
            if (!(depth <= depthBuffer[i])) continue;
            if (depthWrite) depthBuffer[i] = depth;
        }
        ++blended;
        blend<B>(blendFunc, src, color + static_cast<std::size_t>(i) * 4);
    }
    return blended;
}

using SpanFill = std::int64_t (*)(const Span&, int, int, int, float, float);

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

}  // namespace

std::uint8_t toColorByte(float v) {
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<std::uint8_t>(v * 255.f + 0.5f);
}

std::int64_t rasterizeQuad(const Canvas& canvas, const Quad& quad, const FragmentState& state) {
    const AffineTransform& m = quad.toCanvas;
    const Vec2 corners[4] = {m.apply(Vec2(0.f, 0.f)), m.apply(Vec2(quad.width, 0.f)), m.apply(Vec2(0.f, quad.height)),
                             m.apply(Vec2(quad.width, quad.height))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (!(minX < maxX) || !(minY < maxY)) return 0;
    const float w = static_cast<float>(canvas.width), h = static_cast<float>(canvas.height);
    const int x0 = std::max(state.scissorX0, static_cast<int>(std::floor(std::max(minX, -1.f))));
    const int x1 = std::min(state.scissorX1, static_cast<int>(std::ceil(std::min(maxX, w + 1.f))));
    const int y0 = std::max(state.scissorY0, static_cast<int>(std::floor(std::max(minY, -1.f))));
    const int y1 = std::min(state.scissorY1, static_cast<int>(std::ceil(std::min(maxY, h + 1.f))));
    if (x0 >= x1 || y0 >= y1) return 0;

    Span s;
    s.canvas = &canvas;
    s.quad = &quad;
    s.state = &state;
    const Texture2D* texture = quad.texture;
    s.texels = texture && !texture->getPixels().empty() ? texture->getPixels().data() : nullptr;
    s.tw = texture ? texture->getPixelsWide() : 0;
    s.th = texture ? texture->getPixelsHigh() : 0;
    for (int c = 0; c < 4; ++c) s.color[c] = toColorByte(quad.color[c]);
    s.alphaLimit255 = state.alphaLimit * 255.f;

    const AffineTransform inv = m.invert();
    s.duX = inv.a * quad.texPerX.x + inv.b * quad.texPerY.x;
    s.dvX = inv.a * quad.texPerX.y + inv.b * quad.texPerY.y;
    const float duY = inv.c * quad.texPerX.x + inv.d * quad.texPerY.x;
    const float dvY = inv.c * quad.texPerX.y + inv.d * quad.texPerY.y;
    const bool unitStep = std::fabs(std::fabs(s.duX) - 1.f) < 1e-4f && std::fabs(s.dvX) < 1e-4f &&
                          std::fabs(duY) < 1e-4f && std::fabs(std::fabs(dvY) - 1.f) < 1e-4f;
    const Blend b = blendOf(quad.blend);
    const SpanFill none = fillFor<Sampling::None>(b);
    const SpanFill nearest = fillFor<Sampling::Nearest>(b);
    const SpanFill bilinear = fillFor<Sampling::Bilinear>(b);

    std::int64_t blended = 0;
    const int count = x1 - x0;
    for (int y = y0; y < y1; ++y) {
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
        const float qxf = qx + inv.a * static_cast<float>(first), qyf = qy + inv.b * static_cast<float>(first);
        const float u = quad.texOrigin.x + qxf * quad.texPerX.x + qyf * quad.texPerY.x;
        const float v = quad.texOrigin.y + qxf * quad.texPerX.y + qyf * quad.texPerY.y;
        // Pixel centres on texel centres: the nearest texel is what filtering would give.
        const bool centred = unitStep && std::fabs(u - std::floor(u) - 0.5f) < 1e-3f &&
                             std::fabs(v - std::floor(v) - 0.5f) < 1e-3f;
        blended += (centred ? nearest : bilinear)(s, y, x0 + first, last - first, u, v);
    }
    return blended;
}

}  // namespace engine
