// Every species and variant as the species table defines it: the class made,
// what its constructor stores, its first frame, its swim animation and its
// sparkle, all read from the app package's sheets.
#include <cxxabi.h>
#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <typeinfo>

#include "FishFixture.h"
#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "fish/FishFactory.h"

namespace fishtest {
namespace {

// Checks the fish that the factory builds against a JSON table, row by row. The table is parsed on
// first use and then shared. For each row the main test builds fish with seven rank and kind
// pairs, works out the expected sheet stem with suffix(), and compares the class, stored values,
// first frame, swim action and gold effect. checkSwimAnimation() fills the static candidate names
// before frameNames() turns frame objects back into names, so they have to run in that order. Two
// further tests cover types without a row and a sheet without its first frame.
struct Species {
    int type;
    std::string cls;
    std::string stem;
    std::vector<std::string> variants;
    int speed;
    picojson::value swim;

    // Variants are listed without the underscore: "g", "r" and "sr" here match the endings "_g",
    // "_r" and "_sr" that suffix() returns.
    bool has(const char* variant) const {
        for (const std::string& v : variants) {
            if (v == variant) return true;
        }
        return false;
    }
};

struct Table {
    picojson::value commonSwim;
    std::vector<Species> species;
};

const Table& table() {
    // The static local is filled by the first call and lives until the program ends, so references
    // into it stay valid across test cases.
    static const Table loaded = [] {
        std::ifstream in(REPO_SOURCE_DIR "/tools/fish_species/fish_species.json");
        picojson::value root;
        const std::string error = picojson::parse(root, in);
        if (!error.empty()) ADD_FAILURE() << error;
        Table t;
        t.commonSwim = root.get("common_swim");
        for (const picojson::value& row : root.get("species").get<picojson::array>()) {
            Species s;
            // picojson reads numbers as double, hence the casts here, for the speed and in
            // numbers().
            s.type = static_cast<int>(row.get("type").get<double>());
            s.cls = row.get("cls").get<std::string>();
            s.stem = row.get("stem").get<std::string>();
            for (const picojson::value& v : row.get("variants").get<picojson::array>()) {
                s.variants.push_back(v.get<std::string>());
            }
            s.speed = static_cast<int>(row.get("speed").get<double>());
            s.swim = row.get("swim");
            t.species.push_back(s);
        }
        return t;
    }();
    return loaded;
}

std::vector<int> numbers(const picojson::value& list) {
    std::vector<int> out;
    for (const picojson::value& v : list.get<picojson::array>()) out.push_back(static_cast<int>(v.get<double>()));
    return out;
}

// The variant rule: gold wins, rank 1 rare, higher ranks super-rare, each
// falling back to what the species has.
std::string suffix(const Species& s, int rank, int kind) {
    // A gold kind on a species without "g" falls through to the rank rules. With variants r and g,
    // rank 2 kind 1 gives "_g" and rank 3 kind 0 gives "_r"; with r alone, rank 2 kind 1 also
    // gives "_r".
    if (kind != 0 && s.has("g")) return "_g";
    if (rank == 0) return "";
    if (rank == 1) return s.has("r") ? "_r" : "";
    if (s.has("sr")) return "_sr";
    return s.has("r") ? "_r" : "";
}

std::string className(const Fish& fish) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer frees it with std::free. The
    // returned string copies the text before that happens.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(fish).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(fish).name();
}

class SpeciesTableTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        loadWindowFrames();
    }

    // The frames the animation shows, as names.
    static std::vector<std::string> frameNames(engine::Animation* animation) {
        std::vector<std::string> names;
        for (engine::Ref* object : *animation->getFrames()) {
            // A frame that matches no candidate stays "?", which can never equal an expected name,
            // so the comparison fails and shows its position.
            std::string name = "?";
            for (const auto& candidate : candidates) {
                // Frames are matched by address, not content: frame() has to return the very
                // object that the animation holds.
                if (object == static_cast<engine::Ref*>(frame(candidate))) name = candidate;
            }
            names.push_back(name);
        }
        return names;
    }
    // Static because the static frameNames() reads it; it holds the names of the last stem
    // checked.
    static std::vector<std::string> candidates;

    void checkSwimAnimation(const Species& s, Fish* fish, const std::string& stem, bool gold) {
        candidates.clear();
        // Indices 0 to 9 are covered. A sheet that animates a higher index needs a larger limit
        // here, or its frames read as "?".
        for (int i = 0; i < 10; ++i) candidates.push_back(stem + "_" + std::to_string(i) + ".png");
        fish->startSwimAnimation();
        engine::Action* action = fish->getSprite()->getActionByTag(Fish::kSwimAnimationTag);
        // A null swim entry in the row means that the species uses the table's common swim.
        const picojson::value swim = s.swim.is<picojson::null>() ? table().commonSwim : s.swim;
        // A swim given as plain text instead of an object marks a species that has no swim action
        // at all.
        if (swim.is<std::string>()) {
            EXPECT_EQ(action, nullptr) << "no animation";
            EXPECT_EQ(fish->getSprite()->getNumberOfRunningActions(), 0u);
            return;
        }
        ASSERT_NE(action, nullptr);
        if (swim.contains("once_per_pass")) {
            // One pass, then the animation starts itself again.
            EXPECT_NE(dynamic_cast<engine::Sequence*>(action), nullptr);
            return;
        }
        auto* animate = dynamic_cast<engine::Animate*>(action);
        ASSERT_NE(animate, nullptr);
        engine::Animation* animation = animate->getAnimation();
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), static_cast<float>(swim.get("delay").get<double>()));
        EXPECT_EQ(animation->getLoops(), 0xFFFFFFFFu);
        // Gold fish may have a frame order of their own; without one they use the order of the
        // other variants.
        std::vector<int> indices = numbers(gold && swim.contains("gold_frames") ? swim.get("gold_frames")
                                                                                : swim.get("frames"));
        const std::vector<std::string> shown = frameNames(animation);
        if (swim.contains("rest_frame")) {
            // 10 to 24 rests on the rest frame, then the pulse.
            const std::size_t rests = shown.size() - indices.size();
            EXPECT_GE(rests, 10u);
            EXPECT_LE(rests, 24u);
            // The number of rests varies, so it is taken from the animation itself and the
            // expected list is padded to match. With 18 frames shown and a pulse of 4, 14 rest
            // frames go in front, and the order is then compared exactly.
            indices.insert(indices.begin(), rests, static_cast<int>(swim.get("rest_frame").get<double>()));
        }
        std::vector<std::string> expected;
        for (int index : indices) expected.push_back(stem + "_" + std::to_string(index) + ".png");
        EXPECT_EQ(shown, expected);
    }
};

