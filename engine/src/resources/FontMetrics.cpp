/*
 * Measures and rasterises lines of UTF-8 text with FreeType, asking fontconfig for a font file
 * when a name does not lead to one directly. A font name resolves to a path, the path to a loaded
 * face, and each character to a glyph in that face or in an installed fallback. Measuring and
 * drawing go through the same layout pass, layLine, so they agree on widths. The single instance
 * caches faces, resolved names, fallbacks, advances and rendered glyphs until it is destroyed, and
 * failed lookups are remembered as well.
 */
#include "engine/resources/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

namespace {

const char* kTag = "FontMetrics";
// Generic fontconfig alias that resolve tries last, when neither the named file nor its family
// gives a usable face.
const char* kFallbackFamily = "sans-serif";

// Returns the owning pointer by reference, so getInstance can fill the slot and destroyInstance
// can empty it.
std::unique_ptr<FontMetrics>& instanceSlot() {
    static std::unique_ptr<FontMetrics> instance;
    return instance;
}

// Invalid sequences become U+FFFD, one per bad byte.
std::vector<char32_t> decodeUtf8(const std::string& text, std::size_t begin, std::size_t end) {
    std::vector<char32_t> codepoints;
    // Each step consumes at least one byte per code point, so the byte count is an upper bound.
    codepoints.reserve(end - begin);
    std::size_t i = begin;
    while (i < end) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xE3 >> 4 is 0xE, so three
        // bytes. A byte that cannot start a sequence, such as a stray 0x80, gets 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        // Checking the length against the end first keeps the loop below from reading continuation
        // bytes beyond the requested range.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= end;
        for (int k = 1; valid && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
            value = (value << 6) | (next & 0x3F);
        }
        // Smallest value each length may encode, indexed by length. It rejects overlong forms: C0
        // 80 decodes to 0, below the 0x80 that two bytes require.
        static const char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            codepoints.push_back(0xFFFD);
            // Skipping a single byte lets decoding resume inside the bad sequence: E3 41 gives
            // U+FFFD and then 'A', so the letter is not swallowed.
            ++i;
            continue;
        }
        codepoints.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return codepoints;
}

// Kana, CJK punctuation and ideographs, and full-width forms: a face for them
// is asked for in Japanese, so shared ideographs take Japanese shapes where
// faces for other CJK languages are installed too.
bool isJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// East Asian wide characters, measured one em wide when no font has them.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Turns a file-like name into a family name for fontconfig: "fonts/Foo.ttf" becomes "Foo". Only
// the listed extensions are cut, so "Foo.Bar" stays whole, and a name that is just ".ttf" is not
// reduced to nothing.
std::string familyOf(const std::string& font) {
    std::string name = font;
    std::string::size_type slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    std::string::size_type dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) {
        std::string extension = name.substr(dot);
        if (extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".TTF" ||
            extension == ".OTF") {
            name = name.substr(0, dot);
        }
    }
    return name;
}

// A rendered glyph as FreeType gave it; `usable` is false when it could not be
// rendered as 8-bit coverage.
struct GlyphPicture {
    bool usable = false;
    // Pixel offsets from the pen to the bitmap's left column and, upwards, from the baseline to
    // its top row.
    int left = 0;
    int top = 0;
    unsigned width = 0;
    unsigned rows = 0;
    std::vector<unsigned char> pixels;  // rows × width, tightly packed
};

// A FreeType face together with the caches that hold good for that face alone. Impl owns these
// objects and closes the face before deleting them.
struct LoadedFace {
    FT_Face face = nullptr;
    std::string path;
    // Advances in font units by glyph index.
    std::unordered_map<FT_UInt, FT_Fixed> advances;
    // Rendering runs the font's hinting program, far dearer than copying the
    // result: labels share their glyphs, keyed by size (26.6) and glyph index.
    std::unordered_map<uint64_t, GlyphPicture> pictures;

