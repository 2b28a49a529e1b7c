// The scenes' placeholder art in the app package is the generator's output
// for its data file, the generator refuses a broken data file, and what the
// scenes and the model name loads from the package with every art size and
// language the launch can choose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "Util/AppToolBox.h"
#include "Util/WindowUtility.h"
#include "bridge/LaunchLayout.h"
#include "draw/DrawTestSupport.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// The other three paths are built from this one. Objects in one source file are initialised in the
// order they are written, so this line has to stay first.
const fs::path kRepo = REPO_SOURCE_DIR;
const fs::path kPackage = kRepo / "Resources";
const fs::path kScript = kRepo / "tools/make_scene_placeholders.py";
const fs::path kData = kRepo / "tools/scene_art/scene_art.json";

// Reads in binary so that pictures compare byte for byte. A file that can't be opened gives an
// empty string instead of an error, so a missing file shows up as a mismatch with its expected
// contents.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Path below `root` → contents, of every file under it.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    // With an error code a missing root gives an empty map instead of an exception. A loop over an
    // empty map checks nothing, which is why the tests also check sizes.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        // The keys are relative to the root, so maps taken from two different roots can be
        // compared name by name.
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = readFile(entry.path());
    }
    return files;
}

// GoogleTest makes a new fixture object for each test, so each one works in its own temporary
// folder. The generator writes into "package" below it, leaving room beside that folder for a
// test's own files.
class SceneArtGeneratorTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(output, ignored);
    }

    // Runs the generator on one data file and returns what std::system gives. On POSIX that is a
    // wait status and not the plain exit code, so the tests compare it with 0 and nothing else.
    int run(const fs::path& data) {
        // The single quotes keep a path with spaces in one argument. Error output is dropped
        // because the refusal test makes the script fail on purpose, many times over.
        const std::string command = std::string(PYTHON3_EXECUTABLE) + " '" + kScript.string() + "' '" +
                                    data.string() + "' '" + (output / "package").string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    const fs::path output = testsupport::makeTempDirectory("coralune-scene-art");
};

TEST_F(SceneArtGeneratorTest, CommittedArtIsTheGeneratorsOutput) {
    // With an empty `output` the target would become the relative path "package" in whatever
    // folder the test runs from, so the test stops before running the script.
    ASSERT_FALSE(output.empty());
    ASSERT_EQ(run(kData), 0);
    const auto generated = filesUnder(output / "package");
    // A lower bound, so that a run that succeeds but writes little or nothing can't pass through
    // an almost empty loop.
    EXPECT_GT(generated.size(), 100u);
    for (const auto& [path, contents] : generated) {
        // Compares inside EXPECT_TRUE because EXPECT_EQ would print both contents on failure, and
        // many of them are binary. A committed file that is missing reads as empty and is reported
        // here too.
        EXPECT_TRUE(readFile(kPackage / path) == contents) << "Resources/" << path << " is not the generator's";
    }
    // The folders only this generator writes hold nothing else.
    for (const char* own : {"images/en", "images/ja", "particles", "fonts"}) {
        SCOPED_TRACE(own);
        // The loop above goes from generated to committed and can't see extra committed files, so
        // this one goes the other way. Names found below the folder get it put back in front to
        // match the generated keys: "hd/a.png" under "images/en" is looked up as
        // "images/en/hd/a.png".
        for (const auto& [path, contents] : filesUnder(kPackage / own)) {
            EXPECT_EQ(generated.count((fs::path(own) / path).string()), 1u) << path << " is left over";
        }
    }
}