std::vector<std::string> SpeciesTableTest::candidates;

TEST_F(SpeciesTableTest, EverySpeciesAndVariantIsBuiltAsTheTableSays) {
    struct Triple {
        int rank, kind;
    };
    // The last three pairs are gold kinds: one at rank 0, one that has to win over rank 2, and one
    // with kind 2, since any kind other than 0 counts as gold.
    const Triple triples[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1}, {1, 2}};
    // Stops a short or unread table from passing merely because the loop below has little to
    // check.
    ASSERT_EQ(table().species.size(), 224u);
    for (const Species& s : table().species) {
        for (const Triple& t : triples) {
            SCOPED_TRACE(s.cls + " " + std::to_string(s.type) + "/" + std::to_string(t.rank) + "/" +
                         std::to_string(t.kind));
            Fish* fish = FishFactory::createFish(s.type, t.rank, t.kind);
            ASSERT_NE(fish, nullptr);
            EXPECT_EQ(className(*fish), s.cls);
            EXPECT_EQ(fish->getFishType(), s.type);
            EXPECT_EQ(fish->getSpeedType(), s.speed);
            // The stored rank depends on "r" alone. Rank 3 is stored as 3 although its picture is
            // chosen like rank 2, and a species without "r" stores 0.
            EXPECT_EQ(fish->getRank(), s.has("r") ? t.rank : 0);
            EXPECT_EQ(fish->getKindType(), s.has("g") ? t.kind : 0);
            const std::string stem = s.stem + suffix(s, t.rank, t.kind);
            const bool gold = t.kind != 0 && s.has("g");
            ASSERT_NE(fish->getSprite(), nullptr);
            EXPECT_TRUE(fish->getSprite()->isFrameDisplayed(frame(stem + "_0.png"))) << stem;
            checkSwimAnimation(s, fish, stem, gold);
            // Every gold fish sparkles: medium for the sunfish, small for the rest.
            if (gold) {
                ASSERT_NE(fish->getGoldEffect(), nullptr);
                EXPECT_TRUE(fish->getGoldEffect()->isFrameDisplayed(frame(s.type == 26 ? "kira_m_0.png" : "kira_s_0.png")));
                EXPECT_FALSE(fish->getGoldEffect()->isVisible());
            } else {
                EXPECT_EQ(fish->getGoldEffect(), nullptr);
            }
            fish->pauseAnimation();
        }
        test_support::stepFrame();
    }
}

TEST_F(SpeciesTableTest, TypesOutsideTheTableGiveNoFish) {
    for (int type : {0, 225, -1}) {
        EXPECT_EQ(FishFactory::createFish(type, 0, 0), nullptr) << type;
        EXPECT_FALSE(FishSpriteFrameManager::sharedInstance()->hasLoadSpriteFrame(type, 0, 0));
    }
    // A refused type must not leave a load entry behind either.
    EXPECT_EQ(FishSpriteFrameManager::sharedInstance()->getFishLoads()->count(), 0u);
}

TEST_F(SpeciesTableTest, AMissingFirstFrameGivesNoFish) {
    // The clownfish's super-rare sheet lacks its first frame.
    const std::string plist = dir.file("sheet_fish_clownfish_sr.plist");
    // The sheet is valid but starts at frame 1, so loading works and only the lookup of
    // "clownfish_sr_0.png" can fail.
    draw_test::writePng(dir.file("sheet_fish_clownfish_sr.png"), 64, 64);
    draw_test::writeSheet(plist, "sheet_fish_clownfish_sr.png",
                          {{"clownfish_sr_1.png", engine::Rect(0, 0, 30, 20), engine::Size(30, 20), {}}});
    // File lookups may be cached from before these files were written, so the cache is emptied
    // before the factory asks for the sheet.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(FishFactory::createFish(15, 2, 0), nullptr);
    // Rank 1 uses another sheet of the same species, which shows that the refusal concerns one
    // variant and not the type.
    EXPECT_NE(FishFactory::createFish(15, 1, 0), nullptr);
}

}  // namespace
}  // namespace fishtest
