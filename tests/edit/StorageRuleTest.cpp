// The storage button of the edit modes: an aquarium becomes a store room
// only while at least one other aquarium stays a normal one; turning a
// store room back is always allowed.
#include "EditFixture.h"
#include "support/NodeTouch.h"

namespace edittest {
namespace {

struct StorageCase {
    const char* name;
    // Aquariums 2 and 3 kept, and which of the three are store rooms.
    bool keep2, keep3;
    bool store1, store2, store3;
    // Part of the message shown, or "" when the change is allowed.
    const char* message;
};

void PrintTo(const StorageCase& c, std::ostream* out) { *out << c.name; }

class StorageRuleTest : public EditTest, public ::testing::WithParamInterface<StorageCase> {};

const StorageCase kStorage[] = {
    {"OneAquariumIsRefused", false, false, false, false, false, "requires 2+ aquariums"},
    {"TwoNormalAquariumsAllowOne", true, false, false, false, false, ""},
    {"TwoWithAStoreRoomAreRefused", true, false, false, true, false, "cannot"},
    // The rule as it stands: three aquariums with one store room keep a normal one after a second.
    {"ThreeWithOneStoreRoomAllowASecond", true, true, false, true, false, ""},
    {"ThreeWithTwoStoreRoomsAreRefused", true, true, false, true, true, "cannot"},
    {"AStoreRoomTurnsBackAlways", true, false, true, true, false, ""},
};

// Tests the storage button's rule and its refusal messages.
TEST_P(StorageRuleTest, AStoreRoomLeavesANormalAquarium) {
    const StorageCase& c = GetParam();
    std::string text = editFixture();
    if (!c.keep3) text = withoutWaterBox(text, 3);
    if (!c.keep2) text = withoutWaterBox(text, 2);
    if (c.store1) text = withStoreRoom(text, 1);
    if (c.store2) text = withStoreRoom(text, 2);
    if (c.store3) text = withStoreRoom(text, 3);
    start(text);
    longPress(item(11));
    ASSERT_TRUE(mode->isItemEditMode());
    ASSERT_TRUE(water->getBoxButton()->isVisible());
    WaterBox* current = currentWaterBox();
    ASSERT_EQ(current->getBoxFlagTmp(), c.store1);
    tap(water->getBoxButton());
    frames(2);
    const std::vector<std::string> boards = testsupport::boardTexts(home->getMessageLayer());
    if (*c.message) {
        ASSERT_EQ(boards.size(), 1u);
        EXPECT_NE(boards[0].find(c.message), std::string::npos) << boards[0];
        EXPECT_EQ(current->getBoxFlagTmp(), c.store1) << "nothing changes";
        return;
    }
    EXPECT_TRUE(boards.empty()) << ::testing::PrintToString(boards);
    EXPECT_EQ(current->getBoxFlagTmp(), !c.store1);
    EXPECT_TRUE(testsupport::showsFrame(water->getBoxButton(),
                                        c.store1 ? "btn_inventory_off.png" : "btn_inventory_on.png"));
    EXPECT_TRUE(testsupport::showsFrame(tank(1), c.store1 ? "btn_tank_on.png" : "btn_tank_inventory_on.png"));
}

INSTANTIATE_TEST_SUITE_P(Rule, StorageRuleTest, ::testing::ValuesIn(kStorage),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace edittest
