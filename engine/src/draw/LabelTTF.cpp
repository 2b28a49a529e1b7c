/*
 * Breaks text into lines and shows it as a sprite whose texture holds the painted glyphs. Changes
 * to the text, font or dimensions go through updateLayout, which splits and wraps the lines,
 * measures them and makes a new texture of that size. Changes to alignment, fill or stroke leave
 * the lines alone and go to renderText, which hands the current texture a paint job built from
 * copies of the label's state. No layout happens until initWithString has stored a full set of
 * values.
 */
#include "engine/draw/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "engine/resources/FontMetrics.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {
const char* kDefaultFont = "sans-serif";
constexpr float kDefaultFontSize = 12.f;

// Scripts from here on are written without spaces and may break between
// any two characters.
constexpr unsigned kFirstUnspacedCodePoint = 0x2E80;

// Tells the number of bytes in a UTF-8 character from its lead byte: 0xC3 starts two, 0xE4 three
// and 0xF0 four.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray byte stands alone
}

// The mask keeps the payload bits of the lead byte, and each further byte adds six: E4 B8 AD gives
// 4, then 0x138, then 0x4E2D. The caller must make sure that length bytes exist from at on.
unsigned codePoint(const std::string& text, std::size_t at, std::size_t length) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead;
    unsigned value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return value;
}

// Words, single spaces and single characters of unspaced scripts.
std::vector<std::string> breakOpportunities(const std::string& text) {
    std::vector<std::string> tokens;
    std::string word;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = utf8Length(static_cast<unsigned char>(text[at]));
        // A character cut off by the end of the text takes the bytes that are left, so codePoint
        // doesn't read past the end.
        if (at + length > text.size()) length = text.size() - at;
        const unsigned cp = codePoint(text, at, length);
        const bool space = cp == ' ';
        if (space || cp >= kFirstUnspacedCodePoint) {
            // The pending word goes out before the break token, so the tokens stay in text order
            // and joined together give the text back.
            if (!word.empty()) tokens.push_back(std::move(word));
            // A string that was moved from has no specified value, so it is emptied before the
            // next word.
            word.clear();
            tokens.push_back(text.substr(at, length));
        } else {
            word.append(text, at, length);
        }
        at += length;
    }
    if (!word.empty()) tokens.push_back(std::move(word));
    return tokens;
}

// Each pixel takes the highest coverage within the radius around it.
std::vector<unsigned char> grownCoverage(const std::vector<unsigned char>& coverage, int width, int height, int radius) {
    // Written to a second buffer, as growing in place would spread pixels that have already grown.
    std::vector<unsigned char> grown(coverage.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char best = 0;
            // Full coverage can't be exceeded, so no further rows are scanned once it is found.
            for (int dy = -radius; dy <= radius && best < 255; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= height) continue;
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx;
                    // Keeps the neighbourhood round: at radius 2 the offset (1, 1) counts, as 2 <=
                    // 4, but (2, 1) does not, as 5 > 4.
                    if (sx < 0 || sx >= width || dx * dx + dy * dy > radius * radius) continue;
                    best = std::max(best, coverage[static_cast<std::size_t>(sy) * width + sx]);
                }
            }
            grown[static_cast<std::size_t>(y) * width + x] = best;
        }
    }
    return grown;
}

std::string trimTrailingSpaces(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}
}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::CENTER, TextVAlignment::TOP);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    LabelTTF* label = new (std::nothrow) LabelTTF();
    if (label && label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelTTF::init() {
    return initWithString("", kDefaultFont, kDefaultFontSize, Size(), TextHAlignment::CENTER, TextVAlignment::TOP);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    _text = text;
    _fontName = fontName;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    // Must come before updateLayout, which returns at once while this is false. A setter called
    // earlier therefore just stores its value.
    _initialised = true;
    updateLayout();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    // An equal text returns early, as a layout measures everything again and makes a new texture.
    if (text == _text) return;
    _text = text;
    updateLayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == _fontName) return;
    _fontName = fontName;
    updateLayout();
}

std::string LabelTTF::getFontFile() const { return FontMetrics::getInstance()->resolveFontFile(_fontName); }

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == _fontSize) return;
    _fontSize = fontSize;
    updateLayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    updateLayout();
}

// Alignment moves the glyphs inside the texture without changing the lines or the size, so
// painting again is enough.
void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == _hAlignment) return;
    _hAlignment = alignment;
    renderText();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == _vAlignment) return;
    _vAlignment = alignment;
    renderText();
}

// With mustUpdateTexture false the colour is just stored and shows at the next paint, so several
// style changes can share one.
void LabelTTF::setFontFillColor(const Color3B& color, bool mustUpdateTexture) {
    if (color == _fillColor) return;
    _fillColor = color;
    if (mustUpdateTexture) renderText();
}

void LabelTTF::enableStroke(const Color3B& color, float size, bool mustUpdateTexture) {
    _strokeEnabled = true;
    _strokeColor = color;
    _strokeSize = size;
    if (mustUpdateTexture) renderText();
}

void LabelTTF::disableStroke(bool mustUpdateTexture) {
    _strokeEnabled = false;
    if (mustUpdateTexture) renderText();
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur, bool) {
    _shadowEnabled = true;
    _shadowOffset = offset;
    _shadowOpacity = opacity;
    _shadowBlur = blur;
}

void LabelTTF::disableShadow(bool) { _shadowEnabled = false; }

