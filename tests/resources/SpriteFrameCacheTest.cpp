/*
 * Checks how sprite sheets become named frames: which picture a sheet takes, how the geometry of
 * formats 0 to 3 is read, which input is refused, and what keeps frames and textures alive. Most
 * tests write a plist and a PNG into the package, load the plist through SpriteFrameCache and look
 * the frames up by name. Frame names are shared by all loaded sheets, so a later sheet can replace
 * a frame of an earlier one. Several tests compare exact reference counts, so one more retain in
 * the frame cache, the texture cache or a frame makes them fail.
 */
#include "ResourceTestSupport.h"
#include "TestPng.h"
#include "engine/resources/SpriteFrame.h"
#include "support/NulPropertyLists.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;
using engine::Vec2;
using restest::PngLayout;
using restest::ResourceTest;

// Puts the frame entries into the XML as they are, unescaped, so they must already be well-formed
// key and value pairs. An empty textureFileName leaves the key out altogether, which makes the
// loader find the picture name in another way.
std::string sheetXml(int format, const std::string& frames, const std::string& textureFileName = "") {
    std::string metadata = "<key>format</key><integer>" + std::to_string(format) + "</integer>";
    if (!textureFileName.empty()) metadata += "<key>textureFileName</key><string>" + textureFileName + "</string>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// One frame entry in the string style of format 2, where "{{1,2},{3,4}}" is x 1, y 2, width 3 and
// height 4. It has no offset, rotated or sourceSize key, so tests using it also rely on the
// defaults for those.
std::string frameV2(const std::string& name, const std::string& rect) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string></dict>";
}

class SpriteFrameCacheTest : public ResourceTest {
protected:
    // The fixture sheet and its 32 x 16 picture in the package's "images" folder.
    void installFixtureSheet() {
        packageFile("images/sheet_fixture.plist", restest::readFile(restest::fixturePath("sheet_fixture.plist")));
        ASSERT_TRUE(restest::writeTestPng(package_ + "images/sheet_fixture.png", PngLayout{32, 16}));
        engine::FileUtils::getInstance()->setSearchPaths({"images"});
    }
    // A failed ASSERT here returns from this helper alone; the calling test carries on and then
    // fails where it needs the picture.
    void picture(const std::string& path, int width, int height) {
        ASSERT_TRUE(restest::writeTestPng(path, PngLayout{width, height}));
    }
};

// What a lookup should give back. The rect of a rotated frame keeps width and height as the plist
// writes them: Format2Rotated has {8,20} and expects 8 by 20, not 20 by 8.
struct ExpectedFrame {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

// The ASSERT leaves only this function when the frame is missing, so the null pointer is not used
// and the caller still checks its remaining frames.
void expectFrame(const ExpectedFrame& e) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(e.name);
    ASSERT_NE(frame, nullptr) << e.name;
    EXPECT_EQ(frame->getRect(), e.rect) << e.name;
    EXPECT_EQ(frame->isRotated(), e.rotated) << e.name;
    EXPECT_EQ(frame->getOffset(), e.offset) << e.name;
    EXPECT_EQ(frame->getOriginalSize(), e.originalSize) << e.name;
}

TEST_F(SpriteFrameCacheTest, FixtureSheetFramesResolveWithTheirSizes) {
    installFixtureSheet();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_fixture.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 3u);

    const ExpectedFrame expected[] = {
        {"ayu_0.png", Rect(0, 0, 20, 12), false, Vec2(1, -2), Size(22, 16)},
        {"ayu_1.png", Rect(20, 0, 10, 16), true, Vec2(0, 0), Size(10, 16)},
        {"btn_close.png", Rect(0, 12, 8, 4), false, Vec2(0, 0), Size(8, 4)},
    };
    for (const ExpectedFrame& e : expected) expectFrame(e);

    // The frames of a sheet share one texture, which the texture cache holds under the picture's
    // short name and not its full path.
    engine::Texture2D* texture = SpriteFrameCache::getInstance()->spriteFrameByName("ayu_0.png")->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 32);
    EXPECT_EQ(texture->getPixelsHigh(), 16);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("sheet_fixture.png"), texture);
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("btn_close.png")->getTexture(), texture);
}

