// Every item type against the species table: the class the factory builds,
// its type, size step, sheet number, first frame, the frames its sheet holds,
// its animation (frames, order, delay, looping) and the limited flag; a few
// rows written out as well, so the table itself is checked.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "ItemsFixture.h"
#include "item/BaseLight.h"

namespace {

// Compares items built by the factory with a table read from JSON, one Species for each row. The
// large case goes through the whole table: it builds an item, checks its class, frames and flags,
// plays its animation, and takes everything down again before the next type. Frame counts are
// differences against the shared cache, so each sheet must be unloaded before the next round.
// Hand-written rows and fixed totals check the table itself, since an error shared by table and
// factory would otherwise go unseen.
struct Species {
    int type = 0;
    std::string className;
    std::string firstFrame;
    // Frame indices in the order they are shown, repeats included. Empty for an item without a
    // looping animation.
    std::vector<int> animation;
    // Seconds for each entry of animation; it stays 0 when there is none.
    float delay = 0.f;
    bool limited = false;
    bool light = false;
    int sheetNo = 0;
    // These frames run from 0 to ownFrames - 1 and come on top of those in animation.
    int ownFrames = 0;  // frames its own behaviour shows
    bool fireworks = false;

    // Cuts the last six characters, "_0.png", and adds the new index: "bubble_0.png" with index 3
    // gives "bubble_3.png". It only suits first frames with that ending; "stone.png" would become
    // "sto_3.png". Species without animation or own frames do not get here through frames().
    std::string frameName(int index) const {
        return firstFrame.substr(0, firstFrame.size() - 6) + "_" + std::to_string(index) + ".png";
    }
    // The frames the species asks for: its first and every frame it shows.
    std::set<std::string> frames() const {
        // A set, because the first frame usually turns up again as index 0 and an animation may
        // repeat indices. Its size can then be compared with the number of frames a sheet adds.
        std::set<std::string> names = {firstFrame};
        for (int index : animation) names.insert(frameName(index));
        for (int index = 0; index < ownFrames; ++index) names.insert(frameName(index));
        return names;
    }
};

// A file that cannot be read leaves the text empty and fails to parse. The function then returns
// an empty table, which the size check in the calling case turns into a failure.
std::vector<Species> speciesTable() {
    std::ifstream in(REPO_SOURCE_DIR "/tools/item_species/item_species.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    picojson::value root;
    const std::string error = picojson::parse(root, text);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(error.empty()) << error;
    std::vector<Species> table;
    if (!root.is<picojson::object>()) return table;
    for (const picojson::value& row : root.get("species").get<picojson::array>()) {
        Species s;
        s.type = static_cast<int>(row.get("type").get<double>());
        s.className = row.get("class").get<std::string>();
        s.firstFrame = row.get("first_frame").get<std::string>();
        // A row with an animation must also have a delay, which is read without a check of its
        // own.
        if (row.contains("animation")) {
            for (const picojson::value& index : row.get("animation").get<picojson::array>()) {
                s.animation.push_back(static_cast<int>(index.get<double>()));
            }
            s.delay = static_cast<float>(row.get("delay").get<double>());
        }
        // For the optional keys contains is asked first, since reading a missing key as a bool,
        // string or number would fail. An absent key leaves the default value.
        s.limited = row.contains("limited") && row.get("limited").get<bool>();
        s.light = row.contains("base") && row.get("base").get<std::string>() == "BaseLight";
        if (row.contains("sheet_no")) s.sheetNo = static_cast<int>(row.get("sheet_no").get<double>());
        if (row.contains("sheet_frames")) s.ownFrames = static_cast<int>(row.get("sheet_frames").get<double>());
        s.fireworks = row.contains("behaviour") && row.get("behaviour").get<std::string>() == "fireworks";
        table.push_back(s);
    }
    return table;
}

std::string classNameOf(const Item& item) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. Item is
    // polymorphic, so typeid gives the class of the actual object and not Item.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(item).name(), nullptr, nullptr, &status),
                                               std::free);
    // The result is copied into a std::string before the buffer is freed. If demangling fails the
    // raw name is returned, and the comparison then shows it.
    return status == 0 ? name.get() : typeid(item).name();
}

