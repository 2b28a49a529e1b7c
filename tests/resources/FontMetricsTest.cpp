/*
 * Measures text with real fonts and checks relations between the results rather than exact pixels,
 * because the faces depend on the machine. A font name is first resolved to a file, from the
 * package or from the installed fonts, and that file's glyphs give the size; a character the file
 * lacks is looked up in another face. The single FontMetrics instance is shared by the calls, and
 * the last test replaces it so that a newly shipped font is found.
 */
#include "ResourceTestSupport.h"

namespace {

using engine::FontMetrics;
using engine::Size;
using restest::ResourceTest;

// No file of this name is in the package until the last test puts one there, so up to then it is
// measured with a fallback face.
const char* kGameFont = "coralune_original.ttf";

TEST_F(ResourceTest, MeasuredWidthGrowsWithTextAndSize) {
    FontMetrics* metrics = FontMetrics::getInstance();
    for (const char* font : {kGameFont, "Arial", "sans-serif"}) {
        // Starting at 0 makes the first and shortest text prove that its width is positive; each
        // longer one must then be strictly wider.
        float previous = 0;
        for (const char* text : {"L", "Le", "Lev", "Level", "Level 450"}) {
            Size size = metrics->measureText(text, font, 24);
            EXPECT_GT(size.width, previous) << font << " / " << text;
            previous = size.width;
        }
        previous = 0;
        // From 11.75 on each size is twice the one before, and two of them are fractions, which
        // must not be refused or collapse to the same width.
        for (float fontSize : {8.f, 11.75f, 23.5f, 47.f}) {
            Size size = metrics->measureText("Coralune", font, fontSize);
            EXPECT_GT(size.width, previous) << font << " at " << fontSize;
            EXPECT_GT(size.height, 0) << font << " at " << fontSize;
            previous = size.width;
        }
    }
}

TEST_F(ResourceTest, MeasuresRealGlyphAdvances) {
    FontMetrics* metrics = FontMetrics::getInstance();
    // A proportional font: narrow letters take less room than wide ones.
    EXPECT_LT(metrics->measureText("iiiiiiii", kGameFont, 20).width,
              metrics->measureText("MMMMMMMM", kGameFont, 20).width * 0.6f);
    // Doubling the size doubles the width (within rounding to whole pixels).
    float single = metrics->measureText("Friend registered.", kGameFont, 20).width;
    float twice = metrics->measureText("Friend registered.", kGameFont, 40).width;
    // The tolerance leaves room for rounding: half a pixel lost in the single width counts twice,
    // and half a pixel in the other brings the difference to 1.5.
    EXPECT_NEAR(twice, 2 * single, 2.0f);
}

TEST_F(ResourceTest, LinesStackAndTheWidestLineCounts) {
    FontMetrics* metrics = FontMetrics::getInstance();
    Size one = metrics->measureText("short", kGameFont, 20);
    Size longLine = metrics->measureText("a much longer line", kGameFont, 20);
    Size both = metrics->measureText("short\na much longer line", kGameFont, 20);
    // The empty middle line still takes up a full line of height but adds nothing to the width.
    Size three = metrics->measureText("short\n\nshort", kGameFont, 20);
    float lineHeight = metrics->getLineHeight(kGameFont, 20);
    EXPECT_GT(lineHeight, 20 * 0.9f);
    // Width is compared exactly, since the widest line is measured the same way alone or in
    // company. Heights get one pixel of slack for rounding.
    EXPECT_EQ(both.width, longLine.width);
    EXPECT_NEAR(one.height, lineHeight, 1.0f);
    EXPECT_NEAR(both.height, 2 * lineHeight, 1.0f);
    EXPECT_NEAR(three.height, 3 * lineHeight, 1.0f);
    EXPECT_EQ(three.width, one.width);
}

TEST_F(ResourceTest, EmptyTextOrSizeMeasuresNothing) {
    FontMetrics* metrics = FontMetrics::getInstance();
    // No text and no usable size both give the default Size, so a caller gets no line height for
    // an empty string.
    EXPECT_EQ(metrics->measureText("", kGameFont, 20), Size());
    EXPECT_EQ(metrics->measureText("text", kGameFont, 0), Size());
    EXPECT_EQ(metrics->measureText("text", kGameFont, -3), Size());
}

TEST_F(ResourceTest, JapaneseAndBrokenUtf8AreMeasuredWithoutCrashing) {
    FontMetrics* metrics = FontMetrics::getInstance();
    // Three kana here and six in the next line, so the second text must be wider.
    float two = metrics->measureText("さかな", kGameFont, 20).width;
    float four = metrics->measureText("さかなさかな", kGameFont, 20).width;
    EXPECT_GT(two, 20.0f);
    EXPECT_GT(four, two);
    // 0xff can never occur in UTF-8, and 0xc3 starts a character whose second byte is missing.
    // Neither may end the measuring or vanish: the text has to come out wider than its two good
    // letters.
    EXPECT_GT(metrics->measureText(std::string("ab\xff\xc3", 4), kGameFont, 20).width,
              metrics->measureText("ab", kGameFont, 20).width);
}

TEST_F(ResourceTest, EachCharacterIsDrawnByTheFontOrByAnInstalledFaceThatHasIt) {
    FontMetrics* metrics = FontMetrics::getInstance();
    const std::string latin = metrics->resolveFontFile(kGameFont);
    ASSERT_FALSE(latin.empty());
    EXPECT_EQ(metrics->resolveFontFileFor(kGameFont, U'A'), latin);
    // Kana and ideographs of one text come from one Japanese face.
    const std::string japanese = metrics->resolveFontFileFor(kGameFont, U'魚');
    // This needs a Japanese face installed on the machine that runs the test.
    ASSERT_FALSE(japanese.empty());
    EXPECT_NE(japanese, latin);
    for (char32_t c : {U'さ', U'カ', U'。', U'！'}) EXPECT_EQ(metrics->resolveFontFileFor(kGameFont, c), japanese);
    // A private-use character is in no installed face.
    EXPECT_EQ(metrics->resolveFontFileFor(kGameFont, 0x10FFFD), "");
    // Asked again after a character that no face has, to show that the failed search does not
    // disturb later answers.
    EXPECT_EQ(metrics->resolveFontFileFor(kGameFont, U'魚'), japanese);
}

TEST_F(ResourceTest, PackageFontIsPreferredAndMissingOneFallsBack) {
    FontMetrics* metrics = FontMetrics::getInstance();
    std::string fallback = metrics->resolveFontFile(kGameFont);
    ASSERT_FALSE(fallback.empty());
    EXPECT_TRUE(restest::fs::exists(fallback));
    EXPECT_NE(fallback.find(".ttf"), std::string::npos);
    // An unknown family is not an error; it is treated like the generic sans-serif.
    EXPECT_EQ(metrics->resolveFontFile("no such family at all"), metrics->resolveFontFile("sans-serif"));

    // Ship a font under the game's name in the package's fonts folder: it wins.
    // A monospaced one, so measurements show which font was used.
    std::string mono = metrics->resolveFontFile("DejaVu Sans Mono");
    ASSERT_FALSE(mono.empty());
    // If both names led to the same file, the checks below could not tell the shipped font from
    // the fallback.
    ASSERT_NE(mono, fallback);
    // The old instance has already resolved the game's font name to the fallback. The pointer is
    // dead after this, so it is fetched again once the font file and search path are in place.
    FontMetrics::destroyInstance();
    packageFile(std::string("fonts/") + kGameFont, restest::readFile(mono));
    engine::FileUtils::getInstance()->setSearchPaths({"fonts"});
    metrics = FontMetrics::getInstance();
    EXPECT_EQ(metrics->resolveFontFile(kGameFont), package_ + "fonts/" + kGameFont);
    // Equal widths for narrow and wide letters are the mark of the monospaced font. The next check
    // reaches the same face by its full path and must get the same size.
    EXPECT_EQ(metrics->measureText("iiii", kGameFont, 20).width, metrics->measureText("MMMM", kGameFont, 20).width);
    EXPECT_EQ(metrics->measureText("iiii", kGameFont, 20), metrics->measureText("iiii", mono, 20));
}

}  // namespace