TEST_F(SpriteFrameCacheTest, MissingFrameGivesNull) {
    installFixtureSheet();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_EQ(cache->spriteFrameByName("ayu_0.png"), nullptr);  // sheet not loaded yet
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet_fixture.plist"));
    EXPECT_EQ(cache->spriteFrameByName("ayu_9.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName(""), nullptr);
}

TEST_F(SpriteFrameCacheTest, ExplicitPictureFromPackageOrDownloadDirectory) {
    installFixtureSheet();
    // The downloaded picture has the packaged name but lies outside the package.
    const std::string downloaded = root_ + "/download/fish/sheet_fixture.png";
    // The pictures differ in width so that the width tells which one was loaded: 32 for the
    // packaged one, 64 for the downloaded one and 16 for the other one below.
    picture(downloaded, 64, 32);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet_fixture.plist", downloaded));
    EXPECT_EQ(cache->spriteFrameByName("ayu_1.png")->getTexture()->getPixelsWide(), 64);
    // A picture given by absolute path is cached under that same path, which keeps it apart from
    // the packaged picture of the same name.
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(downloaded),
              cache->spriteFrameByName("ayu_1.png")->getTexture());

    picture(package_ + "images/other_picture.png", 16, 16);
    // Loading the same plist again with another picture replaces its frames: ayu_1.png goes from
    // the 64 pixel wide texture to the 16 pixel wide one.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet_fixture.plist", "other_picture.png"));
    EXPECT_EQ(cache->spriteFrameByName("ayu_1.png")->getTexture()->getPixelsWide(), 16);
}

TEST_F(SpriteFrameCacheTest, OneArgumentFormTakesThePlistNameWithPngWhenMetadataNamesNone) {
    // The metadata names no picture, so sheet_signup.plist leads to sheet_signup.png. The two lie
    // in different folders, so the picture must be found through the search paths and not next to
    // the plist.
    packageFile("plists/sheet_signup.plist", sheetXml(2, frameV2("btn_ok.png", "{{1,2},{3,4}}")));
    picture(package_ + "images/sheet_signup.png", 10, 10);
    engine::FileUtils::getInstance()->setSearchPaths({"plists", "images"});
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_signup.plist"));
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("btn_ok.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 10);
    EXPECT_EQ(frame->getOriginalSize(), Size(3, 4));  // no sourceSize: the frame's own size
}

TEST_F(SpriteFrameCacheTest, MissingSheetOrPictureAddsNothing) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.plist", "absent.png"));

    // This plist is valid and only its picture is missing, whether named by the metadata, given as
    // a path or passed as a null texture. The count of 0 at the end shows that a failed load
    // leaves no frames behind.
    packageFile("lonely.plist", sheetXml(2, frameV2("lonely.png", "{{0,0},{1,1}}"), "lonely_picture.png"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("lonely.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("lonely.plist", root_ + "/download/lonely_picture.png"));
    // The cast selects the overload that takes a ready texture instead of a picture name.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("lonely.plist", static_cast<engine::Texture2D*>(nullptr)));
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    EXPECT_EQ(cache->spriteFrameByName("lonely.png"), nullptr);
}

// One sheet format with a single frame. The entry is the complete key and dictionary as that
// format spells it, since the key names differ between formats.
struct FormatCase {
    const char* label;
    int format;
    std::string frameEntry;
    ExpectedFrame expected;
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.label; }

class SheetFormats : public SpriteFrameCacheTest, public ::testing::WithParamInterface<FormatCase> {};

// Runs each case through the whole load and not just the geometry parser. The 64 by 64 picture is
// large enough for every rect in the cases.
TEST_P(SheetFormats, ReadFrameGeometry) {
    const FormatCase& c = GetParam();
    packageFile("sheet.plist", sheetXml(c.format, c.frameEntry, "sheet.png"));
    picture(package_ + "sheet.png", 64, 64);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    expectFrame(c.expected);
}

// Format 0 keeps each number under its own key, and its originalWidth of -14 has to come out as
// 14. Formats 1 and 2 write rects and points as text in braces, with or without spaces after the
// commas, and the format 2 case adds the rotated flag. Format 3 holds the same data under other
// key names, such as textureRect and spriteOffset.
INSTANTIATE_TEST_SUITE_P(
    SpriteFrameCache, SheetFormats,
    ::testing::Values(
        FormatCase{"Format0",
                   0,
                   "<key>f.png</key><dict><key>x</key><real>4</real><key>y</key><real>6</real>"
                   "<key>width</key><real>10</real><key>height</key><real>12</real>"
                   "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-0.5</real>"
                   "<key>originalWidth</key><integer>-14</integer><key>originalHeight</key><integer>16</integer>"
                   "</dict>",
                   {"f.png", Rect(4, 6, 10, 12), false, Vec2(1.5f, -0.5f), Size(14, 16)}},
        FormatCase{"Format1",
                   1,
                   "<key>f.png</key><dict><key>frame</key><string>{{2, 3}, {5, 7}}</string>"
                   "<key>offset</key><string>{-1,1}</string><key>sourceSize</key><string>{9,9}</string></dict>",
                   {"f.png", Rect(2, 3, 5, 7), false, Vec2(-1, 1), Size(9, 9)}},
        FormatCase{"Format2Rotated",
                   2,
                   "<key>f.png</key><dict><key>frame</key><string>{{30,0},{8,20}}</string>"
                   "<key>offset</key><string>{0,0}</string><key>rotated</key><true/>"
                   "<key>sourceSize</key><string>{8,20}</string></dict>",
                   {"f.png", Rect(30, 0, 8, 20), true, Vec2(0, 0), Size(8, 20)}},
        FormatCase{"Format3",
                   3,
                   "<key>f.png</key><dict><key>textureRect</key><string>{{1,1},{6,4}}</string>"
                   "<key>spriteOffset</key><string>{2,0}</string><key>textureRotated</key><true/>"
                   "<key>spriteSourceSize</key><string>{10,4}</string></dict>",
                   {"f.png", Rect(1, 1, 6, 4), true, Vec2(2, 0), Size(10, 4)}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.label); });

TEST_F(SpriteFrameCacheTest, MalformedEntriesAreSkippedAndUnknownFormatsRefused) {
    picture(package_ + "sheet.png", 8, 8);
    // Apart from good.png, each entry breaks one rule: letters for numbers, a size with one
    // number, a negative width, an infinite width, a string in place of the dictionary, and no
    // frame key. They are dropped one by one, so the sheet still loads and the count is 1.
    std::string frames = frameV2("good.png", "{{0,0},{4,4}}") + frameV2("letters.png", "{{a,b},{c,d}}") +
                         frameV2("short.png", "{{0,0},{4}}") + frameV2("negative.png", "{{0,0},{-4,4}}") +
                         frameV2("infinite.png", "{{0,0},{inf,4}}") +
                         "<key>not_a_dict.png</key><string>{{0,0},{1,1}}</string>" +
                         "<key>no_rect.png</key><dict><key>offset</key><string>{0,0}</string></dict>";
    packageFile("sheet.plist", sheetXml(2, frames, "sheet.png"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(cache->spriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);

    // Here the sheet as a whole is refused: format 9 is turned down although its frame is well
    // formed, and a sheet without a frames dictionary is turned down even with a picture given.
    // The count stays 1, so a refused sheet also leaves the frames already loaded alone.
    packageFile("future.plist", sheetXml(9, frameV2("future.png", "{{0,0},{1,1}}"), "sheet.png"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("future.plist"));
    packageFile("noframes.plist", "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("noframes.plist", "sheet.png"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
}

// A sheet with NUL characters in a frame name or a frame's rectangle is refused
// whole; the same sheet without them loads, in both forms.
TEST_F(SpriteFrameCacheTest, SheetWithANulInAKeyOrStringFailsToLoad) {
    using engine::PlistValue;
    picture(package_ + "sheet.png", 8, 8);
    // Builds the sheet as a value and not as XML text, because nulPropertyLists takes a value and
    // returns the file contents to test.
    const auto sheet = [](const std::string& name, const std::string& rect) {
        return PlistValue(PlistValue::Dictionary{
            {"frames", PlistValue(PlistValue::Dictionary{
                           {name, PlistValue(PlistValue::Dictionary{{"frame", rect}})}})},
            {"metadata", PlistValue(PlistValue::Dictionary{{"format", 2}, {"textureFileName", "sheet.png"}})}});
    };
    const std::string nul = testsupport::kNulMarker;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const auto& c : testsupport::nulPropertyLists("Clean", sheet("f.png", "{{0,0},{4,4}}"))) {
        SCOPED_TRACE(c.label);
        packageFile("sheet.plist", c.contents);
        EXPECT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
        // Empties the cache after each clean sheet. Otherwise the count of 0 expected after every
        // refused sheet below would fail on a frame left from here.
        cache->removeSpriteFrames();
    }
    // The character outside ASCII makes a binary plist store the string as UTF-16. In the rect
    // case the text before the NUL is a valid rect, so a reader that cut the string there would
    // load the frame, and the test would notice.
    std::vector<testsupport::NulPropertyList> cases = testsupport::nulPropertyLists(
        "NulInName", sheet("f" + nul + "さ.png", "{{0,0},{4,4}}"));
    for (const auto& c : testsupport::nulPropertyLists("NulInRect", sheet("f.png", "{{0,0},{4,4}}" + nul + "さ"))) {
        cases.push_back(c);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        packageFile("sheet.plist", c.contents);
        EXPECT_FALSE(cache->addSpriteFramesWithFile("sheet.plist"));
        EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    }
}

TEST_F(SpriteFrameCacheTest, LaterSheetReplacesFrameOfTheSameName) {
    picture(package_ + "first.png", 8, 8);
    picture(package_ + "second.png", 16, 16);
    packageFile("first.plist",
                sheetXml(2, frameV2("shared.png", "{{0,0},{2,2}}") + frameV2("only_first.png", "{{2,2},{2,2}}"),
                         "first.png"));
    packageFile("second.plist", sheetXml(2, frameV2("shared.png", "{{4,4},{6,6}}"), "second.png"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("first.plist"));
    SpriteFrame* earlier = cache->spriteFrameByName("shared.png");
    ASSERT_NE(earlier, nullptr);
    earlier->retain();  // a sprite still uses it

    ASSERT_TRUE(cache->addSpriteFramesWithFile("second.plist"));
    SpriteFrame* later = cache->spriteFrameByName("shared.png");
    ASSERT_NE(later, nullptr);
    // The reference held on the earlier frame keeps its address from being reused, so two
    // different pointers do mean two objects: the old frame is replaced and not changed in place.
    EXPECT_NE(later, earlier);
    EXPECT_EQ(later->getRect(), Rect(4, 4, 6, 6));
    EXPECT_EQ(later->getTexture()->getPixelsWide(), 16);
    EXPECT_EQ(earlier->getReferenceCount(), 1u);  // the cache let go of it
    EXPECT_EQ(earlier->getRect(), Rect(0, 0, 2, 2));
    // The replaced shared.png counts once, and only_first.png from the first sheet is still there.
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    // Gives up the last reference, so earlier must not be used after this.
    earlier->release();
}

TEST_F(SpriteFrameCacheTest, RemovalByFileNameAndUse) {
    installFixtureSheet();
    picture(package_ + "images/other.png", 4, 4);
    packageFile("images/other.plist", sheetXml(2, frameV2("other.png", "{{0,0},{4,4}}"), "other.png"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet_fixture.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("other.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 4u);

    // Takes away the three frames of this sheet only; other.png, loaded from another plist, stays.
    cache->removeSpriteFramesFromFile("sheet_fixture.plist");
    EXPECT_EQ(cache->spriteFrameByName("ayu_0.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("btn_close.png"), nullptr);
    EXPECT_NE(cache->spriteFrameByName("other.png"), nullptr);
    cache->removeSpriteFramesFromFile("absent.plist");

    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet_fixture.plist"));
    cache->removeSpriteFrameByName("ayu_1.png");
    cache->removeSpriteFrameByName("never_there.png");
    EXPECT_EQ(cache->spriteFrameByName("ayu_1.png"), nullptr);
    // One frame of other.plist and three reloaded ones, less ayu_1.png, make 3. The calls with an
    // unknown file and an unknown name therefore removed nothing and did not fail.
    EXPECT_EQ(cache->getSpriteFrameCount(), 3u);

    SpriteFrame* used = cache->spriteFrameByName("ayu_0.png");
    used->retain();
    // A frame counts as unused when the cache holds its only reference. other.png and
    // btn_close.png go, while ayu_0.png stays because of the retain above, so the count falls from
    // 3 to 1.
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
    EXPECT_EQ(cache->spriteFrameByName("ayu_0.png"), used);
    used->release();
}

TEST_F(SpriteFrameCacheTest, RemovingTheCachedTextureKeepsTheFrameTextureAlive) {
    installFixtureSheet();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet_fixture.plist"));
    SpriteFrame* frame = cache->spriteFrameByName("ayu_0.png");
    engine::Texture2D* texture = frame->getTexture();
    // The cache and the three frames of the sheet.
    EXPECT_EQ(texture->getReferenceCount(), 4u);

    // Drops only the texture cache's own reference, from 4 to 3. The key is free again, but the
    // frames go on using the same texture object.
    TextureCache::getInstance()->removeTextureForKey("sheet_fixture.png");
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("sheet_fixture.png"), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 3u);
    EXPECT_EQ(frame->getTexture(), texture);
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 32);

    // Each removed frame gives up its reference to the texture, so two removals take the count
    // from 3 to 1.
    cache->removeSpriteFrameByName("ayu_1.png");
    cache->removeSpriteFrameByName("btn_close.png");
    EXPECT_EQ(texture->getReferenceCount(), 1u);  // the remaining frame owns the last reference
}

TEST_F(SpriteFrameCacheTest, FramesMadeInCodeJoinTheSameNamespace) {
    // The test owns the reference that new gives and the frame adds its own, which makes the 2
    // checked below.
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithSize(4, 4, engine::PixelFormat::RGBA8888));
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 4, 4));
    ASSERT_NE(frame, nullptr);
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "fish_intank.png");
    // Draining the pool releases whatever is still waiting in it, so a frame found afterwards
    // lives by the cache's reference and not by a pending release.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("fish_intank.png"), frame);
    EXPECT_EQ(frame->getOriginalSize(), Size(4, 4));
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    EXPECT_EQ(SpriteFrame::create(nullptr, Rect()), nullptr);

    SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("fish_intank.png"), nullptr);
    // Removing the frames destroyed the one made here, which let go of the texture; the test's own
    // reference is left, and the release below ends it.
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    texture->release();
}

}  // namespace
