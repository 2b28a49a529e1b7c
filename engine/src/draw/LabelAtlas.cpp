/*
 * Draws text from a texture cut into a grid of equal cells, where the cell number is the character
 * code minus a start character. The creators end in initWithString, which keeps the texture and
 * cell size that setString and draw use to work out how many cells there are. setString sets the
 * content size and counts the bytes that have no cell, and draw turns the others into textured
 * quads.
 */
#include "engine/draw/LabelAtlas.h"

#include <new>

#include "engine/Log.h"
#include "engine/draw/ShaderCache.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "LabelAtlas";

// Hands out an autoreleased label, or null when allocation or init failed. The delete then also
// gives back a texture the label had already retained.
template <typename Init>
LabelAtlas* makeLabel(LabelAtlas* label, Init init) {
    if (label && init(label)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}
}  // namespace

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                               unsigned itemHeight, unsigned startCharMap) {
    return makeLabel(new (std::nothrow) LabelAtlas(), [&](LabelAtlas* label) {
        return label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    });
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& configFile) {
    PlistValue config;
    if (!readPropertyListFile(configFile, &config) || !config.isDictionary()) {
        platformLog(LOG_WARN, kTag, "no atlas description %s", configFile.c_str());
        return nullptr;
    }
    const PlistValue* picture = config.find("textureFilename");
    const PlistValue* width = config.find("itemWidth");
    const PlistValue* height = config.find("itemHeight");
    const PlistValue* first = config.find("firstChar");
    // Checked while still signed: a negative size cast to unsigned would become a huge one and
    // pass the zero test in initWithString.
    if (!picture || !width || !height || !first || width->asInt() <= 0 || height->asInt() <= 0 ||
        first->asInt() < 0) {
        platformLog(LOG_WARN, kTag, "atlas description %s is incomplete", configFile.c_str());
        return nullptr;
    }
    return create(text, picture->asString(), static_cast<unsigned>(width->asInt()),
                  static_cast<unsigned>(height->asInt()), static_cast<unsigned>(first->asInt()));
}

LabelAtlas::~LabelAtlas() { releaseAndClear(_texture); }

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startCharMap) {
    return initWithString(text, TextureCache::getInstance()->addImage(charMapFile), itemWidth, itemHeight,
                          startCharMap);
}

bool LabelAtlas::initWithString(const std::string& text, Texture2D* texture, unsigned itemWidth,
                                unsigned itemHeight, unsigned startCharMap) {
    if (!texture || itemWidth == 0 || itemHeight == 0 || !Node::init()) return false;
    // Texture and cell size must be in place before setString, which counts the cells from them.
    assignRetained(_texture, texture);
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _mapStartChar = startCharMap;
    setShaderProgram(ShaderCache::getInstance()->programForKey(kShaderPositionTextureColor));
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    const unsigned cells = getItemsPerRow() * getItemsPerColumn();
    _missingGlyphs = 0;
    // Bytes are read as unsigned, so those from 0x80 up don't turn negative. With a start of 48
    // and 10 cells, '7' (55) falls in cell 7 and 'A' (65) counts as missing.
    for (unsigned char c : _text) {
        if (c < _mapStartChar || c - _mapStartChar >= cells) ++_missingGlyphs;
    }
    // Missing glyphs take up width too, matching draw, which leaves a gap for them.
    setContentSize(Size(static_cast<float>(_itemWidth) * static_cast<float>(_text.size()),
                        static_cast<float>(_itemHeight)));
}

void LabelAtlas::draw() {
    if (_shaderProgram) _shaderProgram->use();
    if (!Renderer::isDrawing() || !_texture) return;
    const unsigned perRow = getItemsPerRow();
    const unsigned cells = perRow * getItemsPerColumn();
    const float w = static_cast<float>(_itemWidth), h = static_cast<float>(_itemHeight);
    for (std::size_t i = 0; i < _text.size(); ++i) {
        const unsigned c = static_cast<unsigned char>(_text[i]);
        // With no cells this skips the byte, so the division by perRow below never sees zero.
        if (c < _mapStartChar || c - _mapStartChar >= cells) continue;
        const unsigned cell = c - _mapStartChar;
        // Cells run left to right, then row by row: with 10 per row, cell 13 is column 3 of row 1.
        const Rect rect(static_cast<float>(cell % perRow) * w, static_cast<float>(cell / perRow) * h, w, h);
        Quad quad = textureRectQuad(_texture, rect, false, false, false, Vec2(static_cast<float>(i) * w, 0.f));
        vertexColor(_color, _opacity, _texture->hasPremultipliedAlpha(), quad.color);
        quad.blend = _blendFunc;
        Renderer::applyProgram(_shaderProgram, &quad);
        Renderer::drawQuad(quad);
    }
}

// Counts whole cells: a texture 100 pixels wide with 16 pixel items has 6 per row and 4 pixels
// unused. Gives 0 without a texture or an item width.
unsigned LabelAtlas::getItemsPerRow() const {
    return _texture && _itemWidth ? static_cast<unsigned>(_texture->getPixelsWide()) / _itemWidth : 0;
}

unsigned LabelAtlas::getItemsPerColumn() const {
    return _texture && _itemHeight ? static_cast<unsigned>(_texture->getPixelsHigh()) / _itemHeight : 0;
}

}  // namespace engine
