// Font labels draw their glyphs where the font's metrics place them, aligned in their dimensions, in the fill
// colour and tinted by the node colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/Scene.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/input/EditBox.h"
#include "engine/resources/FontMetrics.h"
#include "engine/resources/Texture2D.h"

using namespace engine;

namespace {

// The box of the drawn glyphs in the label's texture (rows from the top); empty when nothing is drawn.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
};

Ink inkOf(const Texture2D* texture) {
    Ink ink;
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    for (int y = 0; y < texture->getPixelsHigh(); ++y) {
        for (int x = 0; x < texture->getPixelsWide(); ++x) {
            if (pixels[(static_cast<std::size_t>(y) * texture->getPixelsWide() + x) * 4 + 3] < 128) continue;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

class LabelDrawingTest : public render_test::RenderTest {};

TEST_F(LabelDrawingTest, GlyphsFollowTheAlignmentInsideTheDimensions) {
    const float lineHeight = FontMetrics::getInstance()->getLineHeight("sans-serif", 24.f);
    const float textWidth = FontMetrics::getInstance()->measureText("HH", "sans-serif", 24.f).width;
    ASSERT_GT(lineHeight, 0.f);
    struct Case {
        const char* name;
        TextHAlignment h;
        TextVAlignment v;
        float left, top;  // where the line's box starts in the 160 × 80 texture
    };
    const std::vector<Case> cases = {
        {"left top", TextHAlignment::LEFT, TextVAlignment::TOP, 0.f, 0.f},
        {"centre", TextHAlignment::CENTER, TextVAlignment::CENTER, (160.f - textWidth) / 2, (80.f - lineHeight) / 2},
        {"right bottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 160.f - textWidth, 80.f - lineHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelTTF* label = LabelTTF::create("HH", "sans-serif", 24.f, Size(160, 80), c.h, c.v);
        ASSERT_NE(label, nullptr);
        const Ink ink = inkOf(label->getTexture());
        ASSERT_FALSE(ink.empty());
        // The ink lies in the line's box, and spans most of its width ('H' has little side bearing).
        EXPECT_GE(ink.minX, static_cast<int>(c.left) - 1);
        EXPECT_LE(ink.maxX, static_cast<int>(c.left + textWidth) + 1);
        EXPECT_GT(ink.maxX - ink.minX, static_cast<int>(textWidth * 0.7f));
        EXPECT_GE(ink.minY, static_cast<int>(c.top) - 1);
        EXPECT_LE(ink.maxY, static_cast<int>(c.top + lineHeight) + 1);
        EXPECT_GT(ink.maxY - ink.minY, static_cast<int>(lineHeight * 0.5f));
    }
}

TEST_F(LabelDrawingTest, EachLineDrawsBelowTheOneBefore) {
    LabelTTF* label = LabelTTF::create("H\n\nH", "sans-serif", 20.f, Size(), TextHAlignment::LEFT);
    ASSERT_NE(label, nullptr);
    const float lineHeight = FontMetrics::getInstance()->getLineHeight("sans-serif", 20.f);
    const Texture2D* texture = label->getTexture();
    const Ink ink = inkOf(texture);
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.minY, static_cast<int>(lineHeight));              // the first line
    EXPECT_GT(ink.maxY, static_cast<int>(2.f * lineHeight));        // the third
    // Nothing in the empty middle line.
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    const int middle = static_cast<int>(1.5f * lineHeight);
    for (int x = 0; x < texture->getPixelsWide(); ++x) {
        EXPECT_EQ(pixels[(static_cast<std::size_t>(middle) * texture->getPixelsWide() + x) * 4 + 3], 0) << x;
    }
}

TEST_F(LabelDrawingTest, TheLabelDrawsOnScreenInItsFillColourTintedByTheNode) {
    LabelTTF* label = LabelTTF::create("HHHH", "sans-serif", 40.f);
    ASSERT_NE(label, nullptr);
    label->setFontFillColor(Color3B(255, 255, 0));
    label->setColor(Color3B(255, 0, 255));  // tints yellow to red
    label->setPosition(100, 50);
    scene->addChild(label);
    const render_test::Picture p = render();
    const Rect box = label->boundingBox();
    int inked = 0, outside = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Color4B c = p.at(x, y);
            if (c.r < 200) continue;
            EXPECT_LT(c.g, 60) << x << ", " << y;
            const bool inBox = box.containsPoint(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            (inBox ? inked : outside)++;
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(LabelDrawingTest, TheTextIsDrawnWhenFirstReadAsTheLabelStoodAtItsLastChange) {
    auto make = [] {
        return LabelTTF::create("Ag", "sans-serif", 24.f, Size(80, 40), TextHAlignment::CENTER, TextVAlignment::CENTER);
    };
    LabelTTF* read = make();
    ASSERT_NE(read, nullptr);
    const std::vector<std::uint8_t> white = read->getTexture()->getPixels();  // read at once
    ASSERT_FALSE(inkOf(read->getTexture()).empty());

    // Turned red before anything read it, then given another text: the first
    // texture, kept by someone else, still draws "Ag" in red.
    LabelTTF* changed = make();
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->getContentSize(), read->getContentSize());
    changed->setFontFillColor(Color3B(255, 0, 0));
    Texture2D* kept = changed->getTexture();
    kept->retain();
    changed->setString("Other text");
    ASSERT_NE(changed->getTexture(), kept);
    // A colour change that asks for no redraw leaves the texels as they were.
    LabelTTF* notRedrawn = make();
    ASSERT_NE(notRedrawn, nullptr);
    notRedrawn->setFontFillColor(Color3B(0, 255, 0), false);

    const std::vector<std::uint8_t>& red = kept->getPixels();
    ASSERT_EQ(red.size(), white.size());
    bool same = true;
    for (std::size_t i = 0; i < white.size() && same; i += 4) {
        same = red[i] == white[i + 3] && red[i + 1] == 0 && red[i + 2] == 0 && red[i + 3] == white[i + 3];
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(kept->hasPremultipliedAlpha());
    kept->release();
    EXPECT_EQ(notRedrawn->getTexture()->getPixels(), white);
}

TEST_F(LabelDrawingTest, AnUnreadPaintRunsOnceAndOnlyTheLatest) {
    Texture2D texture;
    ASSERT_TRUE(texture.initWithSize(2, 1, PixelFormat::RGBA8888));
    int first = 0, second = 0;
    texture.paintOnFirstRead([&](std::vector<std::uint8_t>&) { ++first; });
    texture.paintOnFirstRead([&](std::vector<std::uint8_t>& pixels) {
        ++second;
        pixels[0] = 7;
    });
    EXPECT_EQ(first + second, 0);  // nothing read yet
    EXPECT_EQ(texture.getPixels()[0], 7);
    EXPECT_EQ(texture.getMutablePixels()[0], 7);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A new paint draws on blank texels, not over the last one's.
    bool blank = false;
    texture.paintOnFirstRead([&](std::vector<std::uint8_t>& pixels) { blank = pixels == std::vector<std::uint8_t>(8, 0); });
    texture.getPixels();
    EXPECT_TRUE(blank);
    // Made anew, the texture forgets a paint it has not run.
    texture.paintOnFirstRead([&](std::vector<std::uint8_t>&) { ++first; });
    ASSERT_TRUE(texture.initWithSize(2, 1, PixelFormat::RGBA8888));
    EXPECT_EQ(texture.getPixels()[0], 0);
    EXPECT_EQ(first, 0);
}

TEST_F(LabelDrawingTest, AStrokeOutlinesTheGlyphsInItsColour) {
    LabelTTF* label = LabelTTF::create("I", "sans-serif", 40.f, Size(60, 60), TextHAlignment::CENTER,
                                       TextVAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    const Ink plain = inkOf(label->getTexture());
    ASSERT_FALSE(plain.empty());
    label->enableStroke(Color3B(255, 0, 0), 3.f);
    const Texture2D* texture = label->getTexture();
    const Ink outlined = inkOf(texture);
    // The outline reaches about the stroke size beyond the glyph on each side.
    EXPECT_NEAR(outlined.minX, plain.minX - 3, 1);
    EXPECT_NEAR(outlined.maxX, plain.maxX + 3, 1);
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    auto texel = [&](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * texture->getPixelsWide() + x) * 4]; };
    const int middle = (plain.minY + plain.maxY) / 2;
    const std::uint8_t* edge = texel(plain.minX - 2, middle);  // outline only: red
    EXPECT_GT(edge[0], 200);
    EXPECT_LT(edge[1], 30);
    const std::uint8_t* core = texel((plain.minX + plain.maxX) / 2, middle);  // the glyph: white
    EXPECT_GT(core[1], 200);
    label->disableStroke();
    EXPECT_EQ(inkOf(label->getTexture()).minX, plain.minX);
}

TEST_F(LabelDrawingTest, AnEditBoxShowsItsTextOrElseItsPlaceholderInTheirColours) {
    struct Case {
        const char* name;
        const char* text;
        EditBoxInputFlag flag;
        bool inkExpected;
        Color3B colour;
    };
    const std::vector<Case> cases = {
        {"text", "HHH", EditBoxInputFlag::SENSITIVE, true, Color3B(255, 0, 0)},
        {"placeholder", "", EditBoxInputFlag::SENSITIVE, true, Color3B(0, 0, 255)},
        {"password", "HHH", EditBoxInputFlag::PASSWORD, true, Color3B(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* background = Sprite::createWithTexture(render_test::solidTexture("field", 150, 40, render_test::kWhite));
        EditBox* box = EditBox::create(Size(150, 40), background);
        ASSERT_NE(box, nullptr);
        box->setPosition(100, 50);  // anchored at its centre: x 25 to 175, y 30 to 70
        box->setFont("sans-serif", 24);
        box->setFontColor(Color3B(255, 0, 0));
        box->setPlaceholderFont("sans-serif", 24);
        box->setPlaceholderFontColor(Color3B(0, 0, 255));
        box->setPlaceHolder("HHH");
        box->setInputFlag(c.flag);
        box->setText(c.text);
        scene->addChild(box);
        const render_test::Picture p = render();
        int inked = 0;
        for (int y = 30; y < 70; ++y) {
            for (int x = 25; x < 175; ++x) {
                const Color4B px = p.at(x, y);
                // Ink: far from the white background, towards the colour.
                const bool ink = (c.colour.r == 255 ? px.g < 100 && px.r > 200 : px.r < 100 && px.b > 200);
                if (ink) {
                    ++inked;
                    EXPECT_LT(x, 120) << "the text starts at the left edge";
                }
            }
        }
        EXPECT_GT(inked, 30);
        // Asterisks sit high in the line; an H reaches down to the baseline.
        int lowInk = 0;
        for (int x = 25; x < 175; ++x) lowInk += p.at(x, 44).g < 100 || p.at(x, 44).r < 100;
        if (c.flag == EditBoxInputFlag::PASSWORD) {
            EXPECT_EQ(lowInk, 0);
        } else {
            EXPECT_GT(lowInk, 3);
        }
    }
}

}  // namespace