// Adds tokens to a line until the next one would make it wider than width, measuring the whole
// candidate line instead of adding up token widths. An empty paragraph gives one empty line, which
// keeps blank lines in the text.
std::vector<std::string> LabelTTF::wrap(const std::string& paragraph, float width) const {
    FontMetrics* metrics = FontMetrics::getInstance();
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& token : breakOpportunities(paragraph)) {
        // Spaces at the start of a line are dropped, including those that lead the paragraph.
        if (line.empty() && token == " ") continue;
        std::string candidate = line + token;
        // The first token of a line is taken without measuring. A word wider than the label thus
        // still gets onto a line, and no empty line is pushed before it.
        if (!line.empty() && metrics->measureText(candidate, _fontName, _fontSize).width > width) {
            // The line may end in the space that followed its last word, which must not count
            // towards its width.
            lines.push_back(trimTrailingSpaces(std::move(line)));
            // A space that no longer fits becomes the break itself and isn't carried over to the
            // next line.
            line = token == " " ? std::string() : token;
        } else {
            line = std::move(candidate);
        }
    }
    lines.push_back(trimTrailingSpaces(std::move(line)));
    return lines;
}

void LabelTTF::updateLayout() {
    if (!_initialised) return;
    _lines.clear();
    const bool wraps = _dimensions.width > 0.f && _fontSize > 0.f;
    std::size_t start = 0;
    // Runs once more than there are newlines, so a text of "a" and a newline gives two lines, and
    // an empty text gives one empty line.
    while (true) {
        const std::size_t end = _text.find('\n', start);
        const std::string paragraph = _text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wraps) {
            for (std::string& line : wrap(paragraph, _dimensions.width)) _lines.push_back(std::move(line));
        } else {
            _lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }

    // The lines are joined again for measuring, since the size depends on where they broke. A
    // dimension above zero then replaces the measured side, width and height independently.
    std::string set;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (i) set += '\n';
        set += _lines[i];
    }
    Size size = FontMetrics::getInstance()->measureText(set, _fontName, _fontSize);
    if (_dimensions.width > 0.f) size.width = _dimensions.width;
    if (_dimensions.height > 0.f) size.height = _dimensions.height;

    // The text is rendered into a texture of that size.
    auto* texture = new Texture2D();
    // Rounded up so that a fraction of a pixel at the edge still has room: a width of 80.2 makes a
    // texture 81 wide, while the texture rect below keeps 80.2.
    if (texture->initWithSize(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)),
                              PixelFormat::RGBA8888)) {
        Sprite::setTexture(texture);
    } else {
        // With no texture set, renderText below returns at once.
        Sprite::setTexture(nullptr);
    }
    // Balances the new above; from here on the texture lives by the references that others hold.
    texture->release();
    setTextureRect(Rect(0.f, 0.f, size.width, size.height));
    renderText();
}

void LabelTTF::renderText() {
    if (!_texture) return;
    // What the paint needs is copied into it: it may run after the label has
    // changed again or is gone (the texture can outlive it).
    struct Paint {
        std::vector<std::string> lines;
        std::string fontName;
        float fontSize;
        int width, height;
        float alignX, alignY;
        Color3B fill, stroke;
        int radius;
    };
    // Width and height come from the texture, since the coverage has to match its pixels one to
    // one. Alignments become factors: 0 for left or top, 0.5 for the centre, 1 for right or
    // bottom. The stroke is capped at 16, which bounds the work in grownCoverage, and rounded: 2.5
    // gives a radius of 3 and 0.4 gives none.
    Paint paint{_lines, _fontName, _fontSize, _texture->getPixelsWide(), _texture->getPixelsHigh(),
                _hAlignment == TextHAlignment::LEFT ? 0.f : _hAlignment == TextHAlignment::CENTER ? 0.5f : 1.f,
                _vAlignment == TextVAlignment::TOP ? 0.f : _vAlignment == TextVAlignment::CENTER ? 0.5f : 1.f,
                _fillColor, _strokeColor,
                // The outline: the glyphs grown by the stroke size, under them.
                _strokeEnabled && _strokeSize > 0.f ? static_cast<int>(std::lround(std::min(_strokeSize, 16.f))) : 0};
    _texture->paintOnFirstRead([paint = std::move(paint)](std::vector<std::uint8_t>& pixels) {
        // One coverage byte stands for one RGBA pixel. If the sizes disagree the paint stops
        // before it writes, as the loop indexes both buffers by the same i.
        std::vector<unsigned char> coverage;
        FontMetrics::getInstance()->drawLines(paint.lines, paint.fontName, paint.fontSize, paint.width, paint.height,
                                              paint.alignX, paint.alignY, &coverage);
        std::vector<unsigned char> outline;
        if (paint.radius > 0) outline = grownCoverage(coverage, paint.width, paint.height, paint.radius);
        // Glyphs in the fill colour over the outline, premultiplied as pictures are.
        if (coverage.size() * 4 != pixels.size()) return;
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            const unsigned a = coverage[i];
            // The outline takes just the share that the glyph leaves free, so a + o can't pass
            // 255: coverage 100 over a full outline gives o = 155 and an alpha of 255.
            const unsigned o = outline.empty() ? 0 : outline[i] * (255 - a) / 255;
            // Weighting both colours by their shares premultiplies them: a fill red of 255 at
            // coverage 100 without a stroke is stored as 100.
            pixels[i * 4] = static_cast<std::uint8_t>((paint.fill.r * a + paint.stroke.r * o) / 255);
            pixels[i * 4 + 1] = static_cast<std::uint8_t>((paint.fill.g * a + paint.stroke.g * o) / 255);
            pixels[i * 4 + 2] = static_cast<std::uint8_t>((paint.fill.b * a + paint.stroke.b * o) / 255);
            pixels[i * 4 + 3] = static_cast<std::uint8_t>(a + o);
        }
    });
    // Tells whoever draws the texture that its colours are already multiplied by alpha, as the
    // paint above stores them.
    _texture->setPremultipliedAlpha(true);
}

}  // namespace engine