// A sheet that holds a text is written for each language with the same
// frames in the same places; only the words differ.
TEST_F(SceneArtGeneratorTest, TextSheetsHaveOneLayoutAndTheirOwnWordsInEachLanguage) {
    // Compares the committed folders with each other and doesn't run the generator; the test above
    // ties those folders to its output.
    for (const char* art : {"hd", "sd"}) {
        SCOPED_TRACE(art);
        const auto english = filesUnder(kPackage / "images/en" / art);
        const auto japanese = filesUnder(kPackage / "images/ja" / art);
        ASSERT_FALSE(english.empty());
        std::size_t pictures = 0;
        for (const auto& [name, contents] : english) {
            SCOPED_TRACE(name);
            // Has to be an ASSERT: the at() calls below throw when the name is missing.
            ASSERT_EQ(japanese.count(name), 1u) << "written in English only";
            if (fs::path(name).extension() == ".plist") {
                // Equal plist files mean equal frame names and places, so code that looks up a
                // frame needs no case for the language.
                EXPECT_EQ(contents, japanese.at(name));
            } else if (fs::path(name).extension() == ".png") {
                EXPECT_NE(contents, japanese.at(name));
                ++pictures;
            }
        }
        // Every English name was found among the Japanese ones, so equal counts also rule out
        // files written in Japanese only.
        EXPECT_EQ(english.size(), japanese.size());
        // Keeps the picture comparison from passing because few or no PNG files were there to
        // compare.
        EXPECT_GE(pictures, 8u);
    }
}

TEST_F(SceneArtGeneratorTest, ABrokenDataFileIsRefusedAndNothingIsWritten) {
    // One way to break the data file: `rule` is text that stands in it, and `broken` is what
    // replaces it. An empty `broken` deletes the text, as in the case of the particle without its
    // life.
    struct Break {
        const char* name;
        const char* rule;
        const char* broken;
    };
    // The cases match the data file's exact spelling and spacing, so reformatting or editing that
    // file can mean updating them. Each should break a single rule. For example, a size of 90 × 18
    // halves to 45 × 9 for SD, while a height of 17 would give 8.5.
    const Break breaks[] = {
        {"a frame twice in one sheet", "{\"name\": \"star_item_m.png\"", "{\"name\": \"star_item.png\""},
        {"a frame without width", "{\"name\": \"star_item.png\", \"size\": [44, 44]}",
         "{\"name\": \"star_item.png\", \"size\": [0, 44]}"},
        {"a negative size", "\"size\": [56, 56]", "\"size\": [56, -56]"},
        {"a size in fractions", "\"size\": [68, 68]", "\"size\": [68.5, 68]"},
        {"an odd size, with no SD half", "\"size\": [90, 18]", "\"size\": [90, 17]"},
        {"a size of one number", "\"size\": [48, 48]", "\"size\": [48]"},
        {"a picture larger than a texture", "\"size\": [1136, 640]", "\"size\": [4096, 640]"},
        {"an unknown pixel format", "\"format\": \"RGBA8888\", \"comment\": \"dirt\"",
         "\"format\": \"RGB565\", \"comment\": \"dirt\""},
        {"a text without its Japanese words", "{\"en\": \"RARE\", \"ja\": \"レア\"}", "{\"en\": \"RARE\"}"},
        {"a text with empty words", "{\"en\": \"RARE\", \"ja\": \"レア\"}", "{\"en\": \"RARE\", \"ja\": \" \"}"},
        {"a sheet twice", "{\"name\": \"sheet_light\",", "{\"name\": \"sheet_food\","},
        {"a frame that is no picture", "{\"name\": \"stain_a.png\"", "{\"name\": \"stain_a\""},
        {"an unknown key", "{\"name\": \"love_fish.png\", \"size\": [40, 36]}",
         "{\"name\": \"love_fish.png\", \"size\": [40, 36], \"colour\": [1, 2, 3]}"},
        {"a particle without its life", "\"particleLifespan\": 1.5, ", ""},
        {"a particle of an unknown shape", "\"shape\": \"heart\"", "\"shape\": \"fish\""},
        {"a species frame without the key's place", "\"fish_%s_g.png\"", "\"fish_g.png\""},
        {"a species that does not exist", "\"types\": \"113-224\"", "\"types\": \"113-225\""},
        {"a frame twice through the species", "\"fish_icon_%s_sr.png\", \"variant\": \"sr\", \"types\": \"1-112\"",
         "\"fish_icon_%s.png\", \"variant\": \"sr\", \"types\": \"1-112\""},
        {"a sheet larger than a texture", "{\"name\": \"stain_c.png\", \"size\": [104, 92]}",
         "{\"name\": \"stain_c.png\", \"size\": [2000, 2000]}, {\"name\": \"stain_d.png\", \"size\": [2000, 2000]}"},
    };
    ASSERT_FALSE(output.empty());
    const std::string data = readFile(kData);
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.name);
        // Each case starts from a fresh copy, so the breaks never add up and a refusal belongs to
        // the case being traced.
        std::string text = data;
        const std::size_t at = text.find(b.rule);
        // Stops at a case whose text is no longer in the data file. Without this, replace() would
        // throw on npos.
        ASSERT_NE(at, std::string::npos) << b.rule;
        // Changes the first occurrence only; later ones stay as they are.
        text.replace(at, std::string(b.rule).size(), b.broken);
        const fs::path broken = output / "broken.json";
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the script reads it.
        std::ofstream(broken, std::ios::binary) << text;
        EXPECT_NE(run(broken), 0);
        // The folder is shared by all cases and not cleared between them, so once one case writes
        // it, the later ones fail here as well. The broken file lies beside the folder and doesn't
        // count.
        EXPECT_FALSE(fs::exists(output / "package")) << "nothing is written";
    }
}

