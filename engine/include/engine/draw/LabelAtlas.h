#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/draw/BlendFunc.h"
#include "engine/draw/GLProgram.h"

namespace engine {

class Texture2D;

// A text drawn from a picture of equal glyph cells: cell i shows the
// character whose code is the first character's code + i. Each byte of the
// text takes one cell, so the content size is (cell width × text length,
// cell height). The picture (retained) comes through the texture cache.
class LabelAtlas : public Node, public BlendProtocol, public ShaderProgramProtocol {
public:
    // Null when the picture is missing or a cell side is zero.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                              unsigned itemHeight, unsigned startCharMap);
    // From a property list naming "textureFilename", "itemWidth",
    // "itemHeight" and "firstChar" (a number); null when it cannot be used.
    static LabelAtlas* create(const std::string& text, const std::string& configFile);

    ~LabelAtlas() override;

    virtual bool initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startCharMap);
    virtual bool initWithString(const std::string& text, Texture2D* texture, unsigned itemWidth,
                                unsigned itemHeight, unsigned startCharMap);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    Texture2D* getTexture() const { return _texture; }
    unsigned getItemWidth() const { return _itemWidth; }
    unsigned getItemHeight() const { return _itemHeight; }
    unsigned getMapStartChar() const { return _mapStartChar; }
    // Cells per row and rows of the picture.
    unsigned getItemsPerRow() const;
    unsigned getItemsPerColumn() const;
    // Cells drawn: one per byte of the text.
    unsigned getQuadsToDraw() const { return static_cast<unsigned>(_text.size()); }
    // Bytes of the text that have no cell in the picture.
    unsigned getMissingGlyphCount() const { return _missingGlyphs; }

    // Draws the cells on a canvas; a byte without a cell leaves its place empty.
    void draw() override;

private:
    LabelAtlas() = default;

    std::string _text;
    Texture2D* _texture = nullptr;  // retained
    unsigned _itemWidth = 0;
    unsigned _itemHeight = 0;
    unsigned _mapStartChar = 0;
    unsigned _missingGlyphs = 0;
};

}  // namespace engine
