// The exact form bodies of the edit-mode sync commands.
#include "ModeCommands.h"
#include "model/FishHolder.h"
#include "model/ItemHolder.h"

namespace modestest {
namespace {

using commandtest::common;

// Moves are grouped by destination aquarium, 2 before 3. Each fish carries its destination first
// and its scale type second.
const char kFishMoves[] =
    "&fish_30_destination_waterbox_id=2&fish_30_scale_type=0"
    "&fish_31_destination_waterbox_id=3&fish_31_scale_type=2&fish_32_destination_waterbox_id=3&fish_32_scale_type=1";
// Resized fish that stay where they are. This part goes out only when the caller asks for sizes,
// or with the plain close.
const char kFishSizes[] = "&fish_10_scale_type=1&fish_11_scale_type=2";
// x from the middle of a 960-wide window.
const char kItemPlacement[] =
    "&item_20_x=120.000&item_20_y=100.000&item_20_z=3.250&item_20_scale_type=2&item_20_flip_x=1"
    "&item_21_x=0.000&item_21_y=40.000&item_21_z=0.000&item_21_scale_type=3&item_21_flip_x=0";
// Unlike a moved fish, a moved item sends its destination alone, with no scale type.
const char kItemMoves[] = "&item_40_destination_waterbox_id=2";

class EditCommandBodiesTest : public ModeCommandTest {};

// One run of commands over a single aquarium. The pending light level and storage flag carry over
// from step to step, so moving or dropping a step changes the bodies expected after it.
TEST_F(EditCommandBodiesTest, BodiesInOrder) {
    RecordingTarget* target = makeTarget("t");
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    std::vector<std::string> bodies;
    // The command runs while the arguments are evaluated, so by the time this body starts it has
    // already been sent. Only its result is checked here; the expected body is stored for the
    // comparison at the end.
    auto expect = [&](bool sent, const std::string& page, const std::string& fields) {
        EXPECT_TRUE(sent) << page << fields;
        bodies.push_back(common(page, account) + fields);
    };
    // A std::string, because two character arrays cannot be joined with +.
    const std::string sizes = kFishSizes;

    // Nothing pending on the aquarium.
    expect(server->closeFishEditModeTypeSync(true, target, success, offline), "fish_update_sync",
           std::string(kFishMoves) + kFishSizes);
    expect(server->closeFishEditModeTypeSync(false, target, success, offline), "fish_update_sync", kFishMoves);
    // The plain close puts w_s_w_i ahead of the sizes, while the sync commands put the status
    // fields last.
    expect(server->closeFishEditMode(target, nullptr, offline, nullptr), "change_waterbox_status_and_fish",
           std::string("&w_s_w_i=1") + kFishSizes);
    // Placement only: the item waiting for aquarium 2 travels with the sync command below, not
    // with this one.
    expect(server->closeItemEditMode(target, nullptr, offline, nullptr), "item_update", kItemPlacement);
    expect(server->closeItemEditModeTypeSync(target, success, offline), "item_update_sync",
           std::string(kItemPlacement) + kItemMoves);

    // The light level goes from 0 to 2 and the storage flag on.
    current->nextLightDarkLevel();
    current->nextLightDarkLevel();
    current->nextBoxFlag();
    expect(server->closeFishEditModeTypeSync(true, target, success, offline), "fish_update_sync",
           std::string(kFishMoves) + kFishSizes + "&w_l_d_l=2&w_b_f=1&w_s_w_i=1");
    // The same pending values go out again here and in the item sync after it, so sending does not
    // settle them. Only the decision calls further down do.
    expect(server->changeWaterBoxStatusFishEditMode(true, target, success, offline),
           "change_waterbox_status_and_fish", sizes + "&w_l_d_l=2&w_b_f=1&w_s_w_i=1");
    expect(server->closeItemEditModeTypeSync(target, success, offline), "item_update_sync",
           std::string(kItemPlacement) + kItemMoves + "&w_l_d_l=2&w_b_f=1&w_s_w_i=1");
    // The fish edit mode's plain close never sends the pending values.
    expect(server->closeFishEditMode(target, nullptr, offline, nullptr), "change_waterbox_status_and_fish",
           std::string("&w_s_w_i=1") + kFishSizes);

    // Only the storage flag differs.
    current->decisionLightDarkLevel();
    // With the light level settled at 2, its key drops out. Passing false leaves out the sizes and
    // also changes the page to the one without the fish.
    expect(server->changeWaterBoxStatusFishEditMode(false, target, success, offline), "change_waterbox_status",
           "&w_b_f=1&w_s_w_i=1");
    // Both differ again: the light level goes round to 0 and the flag back off.
    current->decisionBoxFlag();
    // The settled level is 2, so one step wraps round to 0. A value of 0 is still sent, because a
    // field counts as changed when it differs from the settled value, not when it is nonzero.
    current->nextLightDarkLevel();
    current->nextBoxFlag();
    expect(server->changeWaterBoxStatusFishEditMode(false, target, success, offline), "change_waterbox_status",
           "&w_l_d_l=0&w_b_f=0&w_s_w_i=1");
    // Only the light level differs.
    current->decisionBoxFlag();
    // The flag is now settled at 0 and drops out, while level 0 still differs from the settled 2.
    expect(server->changeWaterBoxStatusFishEditMode(true, target, success, offline),
           "change_waterbox_status_and_fish", sizes + "&w_l_d_l=0&w_s_w_i=1");

    // Bodies are compared as one list, so a missing, extra or reordered command fails here as well
    // as a wrong field.
    EXPECT_EQ(receivedBodies(bodies.size()), bodies);
}

// The status command compares values, not presses: a change that was undone makes it return false
// and send nothing.
TEST_F(EditCommandBodiesTest, WithNothingChangedTheStatusCommandSendsNothing) {
    RecordingTarget* target = makeTarget("t");
    // Pressed twice, the storage button restores the flag.
    current->nextBoxFlag();
    current->nextBoxFlag();
    EXPECT_FALSE(server->changeWaterBoxStatusFishEditMode(true, target, jsonhandler_sel(RecordingTarget::onSuccess),
                                                          requesthandler_sel(RecordingTarget::onOffline)));
    // A frame runs before the checks, so a callback or request put off until then would show up.
    test_support::stepFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(httpsServer->requests().empty());
}

// The sync commands differ from the status command here: with no moves and no placement they still
// return true and go out.
TEST_F(EditCommandBodiesTest, AnEmptySyncSendsOnlyTheCommonFields) {
    RecordingTarget* target = makeTarget("t");
    WaterBoxManager* own = core->getWaterBoxManager_I();
    // Waiting fish and items are held by the aquarium they are going to, so all three have to be
    // emptied.
    for (int id : {1, 2, 3}) {
        own->getWaterBox(id)->getWillFishHolder()->removeAllRow();
        own->getWaterBox(id)->getWillItemHolder()->removeAllRow();
    }
    // Without this the item sync would still carry the placement of items 20 and 21.
    current->removeItemAll();
    EXPECT_TRUE(server->closeFishEditModeTypeSync(false, target, nullptr, nullptr));
    EXPECT_TRUE(server->closeItemEditModeTypeSync(target, nullptr, nullptr));
    EXPECT_EQ(receivedBodies(2), (std::vector<std::string>{common("fish_update_sync", account),
                                                           common("item_update_sync", account)}));
}

// The order matters: the plain close is checked first, while aquarium 2 is still unmarked. The
// sync then marks 2, which receives item 40, but not 3, which receives only fish, nor the current
// one, whose items were merely placed.
TEST_F(EditCommandBodiesTest, OnlyAquariumsThatReceiveItemsAreMarkedForANewThumbnail) {
    RecordingTarget* target = makeTarget("t");
    WaterBoxManager* own = core->getWaterBoxManager_I();
    EXPECT_TRUE(server->closeItemEditMode(target, nullptr, nullptr, nullptr));
    EXPECT_FALSE(own->getWaterBox(2)->getReservedCap());
    EXPECT_TRUE(server->closeItemEditModeTypeSync(target, nullptr, nullptr));
    EXPECT_FALSE(current->getReservedCap());
    EXPECT_TRUE(own->getWaterBox(2)->getReservedCap());
    EXPECT_FALSE(own->getWaterBox(3)->getReservedCap());
}

TEST_F(EditCommandBodiesTest, MovesWalkTheAquariumsByIdFromOneToTheCount) {
    RecordingTarget* target = makeTarget("t");
    // Read in the order 3, 1, 2; the moves still go by id.
    core->initSetUp(testsupport::answer(R"({"waterbox_0":{"w_i":3},"waterbox_1":{"w_i":1},"waterbox_2":{"w_i":2}})"));
    WaterBoxManager* own = core->getWaterBoxManager_I();
    // Aquarium 3 is filled before 2, so neither the order of reading nor the order of adding would
    // give the expected body.
    own->getWaterBox(3)->willAddFish(keep(new HungryFish(31, 2, 100, 0)));
    own->getWaterBox(2)->willAddFish(keep(new HungryFish(30, 0, 100, 0)));
    own->getWaterBox(3)->willAddItem(keepItem(41, 0, 0, 0, false, 3));
    own->getWaterBox(1)->willAddItem(keepItem(40, 0, 0, 0, false, 3));
    EXPECT_TRUE(server->closeFishEditModeTypeSync(false, target, nullptr, nullptr));
    EXPECT_TRUE(server->closeItemEditModeTypeSync(target, nullptr, nullptr));
    EXPECT_EQ(receivedBodies(2),
              (std::vector<std::string>{
                  common("fish_update_sync", account) +
                      "&fish_30_destination_waterbox_id=2&fish_30_scale_type=0"
                      "&fish_31_destination_waterbox_id=3&fish_31_scale_type=2",
                  common("item_update_sync", account) +
                      "&item_40_destination_waterbox_id=1&item_41_destination_waterbox_id=3",
              }));
}

// Each case builds the placement fields directly, without a request to the server.
TEST_F(EditCommandBodiesTest, PositionsTravelInFullSizeUnitsFromTheMiddle) {
    struct LayoutCase {
        const char* name;
        float width, height;
        float x, y, z;
        const char* fields;
    };
    // In the 480-wide window, x is (300 - 240) * 2 = 120 and y is 50 * 2 = 100. At 960 the same
    // spot is 600 - 480 = 120 and 100, with no doubling. The depth stays 7.5 in both. Left of the
    // middle x turns negative: 10.25 - 480 = -469.75.
    const LayoutCase cases[] = {
        {"half-size layout", 480, 320, 300, 50, 7.5f,
         "&item_60_x=120.000&item_60_y=100.000&item_60_z=7.500&item_60_scale_type=1&item_60_flip_x=0"},
        {"full-size layout", 960, 640, 600, 100, 7.5f,
         "&item_60_x=120.000&item_60_y=100.000&item_60_z=7.500&item_60_scale_type=1&item_60_flip_x=0"},
        {"left of the middle", 960, 640, 10.25f, 0.5f, 0,
         "&item_60_x=-469.750&item_60_y=0.500&item_60_z=0.000&item_60_scale_type=1&item_60_flip_x=0"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window has to be set before the fields are built, since both the middle and the
        // scale come from it.
        setWindow(c.width, c.height);
        engine::Array* items = engine::Array::create();
        items->addObject(keepItem(60, c.x, c.y, c.z, false, 1));
        RequestDictionary* dictionary = RequestDictionary::create("item_update");
        // The fields are added to the dictionary passed in, and that same dictionary is returned.
        EXPECT_EQ(server->_createItemEditJsonSupport(dictionary, items), dictionary);
        EXPECT_EQ(dictionary->convertRequestData()->getString(), common("item_update", account) + c.fields);
    }
}

// The walk ends at a slot of another type instead of skipping it, so the valid item 61 behind it
// is left out too.
TEST_F(EditCommandBodiesTest, PlacementStopsAtTheFirstSlotThatIsNoItem) {
    engine::Array* items = engine::Array::create();
    items->addObject(keepItem(60, 480, 10, 1, true, 3));
    items->addObject(engine::Array::create());
    items->addObject(keepItem(61, 480, 10, 1, true, 3));
    RequestDictionary* dictionary = RequestDictionary::create("item_update");
    server->_createItemEditJsonSupport(dictionary, items);
    // An empty array and a null one add nothing, and the fields already in the dictionary stay.
    server->_createItemEditJsonSupport(dictionary, engine::Array::create());
    server->_createItemEditJsonSupport(dictionary, nullptr);
    EXPECT_EQ(dictionary->convertRequestData()->getString(),
              common("item_update", account) +
                  "&item_60_x=0.000&item_60_y=10.000&item_60_z=1.000&item_60_scale_type=3&item_60_flip_x=1");
}

}  // namespace
}  // namespace modestest