// The launch's search paths over the repository's package, as a device of
// that art size and language sees it.
class SceneArtPackageTest : public draw_test::DrawTest,
                            public ::testing::WithParamInterface<std::pair<bool, bool>> {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // The display matches the art: 1136 × 640 for HD and half of that, 568 × 320, for SD.
        WindowUtility::calculateDisplayScale(hd() ? 1136.f : 568.f, hd() ? 640.f : 320.f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(kPackage.string());
        files->setSearchPaths(LaunchLayout::searchPathsFor(japanese(), hd()));
        // The same file name leads to a different folder for each art size and language, so
        // nothing cached under an earlier choice may stay.
        files->purgeCachedEntries();
    }
    void TearDown() override {
        // The frame cache is shared by the whole process, and the next run uses the same frame
        // names with other sizes. Frames left here could hide a sheet that fails to load there.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::FileUtils::destroyInstance();
        DrawTest::TearDown();
    }
    // The parameter is the pair (Japanese, HD). This order is also relied on by artName and by the
    // list of values at the end of the file.
    bool japanese() const { return GetParam().first; }
    bool hd() const { return GetParam().second; }
    // Turns an HD length into the one expected for the current art: 96 stays 96 with HD art and
    // becomes 48 with SD.
    float points(float hdPoints) const { return hd() ? hdPoints : hdPoints / 2.f; }

    using Frame = std::pair<const char*, engine::Size>;
    // Loads the sheets, then finds each frame at its HD size, or half of it for SD art.
    void expectSheetsHold(std::initializer_list<const char*> sheets, std::initializer_list<Frame> frames) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        for (const char* sheet : sheets) {
            // EXPECT lets the loop go on, so one run reports every sheet that fails to load.
            EXPECT_TRUE(cache->addSpriteFramesWithFile(std::string(sheet) + ".plist")) << sheet;
        }
        for (const auto& [name, size] : frames) {
            // The search covers all frames loaded so far, so this shows that some sheet holds the
            // frame, not which one.
            const engine::SpriteFrame* frame = cache->spriteFrameByName(name);
            // The pointer is used on the next line, so a missing frame ends the helper and the
            // frames after it go unchecked.
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_EQ(frame->getOriginalSize(), engine::Size(points(size.width), points(size.height))) << name;
        }
    }
};

TEST_P(SceneArtPackageTest, EverySearchPathIsAFolderOfThePackage) {
    // Asks for the same paths that SetUp hands to the file utilities, so a folder renamed on one
    // side only is caught by name here.
    for (const std::string& path : LaunchLayout::searchPathsFor(japanese(), hd())) {
        EXPECT_TRUE(fs::is_directory(kPackage / path)) << path;
    }
}