    // A glyph that fails to load is stored as unusable, so it is not tried again. The returned
    // reference survives later insertions, because unordered_map does not move its elements when
    // it rehashes.
    const GlyphPicture& pictureOf(FT_UInt glyph, FT_F26Dot6 charSize) {
        // The size fills the upper 32 bits and the glyph index the lower ones; a 12 pixel font is
        // stored under size 768, which is 12 * 64.
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(charSize)) << 32) | glyph;
        auto found = pictures.find(key);
        if (found != pictures.end()) return found->second;
        GlyphPicture picture;
        // At 72 dpi a point equals a pixel, so the size is the em height in 64ths of a pixel.
        // Loading overwrites the face's one glyph slot, which is why the bitmap is copied out
        // here.
        if (FT_Set_Char_Size(face, 0, charSize, 72, 72) == 0 && FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            // Other pixel modes pack bits or hold colour, and the copy below would misread them as
            // one coverage byte per pixel.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.num_grays == 256) {
                picture.usable = true;
                picture.left = slot->bitmap_left;
                picture.top = slot->bitmap_top;
                picture.width = bitmap.width;
                picture.rows = bitmap.rows;
                picture.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
                for (unsigned row = 0; row < bitmap.rows; ++row) {
                    // The pitch is signed and can exceed the width because of padding, so rows are
                    // located by pitch but stored by width.
                    const unsigned char* in = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
                    std::copy(in, in + bitmap.width, picture.pixels.data() + static_cast<std::size_t>(row) * bitmap.width);
                }
            }
        }
        return pictures.emplace(key, std::move(picture)).first->second;
    }

    // Unscaled advances do not depend on the size, so one entry per glyph serves every font size.
    // A failed query counts as 0 and is cached too.
    FT_Fixed advanceOf(FT_UInt glyph) {
        auto found = advances.find(glyph);
        if (found != advances.end()) return found->second;
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
        advances.emplace(glyph, advance);
        return advance;
    }
    // With 2048 units per em, 1024 units at size 20 give 10 pixels. faceAt refuses faces whose
    // units_per_EM is not positive, so the divisor is never zero.
    double unitsToPixels(double units, float size) const { return units * size / face->units_per_EM; }
};

}  // namespace

// Holds the library handles and the faces. fallbackByChar points at objects owned by facesByPath,
// so only the latter may free them, and no entry may be dropped while the other map still refers
// to it.
struct FontMetrics::Impl {
    FT_Library library = nullptr;
    FcConfig* fontconfig = nullptr;
    std::unordered_map<std::string, LoadedFace*> facesByPath;   // null: file not usable
    std::unordered_map<std::string, std::string> pathsByFont;   // resolved names
    std::unordered_map<char32_t, LoadedFace*> fallbackByChar;   // null: no font has it

    // Faces must be closed before the library: FT_Done_FreeType destroys those still open, and
    // closing them afterwards would use freed memory.
    ~Impl() {
        for (auto& entry : facesByPath) {
            if (entry.second) {
                FT_Done_Face(entry.second->face);
                delete entry.second;
            }
        }
        if (library) FT_Done_FreeType(library);
        if (fontconfig) FcConfigDestroy(fontconfig);
    }