class ItemSpeciesTest : public ItemsTest {
protected:
    // Checks the frames the sprite shows while its animation runs two passes.
    void expectLoopingAnimation(Item* item, const Species& s) {
        item->startItemAnimation();
        ASSERT_EQ(item->getSprite()->getNumberOfRunningActions(), 1u);
        startActions();
        // Moves half a delay into the first frame, so each later check falls in the middle of a
        // frame and rounding at the borders cannot matter. With a delay of 0.3 s the checks come
        // at 0.15, 0.45, 0.75 and so on.
        stepFrames(1, s.delay * 0.5f);
        for (std::size_t step = 0; step < s.animation.size() * 2; ++step) {
            // The remainder wraps the second pass to the start: with four entries, step 5 expects
            // entry 1. An animation that stopped after one pass would fail here.
            const std::string expected = s.frameName(s.animation[step % s.animation.size()]);
            EXPECT_TRUE(shows(item, expected)) << "step " << step << " should show " << expected;
            stepFrames(1, s.delay);
        }
    }
};

TEST_F(ItemSpeciesTest, EveryTypeIsItsSpeciesWithItsFramesAndAnimation) {
    const std::vector<Species> table = speciesTable();
    // Asserted before the loop, because an empty or short table would let the loop pass without
    // testing much.
    ASSERT_EQ(table.size(), 316u);
    int limited = 0;
    int still = 0;
    for (const Species& s : table) {
        SCOPED_TRACE("type " + std::to_string(s.type) + " " + s.className);
        // Taken before the item is created, because creating it loads the sheet. The difference
        // below then counts only the frames this sheet added.
        const std::size_t framesBefore = frames()->getSpriteFrameCount();
        Item* item = shownItem(s.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(frames()->getSpriteFrameCount() - framesBefore, s.frames().size()) << "the sheet holds its frames";
        for (const std::string& name : s.frames()) EXPECT_NE(frame(name), nullptr) << name;

        EXPECT_EQ(classNameOf(*item), s.className);
        EXPECT_EQ(dynamic_cast<BaseLight*>(item) != nullptr, s.light);
        EXPECT_EQ(item->getItemType(), s.type);
        EXPECT_EQ(item->getScaleType(), 3);
        EXPECT_EQ(item->getSheetNo(), s.sheetNo);
        EXPECT_TRUE(shows(item, s.firstFrame));
        EXPECT_EQ(item->isLimitItem(), s.limited);
        limited += item->isLimitItem();

        if (!s.animation.empty()) {
            expectLoopingAnimation(item, s);
        } else if (!s.fireworks) {
            // Starting the animation of a still item must do nothing. Fireworks species are left
            // out of both branches, as they neither loop a frame list nor count as still.
            item->startItemAnimation();
            EXPECT_EQ(item->getSprite()->getNumberOfRunningActions(), 0u) << "a still picture";
            ++still;
        }
        // Undoes the round: the sprite leaves the scene, the item leaves the kept array, the sheet
        // is unloaded and the pool drops what is left. The item may be destroyed once it is out of
        // the array, so the type is taken from the table row from then on.
        item->getSprite()->removeFromParent();
        kept->removeObject(item);
        sheets()->unLoadSpriteFrame(s.type);
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Fixed totals catch a change that alters the table and the classes in the same way, which the
    // comparisons above cannot see. Of the 316 types 262 are still, so 54 are animated or
    // fireworks.
    EXPECT_EQ(limited, 118);
    EXPECT_EQ(still, 262);
}

// Rows as the catalogue gives them, independent of the generator's table.
TEST_F(ItemSpeciesTest, KnownRowsOfTheTable) {
    struct Row {
        int type;
        const char* className;
        const char* firstFrame;
        bool limited;
        int sheetNo;
    };
    const Row rows[] = {
        {1, "Stone01", "stone.png", false, 0},
        {7, "Bubble01", "bubble_0.png", false, 3},
        {15, "CoralIsoginchaku", "entacmaea-quadricolor_0.png", false, 0},
        {64, "XmasTree", "xmastree_0.png", true, 0},
        {95, "SpotLightS", "light_s_edit.png", false, 0},
        {110, "LargeLightYellow", "light_square_yellow_edit.png", false, 0},
        {187, "Hanabi", "firework_0.png", true, 0},
        {281, "Ha2020Gohst", "g_a_ghost_0.png", true, 0},
        {297, "Pinna", "h_Pinnatifida_0.png", false, 0},
        {316, "Va2022Rinpoko", "kuma_c_figure.png", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // No animation runs for these rows, so the sprite does not need to be in the scene and
        // createItem is enough.
        Item* item = ItemFactory::createItem(row.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(classNameOf(*item), row.className);
        EXPECT_TRUE(shows(item, row.firstFrame));
        EXPECT_EQ(item->isLimitItem(), row.limited);
        EXPECT_EQ(item->getSheetNo(), row.sheetNo);
    }
    // The ghost rests on its first frame for eleven steps of 0.3 s.
    Item* ghost = shownItem(281);
    ASSERT_NE(ghost, nullptr);
    ghost->startItemAnimation();
    startActions();
    // Eleven steps of 0.3 s last 3.3 s. At 3.2 s the first frame is still up, and 0.2 s later, at
    // 3.4 s, the second one has come.
    stepFrames(1, 3.2f);
    EXPECT_TRUE(shows(ghost, "g_a_ghost_0.png"));
    stepFrames(1, 0.2f);
    EXPECT_TRUE(shows(ghost, "g_a_ghost_1.png"));
    stepFrames(1, 1.7f);  // 5.1 s: the next cycle
    EXPECT_TRUE(shows(ghost, "g_a_ghost_0.png"));
}

TEST_F(ItemsTest, TypesOutOfRangeGiveNoItemAndLoadNothing) {
    const std::size_t framesBefore = frames()->getSpriteFrameCount();
    // 0 and 317 lie directly outside the valid range of 1 to 316.
    for (int type : {0, 317, -1, 100000}) {
        EXPECT_EQ(ItemFactory::createItem(type), nullptr) << type;
    }
    // The type is refused before any sheet is loaded, so no record and no frames are left behind.
    EXPECT_EQ(sheets()->getItemLoads()->count(), 0u);
    EXPECT_EQ(frames()->getSpriteFrameCount(), framesBefore);
}

TEST_F(ItemsTest, TwoItemsOfATypeLoadItsSheetOnce) {
    Item* first = ItemFactory::createItem(40);
    Item* second = ItemFactory::createItem(40);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The two items share the sheet but not the sprite, so each can be moved and animated on its
    // own.
    EXPECT_NE(first->getSprite(), second->getSprite());
    EXPECT_TRUE(sheets()->hasLoadSpriteFrame(40));
    EXPECT_EQ(sheets()->getItemLoads()->count(), 1u);
}

TEST_F(ItemsTest, AnItemIsReleasedWithItsSprite) {
    Item* item = ItemFactory::createItem(1);
    ASSERT_NE(item, nullptr);
    engine::Sprite* sprite = item->getSprite();
    // Both objects need a reference from this case before the pool is cleared. After that the item
    // has only this one, so the release below destroys it, while the sprite survives and its count
    // can still be read.
    sprite->retain();
    item->retain();
    engine::AutoreleasePool::getInstance()->clear();
    const unsigned held = sprite->getReferenceCount();
    EXPECT_EQ(held, 2u) << "this case and the item";
    item->release();
    EXPECT_EQ(sprite->getReferenceCount(), held - 1) << "the item let go of its sprite";
    sprite->release();
}

}  // namespace
