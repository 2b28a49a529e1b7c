#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Measures texts as a font label would set them, from the font's real glyph
// advances and kerning (FreeType). A font is named by a file in the package
// ("coralune_original.ttf"), a full path, or a family ("Arial",
// "sans-serif"); what cannot be found is replaced through fontconfig by the
// closest installed family, and characters the font lacks are measured and
// drawn in an installed face that has them (asked for in Japanese for kana
// and ideographs). Loaded faces are kept. Main thread only.
class FontMetrics {
public:
    static FontMetrics* getInstance();
    static void destroyInstance();

    // The font file used for the name; empty when no font is available at all.
    std::string resolveFontFile(const std::string& font);
    // The font file that draws `character` in a text of the font: the font's
    // own when it has the glyph, else the installed face found for it; empty
    // when no font has it (the text then shows a missing-glyph box or, for a
    // wide character, an em of room).
    std::string resolveFontFileFor(const std::string& font, char32_t character);

    // Width of the widest line and height of all lines ('\n' breaks a line),
    // rounded up to whole pixels, for a size in pixels per em. Empty text or
    // a size that is not positive gives (0, 0).
    Size measureText(const std::string& utf8Text, const std::string& font, float fontSize);
    // Distance between two baselines.
    float getLineHeight(const std::string& font, float fontSize);

    // Sets the lines in an 8-bit coverage picture of width × height (rows
    // from the top), glyph by glyph where `measureText` places them: line i
    // has its top at i line heights below the block's top; each line is
    // shifted by `alignX` of the room left beside it (0 left, 0.5 centred,
    // 1 right) and the block by `alignY` of the room below it (0 top).
    void drawLines(const std::vector<std::string>& lines, const std::string& font, float fontSize, int width,
                   int height, float alignX, float alignY, std::vector<unsigned char>* coverage);

    ~FontMetrics();

private:
    FontMetrics();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