    // Opens the first face in the file once per path and remembers a failure as null. An empty
    // path, which is how match reports no result, returns null without a cache entry.
    LoadedFace* faceAt(const std::string& path) {
        if (path.empty() || !library) return nullptr;
        auto found = facesByPath.find(path);
        if (found != facesByPath.end()) return found->second;
        LoadedFace* loaded = nullptr;
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
            // Layout works in font units, which bitmap-only faces do not provide.
            if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) {
                loaded = new LoadedFace();
                loaded->face = face;
                loaded->path = path;
            } else {
                FT_Done_Face(face);
            }
        }
        facesByPath.emplace(path, loaded);
        return loaded;
    }

    // The file fontconfig picks for a pattern, or empty.
    std::string match(FcPattern* pattern, char32_t requiredChar) {
        if (!fontconfig) return std::string();
        // Both substitutions must come before FcFontMatch: they expand aliases such as sans-serif
        // and fill in the properties the matcher compares.
        FcConfigSubstitute(fontconfig, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* matched = FcFontMatch(fontconfig, pattern, &result);
        std::string path;
        if (matched) {
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            // fontconfig returns the closest font even if it lacks the character, so its charset
            // has to be checked. A requiredChar of 0 means a plain family lookup and skips this.
            bool hasChar = requiredChar == 0 ||
                           (FcPatternGetCharSet(matched, FC_CHARSET, 0, &charset) == FcResultMatch &&
                            FcCharSetHasChar(charset, requiredChar));
            // The file string belongs to the matched pattern, so it is copied before the pattern
            // is destroyed.
            if (hasChar && FcPatternGetString(matched, FC_FILE, 0, &file) == FcResultMatch && file) {
                path = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(matched);
        }
        return path;
    }

    std::string matchFamily(const std::string& family) {
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return std::string();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        std::string path = match(pattern, 0);
        FcPatternDestroy(pattern);
        return path;
    }

    // Tries the name as a file, then as a family, then the generic fallback, and accepts a path
    // only if its face loads. The outcome is cached even when empty, so a missing font is searched
    // for and logged once per name.
    std::string resolve(const std::string& font) {
        auto known = pathsByFont.find(font);
        if (known != pathsByFont.end()) return known->second;

        std::string path;
        if (!font.empty()) {
            std::string file = FileUtils::getInstance()->fullPathForFilename(font);
            if (faceAt(file)) path = file;
        }
        if (path.empty() && !font.empty()) {
            std::string matched = matchFamily(familyOf(font));
            if (faceAt(matched)) path = matched;
        }
        if (path.empty()) {
            std::string matched = matchFamily(kFallbackFamily);
            if (faceAt(matched)) path = matched;
        }
        if (path.empty()) platformLog(LOG_WARN, kTag, "no font available for %s", font.c_str());
        pathsByFont.emplace(font, path);
        return path;
    }

    // The result is cached by character alone, so every primary font and size shares the same
    // fallback. Null is cached as well, which spares a fontconfig search for each repeat of an
    // unsupported character.
    LoadedFace* fallbackFor(char32_t c) {
        auto found = fallbackByChar.find(c);
        if (found != fallbackByChar.end()) return found->second;
        LoadedFace* face = nullptr;
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* charset = FcCharSetCreate();
        if (pattern && charset && FcCharSetAddChar(charset, c)) {
            FcPatternAddCharSet(pattern, FC_CHARSET, charset);
            if (isJapanese(c)) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
            face = faceAt(match(pattern, c));
            // fontconfig's charset and the character map FreeType selected can disagree; a face
            // that would only give glyph 0 is no fallback.
            if (face && FT_Get_Char_Index(face->face, c) == 0) face = nullptr;
        }
        if (charset) FcCharSetDestroy(charset);
        if (pattern) FcPatternDestroy(pattern);
        fallbackByChar.emplace(c, face);
        return face;
    }

    // The face that draws `c` in a label of `primary`, and its glyph: the
    // primary's own, else an installed face that has it; null (glyph 0) when
    // none has it.
    LoadedFace* faceFor(LoadedFace* primary, char32_t c, FT_UInt* glyph) {
        *glyph = FT_Get_Char_Index(primary->face, c);
        // FreeType reserves glyph index 0 for characters the face does not map.
        if (*glyph != 0) return primary;
        LoadedFace* other = fallbackFor(c);
        if (other) *glyph = FT_Get_Char_Index(other->face, c);
        return other;
    }

    // Calls `glyphAt(face, glyph, penX)` for each glyph of the line; returns the line's width.
    template <typename GlyphAt>
    double layLine(LoadedFace* primary, const std::vector<char32_t>& line, float size, GlyphAt glyphAt) {
        double width = 0;
        LoadedFace* previousFace = nullptr;
        FT_UInt previousGlyph = 0;
        for (char32_t c : line) {
            // Dropping the carriage return makes lines ending in CR LF as wide as those ending in
            // LF.
            if (c == '\r') continue;
            FT_UInt glyph = 0;
            LoadedFace* face = faceFor(primary, c, &glyph);
            if (!face) {
                if (isWide(c)) {
                    width += size;
                    // The blank em has no glyph, so forgetting the previous face prevents kerning
                    // across the gap.
                    previousFace = nullptr;
                    continue;
                }
                // The primary's missing-glyph shape.
                face = primary;
            }
            // Glyph indices have meaning only within their own face, so a pair is kerned only when
            // both glyphs share one. The adjustment goes in before glyphAt, so the reported pen
            // position includes it.
            if (face == previousFace && previousGlyph != 0 && FT_HAS_KERNING(face->face)) {
                FT_Vector kerning{0, 0};
                if (FT_Get_Kerning(face->face, previousGlyph, glyph, FT_KERNING_UNSCALED, &kerning) == 0) {
                    width += face->unitsToPixels(static_cast<double>(kerning.x), size);
                }
            }
            glyphAt(face, glyph, width);
            width += face->unitsToPixels(static_cast<double>(face->advanceOf(glyph)), size);
            previousFace = face;
            previousGlyph = glyph;
        }
        return width;
    }

    // Runs the full layout with a callback that ignores the glyphs, leaving just the width.
    double lineWidth(LoadedFace* primary, const std::vector<char32_t>& line, float size) {
        return layLine(primary, line, size, [](LoadedFace*, FT_UInt, double) {});
    }
};

FontMetrics* FontMetrics::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new FontMetrics());
    return slot.get();
}

// Pointers obtained from getInstance dangle after this; the next getInstance call builds a new
// object with empty caches.
void FontMetrics::destroyInstance() { instanceSlot().reset(); }

// Neither failure is fatal. Without FreeType faceAt returns null for each path, so sizes come out
// as zero; without fontconfig only fonts found directly as files can be used.
FontMetrics::FontMetrics() : _impl(new Impl()) {
    if (FT_Init_FreeType(&_impl->library) != 0) {
        _impl->library = nullptr;
        platformLog(LOG_WARN, kTag, "FreeType could not start");
    }
    _impl->fontconfig = FcInitLoadConfigAndFonts();
}

FontMetrics::~FontMetrics() = default;

std::string FontMetrics::resolveFontFile(const std::string& font) { return _impl->resolve(font); }

