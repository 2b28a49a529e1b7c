/*
 * Covers the two text nodes: LabelAtlas, which lays out equal cells cut from one picture, and
 * LabelTTF, which turns a font's glyphs into a texture. Atlas cases use a strip of thirteen cells
 * that SetUp writes into the case's own directory, so their sizes follow by plain arithmetic. Font
 * cases run on a fallback font whose exact metrics are not known here, so they mostly compare
 * labels with each other, by ratio or tolerance. Changing the text or its settings must update the
 * size at once, since the cases read it back without drawing a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DrawTestSupport.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/resources/FontMetrics.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

using namespace engine;
using draw_test::DrawTest;

namespace {

class LabelTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Thirteen cells of 16 × 22: "-", ".", "/", "0" to "9".
        digits = dir.file("count_number_game.png");
        draw_test::writePng(digits, 13 * 16, 22);
    }

    std::string digits;
};

// --- atlas labels

struct AtlasCase {
    const char* text;
    unsigned cellWidth;
    unsigned cellHeight;
};

// Width is the cell width times the number of characters, and height is one cell: "99/99" in 12 ×
// 18 cells gives 60 × 18. Empty text gives 0 × 22, so the height stays.
TEST_F(LabelTest, AtlasSizeFollowsCellsAndText) {
    const AtlasCase cases[] = {
        {"0", 16, 22}, {"99999999", 16, 22}, {"99/99", 12, 18}, {"", 16, 22}, {"-1.5", 8, 11},
    };
    for (const AtlasCase& c : cases) {
        SCOPED_TRACE(c.text);
        LabelAtlas* label = LabelAtlas::create(c.text, digits, c.cellWidth, c.cellHeight, '-');
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getContentSize(),
                  Size(static_cast<float>(c.cellWidth * std::string(c.text).size()), static_cast<float>(c.cellHeight)));
        EXPECT_EQ(label->getQuadsToDraw(), std::string(c.text).size());
    }
}

TEST_F(LabelTest, AtlasTextChangeResizes) {
    LabelAtlas* label = LabelAtlas::create("99999999", digits, 16, 22, '-');
    ASSERT_NE(label, nullptr);
    label->setString("42");
    EXPECT_EQ(label->getContentSize(), Size(32, 22));
    // A value longer than the first text still shows in full.
    label->setString("1234567890");
    EXPECT_EQ(label->getContentSize(), Size(160, 22));
    EXPECT_EQ(label->getMissingGlyphCount(), 0u);
    // The picture is 13 * 16 = 208 pixels wide, which holds 13 cells of 16.
    EXPECT_EQ(label->getItemsPerRow(), 13u);
    EXPECT_EQ(label->getMapStartChar(), static_cast<unsigned>('-'));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
}

// A character's cell is its code less that of the first character. With "." (46) first, "1" (49)
// is cell 3 and ":" (58) is cell 12, while "-" (45) would be cell -1.
TEST_F(LabelTest, AtlasCountsCharactersWithoutCell) {
    // First glyph "." leaves "-" and everything past "9" without a cell.
    LabelAtlas* label = LabelAtlas::create("-12:", digits, 16, 22, '.');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getMissingGlyphCount(), 1u);  // "-"; ":" is cell 12, the last
    label->setString("-;");
    // ";" (59) would be cell 13, one past the last. The count belongs to the current text alone;
    // added to the earlier miss it would be 3.
    EXPECT_EQ(label->getMissingGlyphCount(), 2u);
}

// A picture that cannot be loaded or a cell side of zero makes create return null, so callers must
// check the result before using the label.
TEST_F(LabelTest, AtlasNeedsItsPictureAndCells) {
    EXPECT_EQ(LabelAtlas::create("1", dir.file("missing.png"), 16, 22, '.'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", digits, 0, 22, '.'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", digits, 16, 0, '.'), nullptr);
}

TEST_F(LabelTest, AtlasKeepsItsPictureAfterCacheRemoval) {
    LabelAtlas* label = LabelAtlas::create("1", digits, 16, 22, '.');
    ASSERT_NE(label, nullptr);
    Texture2D* texture = label->getTexture();
    ASSERT_EQ(texture, TextureCache::getInstance()->textureForKey(digits));
    TextureCache::getInstance()->removeTextureForKey(digits);
    // The one reference left is the label's own. If the label relied on the cache to keep the
    // picture, this pointer would dangle after the removal.
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_EQ(texture->getPixelsWide(), 13 * 16);
}

TEST_F(LabelTest, AtlasFromDescriptionFile) {
    const std::string config = dir.file("digits.plist");
    // Here the cell size and first character come from the file instead of arguments. 45 is the
    // code of "-", and three characters of width 16 make the 48 checked below.
    draw_test::writeText(config,
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                         "<key>textureFilename</key><string>" + digits + "</string>"
                         "<key>itemWidth</key><integer>16</integer><key>itemHeight</key><integer>22</integer>"
                         "<key>firstChar</key><integer>45</integer></dict></plist>");
    LabelAtlas* label = LabelAtlas::create("123", config);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(48, 22));
    EXPECT_EQ(label->getMapStartChar(), 45u);
    EXPECT_EQ(LabelAtlas::create("1", dir.file("nothing.plist")), nullptr);
}

// --- font labels

// The game's own font is not on this machine: every case below runs on the fallback.
const char* kGameFont = "coralune_original.ttf";

TEST_F(LabelTest, FontLabelFallsBackWhenTheFontFileIsAbsent) {
    LabelTTF* label = LabelTTF::create("Coralune", kGameFont, 24);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->getFontFile().empty());
    EXPECT_GT(label->getContentSize().width, 0.f);
    EXPECT_GT(label->getContentSize().height, 0.f);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_NE(label->getTexture(), nullptr);
    // A texture has whole pixels, so a fractional label width is rounded up.
    EXPECT_EQ(label->getTexture()->getPixelsWide(), static_cast<int>(std::ceil(label->getContentSize().width)));
}

TEST_F(LabelTest, FontLabelGrowsWithTextAndSize) {
    LabelTTF* label = LabelTTF::create("12", kGameFont, 20);
    ASSERT_NE(label, nullptr);
    const Size small = label->getContentSize();

    label->setString("1234");
    const Size longer = label->getContentSize();
    // Twice the characters need not give exactly twice the width, as glyphs differ, so the check
    // asks for more than 1.5 times.
    EXPECT_GT(longer.width, small.width * 1.5f);
    EXPECT_EQ(longer.height, small.height);

    label->setFontSize(40);
    const Size larger = label->getContentSize();
    // Doubling the font size should double the width; the tolerance of 3 leaves room for rounding.
    EXPECT_NEAR(larger.width, longer.width * 2.f, 3.f);
    EXPECT_GT(larger.height, longer.height * 1.8f);

    label->setString("");
    // Empty text drops the texture and brings both sides to zero, unlike an atlas label, which
    // keeps its cell height. Callers must expect a null texture here.
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
}

TEST_F(LabelTest, FontLabelMeasuresJapaneseAndLines) {
    LabelTTF* one = LabelTTF::create("お魚", kGameFont, 24);
    LabelTTF* two = LabelTTF::create("お魚\nお魚", kGameFont, 24);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_GT(one->getContentSize().width, 24.f);  // two full-width glyphs
    // A label is as wide as its widest line, and here both lines are the same text as the single
    // one.
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_GT(two->getContentSize().height, one->getContentSize().height * 1.5f);
    EXPECT_EQ(two->getLines().size(), 2u);
}

TEST_F(LabelTest, FontLabelWrapsWithinItsWidth) {
    struct Case {
        const char* text;
        float width;
    };
    // The first text can break at its spaces; the second has none, so it must break between
    // characters, and without splitting one of its multi-byte sequences.
    const Case cases[] = {
        {"the fish are hungry and wait for food", 120},
        {"お魚さん達は誰かを待っている", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A height of 0 leaves the height open, so the label grows downwards by lines while the
        // width stays fixed.
        LabelTTF* label = LabelTTF::create(c.text, kGameFont, 20, Size(c.width, 0), TextHAlignment::LEFT);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getLines().size(), 1u);
        std::string rejoined;
        for (const std::string& line : label->getLines()) {
            // Each line is measured on its own with the label's font and size, which checks the
            // wrapping independently of the label's reported size.
            EXPECT_LE(FontMetrics::getInstance()->measureText(line, kGameFont, 20).width, c.width) << line;
            rejoined += line;
        }
        // The content width is the width asked for, even when each line is narrower.
        EXPECT_EQ(label->getContentSize().width, c.width);
        LabelTTF* single = LabelTTF::create(c.text, kGameFont, 20);
        EXPECT_GT(label->getContentSize().height, single->getContentSize().height * 1.5f);
        EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
    }
}

TEST_F(LabelTest, FontLabelDimensionsFixTheSize) {
    LabelTTF* label = LabelTTF::create("short", kGameFont, 20, Size(300, 80), TextHAlignment::RIGHT,
                                       TextVAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(300, 80));
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::CENTER);
    // Zero dimensions lift the fixed box, so the size follows the text again and falls below 300.
    label->setDimensions(Size());
    EXPECT_LT(label->getContentSize().width, 300.f);
}

TEST_F(LabelTest, FontLabelKeepsColoursAndStroke) {
    LabelTTF* label = LabelTTF::create("Lv", kGameFont, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isStrokeEnabled());
    label->enableStroke(Color3B(81, 53, 19), 2.f);
    EXPECT_TRUE(label->isStrokeEnabled());
    EXPECT_EQ(label->getStrokeColor(), Color3B(81, 53, 19));
    EXPECT_EQ(label->getStrokeSize(), 2.f);
    label->disableStroke();
    EXPECT_FALSE(label->isStrokeEnabled());

    label->setColor(Color3B(204, 0, 0));
    EXPECT_EQ(label->getColor(), Color3B(204, 0, 0));
    label->setFontFillColor(Color3B(1, 2, 3));
    EXPECT_EQ(label->getFontFillColor(), Color3B(1, 2, 3));
}

}  // namespace
