#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text set in a font, rendered into the label's texture with FreeType
// glyphs; the content size is the one the text takes, from the font's real
// glyph metrics (a font
// file of the package, a full path or a family; a missing font falls back
// to the closest installed one). '\n' breaks a line; with a width given, the
// text also wraps at spaces and between characters of scripts written
// without spaces. The size is then (width, height of the lines), or the
// dimensions when both are given. Anchored at its centre.
class LabelTTF : public Sprite {
public:
    ENGINE_CREATE_FUNC(LabelTTF)
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment = TextHAlignment::CENTER,
                            TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return _fontName; }
    // The font file the name stands for here (after any fallback).
    std::string getFontFile() const;
    // Pixels per em; not positive gives an empty size.
    void setFontSize(float fontSize);
    float getFontSize() const { return _fontSize; }
    // Zero sides are taken from the text.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return _dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    // The lines as set (after wrapping).
    const std::vector<std::string>& getLines() const { return _lines; }

    // Colour of the glyphs (white at start); the node colour tints on top.
    // The stroke is drawn as an outline of its size; the shadow is kept only.
    void setFontFillColor(const Color3B& color, bool mustUpdateTexture = true);
    const Color3B& getFontFillColor() const { return _fillColor; }
    void enableStroke(const Color3B& color, float size, bool mustUpdateTexture = true);
    void disableStroke(bool mustUpdateTexture = true);
    bool isStrokeEnabled() const { return _strokeEnabled; }
    const Color3B& getStrokeColor() const { return _strokeColor; }
    float getStrokeSize() const { return _strokeSize; }
    void enableShadow(const Size& offset, float opacity, float blur, bool mustUpdateTexture = true);
    void disableShadow(bool mustUpdateTexture = true);
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Size& getShadowOffset() const { return _shadowOffset; }

private:
    LabelTTF() = default;
    // Sets the lines, the size and the texture of the text.
    void updateLayout();
    // Has the lines drawn into the texture, with the alignments and the colours
    // as they are now, when its texels are first read.
    void renderText();
    std::vector<std::string> wrap(const std::string& paragraph, float width) const;

    std::string _text;
    std::string _fontName;
    float _fontSize = 0.f;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::CENTER;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    std::vector<std::string> _lines;
    Color3B _fillColor;
    bool _strokeEnabled = false;
    Color3B _strokeColor;
    float _strokeSize = 0.f;
    bool _shadowEnabled = false;
    Size _shadowOffset;
    float _shadowOpacity = 0.f;
    float _shadowBlur = 0.f;
    bool _initialised = false;
};

}  // namespace engine