// The home scene's sheets, and frames the model and the fish family ask for,
// with their HD sizes.
TEST_P(SceneArtPackageTest, TheHomeScenesSheetsHoldTheFramesTheModelAsksFor) {
    // The names carry no art size or language; the search paths decide which file is loaded. The
    // sizes are for HD: "bg_2.png" at 1136 × 150 has to be 568 × 75 in the SD sheet.
    expectSheetsHold(
        {
            "sheet_experience", "sheet_fish_icon", "sheet_fish_icon_2", "sheet_fish_icon_g", "sheet_fish_name",
            "sheet_fish_name_g", "sheet_food", "sheet_image_4444_01", "sheet_image_4444_02", "sheet_light",
            "sheet_fish_shop_icon", "sheet_fish_shop_icon_g", "sheet_fish_shop_name", "sheet_fish_shop_name_g",
            "sheet_item_shop_icon", "sheet_item_shop_name", "sheet_dropitem", "sheet_waterbox", "sheet_event_icon",
            "sheet_event", "sheet_cleaning", "sheet_image_8888_01", "sheet_fish_gold_effect", "sheet_light_type",
        },
        {
            {"stain_a.png", {96, 96}},         {"stain_gold.png", {96, 96}},      {"star_item.png", {44, 44}},
            {"star_item_l.png", {68, 68}},     {"diamond_item.png", {48, 48}},    {"kira_m_2.png", {104, 104}},
            {"gauge_food_bar.png", {84, 12}},  {"gauge_line.png", {170, 22}},     {"love_fish.png", {40, 36}},
            {"grow_minute.png", {44, 28}},     {"log_day_over_y.png", {120, 24}}, {"fish_intank.png", {116, 68}},
            {"waterbox_cap_sample.png", {116, 68}}, {"bg_2.png", {1136, 150}},  {"light_s.png", {96, 320}},
            {"fish_icon_neontetra.png", {112, 112}}, {"fish_icon_clownfish_sr.png", {112, 112}},
            {"fish_icon_agass_g.png", {112, 112}},   {"fish_neontetra.png", {200, 36}},
            {"fish_yellowhead_g.png", {200, 36}},
        });
}

// The sheets the terms, sign-up and settings screens and the help browser load.
TEST_P(SceneArtPackageTest, TheStartAndSettingsScreensSheetsHoldTheirFrames) {
    expectSheetsHold(
        {"sheet_legal", "sheet_signup", "sheet_setting", "sheet_setting_other_01", "sheet_setting_help"},
        {
            {"board_newgame2.png", {600, 380}},   {"btn_accept_off.png", {180, 64}},
            {"board_convert_in2.png", {620, 420}}, {"btn_convert.png", {300, 60}},
            {"btn_push_off.png", {320, 64}},      {"btn_review.png", {72, 72}},
            {"bg_developer_news_mini.png", {200, 200}}, {"board_convert_out2.png", {640, 360}},
            {"btn_code_copy.png", {120, 56}},     {"bg_name.png", {60, 46}},
            {"btn_help_close_on.png", {100, 80}}, {"bg_help_l.png", {960, 500}},
            {"txt_help_menu.png", {440, 40}},     {"txt_ttl_help_dairy.png", {440, 56}},
        });
}

TEST_P(SceneArtPackageTest, PictureFilesAndParticlesLoad) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const char* picture : {"bg.png", "bg_ss.png", "bg_fish_window.png", "bg_water_flame.png",
                                "help_event_happy2203.png", "bg_newgame.png", "bg_shop_sea.png",
                                "img_help_menu.png"}) {
        // Checks only that the search paths lead to a file of this name; the picture isn't
        // decoded.
        EXPECT_TRUE(files->isFileExist(picture)) << picture;
    }
    for (const char* particle : {"heart.plist", "stain_effect.plist"}) {
        SCOPED_TRACE(particle);
        // Goes through the helper in AppToolBox, so the particle file is parsed and its texture
        // looked up, which a check for the file alone would miss.
        engine::ParticleSystemQuad* system = AppToolBox::createParticle(particle);
        ASSERT_NE(system, nullptr);
        EXPECT_NE(system->getTexture(), nullptr) << "its texture is beside it";
        EXPECT_GT(system->getTotalParticles(), 0u);
        EXPECT_GT(system->getStartSize(), 0.f);
    }
}

// Gives each run a readable suffix such as "JapaneseHD" in place of an index. GoogleTest requires
// these names to be unique and allows no spaces or hyphens in them.
std::string artName(const ::testing::TestParamInfo<std::pair<bool, bool>>& info) {
    return std::string(info.param.first ? "Japanese" : "English") + (info.param.second ? "HD" : "SD");
}

// All four combinations are listed, so every TEST_P above runs four times.
INSTANTIATE_TEST_SUITE_P(ArtSizesAndLanguages, SceneArtPackageTest,
                         ::testing::Values(std::make_pair(true, true), std::make_pair(true, false),
                                           std::make_pair(false, true), std::make_pair(false, false)),
                         artName);

}  // namespace