// Unlike layLine, this does not fall back on the primary's missing-glyph shape: it returns an
// empty string when no face has the character.
std::string FontMetrics::resolveFontFileFor(const std::string& font, char32_t character) {
    LoadedFace* primary = _impl->faceAt(_impl->resolve(font));
    if (!primary) return std::string();
    FT_UInt glyph = 0;
    LoadedFace* face = _impl->faceFor(primary, character, &glyph);
    return face ? face->path : std::string();
}

float FontMetrics::getLineHeight(const std::string& font, float fontSize) {
    // Written as a negation so that NaN is rejected along with zero and negative sizes.
    if (!(fontSize > 0) || !std::isfinite(fontSize)) return 0;
    LoadedFace* face = _impl->faceAt(_impl->resolve(font));
    if (!face) return 0;
    return static_cast<float>(face->unitsToPixels(face->face->height, fontSize));
}

void FontMetrics::drawLines(const std::vector<std::string>& lines, const std::string& font, float fontSize, int width,
                            int height, float alignX, float alignY, std::vector<unsigned char>* coverage) {
    if (!coverage || width <= 0 || height <= 0) return;
    // Cleared before the font is checked, so a bad size or missing font yields a blank image of
    // the requested dimensions.
    coverage->assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (!(fontSize > 0) || !std::isfinite(fontSize)) return;
    LoadedFace* primary = _impl->faceAt(_impl->resolve(font));
    if (!primary) return;
    const double lineHeight = primary->unitsToPixels(primary->face->height, fontSize);
    const double ascender = primary->unitsToPixels(primary->face->ascender, fontSize);
    // alignY shares out the spare height: two lines of 20 in a height of 100 at 0.5 start at 30.
    // Text taller than the image can give a negative top, and the rows outside are clipped below.
    const double top = (height - lineHeight * static_cast<double>(lines.size())) * alignY;
    const FT_F26Dot6 charSize = static_cast<FT_F26Dot6>(std::lround(fontSize * 64.0));
    struct PlacedGlyph {
        LoadedFace* face;
        FT_UInt glyph;
        double penX;
    };
    std::vector<PlacedGlyph> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<char32_t> text = decodeUtf8(lines[i], 0, lines[i].size());
        // One layout pass gives both the pen positions and the width the alignment needs.
        placed.clear();
        const double lineWidth =
            _impl->layLine(primary, text, fontSize,
                           [&](LoadedFace* face, FT_UInt glyph, double penX) { placed.push_back({face, glyph, penX}); });
        const double left = (width - lineWidth) * alignX;
        // Baselines follow the primary font's metrics even for fallback glyphs, so mixed text
        // stays on one line.
        const double baseline = top + lineHeight * static_cast<double>(i) + ascender;
        for (const PlacedGlyph& at : placed) {
            const GlyphPicture& picture = at.face->pictureOf(at.glyph, charSize);
            if (!picture.usable) continue;
            // Cached pictures exist only at whole-pixel positions. Rounding the summed position,
            // not each advance, keeps the error from building up along the line.
            const long originX = std::lround(left + at.penX) + picture.left;
            const long originY = std::lround(baseline) - picture.top;
            for (unsigned row = 0; row < picture.rows; ++row) {
                const long y = originY + static_cast<long>(row);
                if (y < 0 || y >= height) continue;
                const unsigned char* in = picture.pixels.data() + static_cast<std::size_t>(row) * picture.width;
                unsigned char* out = coverage->data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
                for (unsigned column = 0; column < picture.width; ++column) {
                    const long x = originX + static_cast<long>(column);
                    if (x < 0 || x >= width) continue;
                    // Taking the larger value keeps overlapping glyphs from erasing each other or
                    // exceeding 255.
                    out[x] = std::max(out[x], in[column]);
                }
            }
        }
    }
}

Size FontMetrics::measureText(const std::string& utf8Text, const std::string& font, float fontSize) {
    if (utf8Text.empty() || !(fontSize > 0) || !std::isfinite(fontSize)) return Size();
    LoadedFace* face = _impl->faceAt(_impl->resolve(font));
    if (!face) return Size();

    double widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // Each newline starts another line, even at the end: "a\n" counts as two lines, the second
    // with zero width.
    for (;;) {
        std::size_t end = utf8Text.find('\n', start);
        if (end == std::string::npos) end = utf8Text.size();
        widest = std::max(widest, _impl->lineWidth(face, decodeUtf8(utf8Text, start, end), fontSize));
        ++lines;
        if (end == utf8Text.size()) break;
        start = end + 1;
    }
    double height = lines * face->unitsToPixels(face->face->height, fontSize);
    // Rounds up to whole pixels, but the small margin stops floating-point noise from adding one:
    // 40.0000001 gives 40, not 41.
    return Size(static_cast<float>(std::ceil(widest - 1e-6)), static_cast<float>(std::ceil(height - 1e-6)));
}

}  // namespace engine
