/*
 * Supplies two things to the mode command tests: a table of nine calls in which each lambda takes
 * the server and the receiving target, and a fixture that builds the player, aquariums, fish and
 * items those calls report on. SetUp fills the model first and sets the server's answer last, so a
 * test can send any table entry at once or override the answer. Objects made with new pass through
 * keep(), and TearDown releases them before the base fixture goes down.
 */
#pragma once
// The edit-mode, food, cleaning and level-up commands as their callers send
// them, over a signed-in player with total experience 620 whose own
// aquariums are 1 (current), 2 and 3. Aquarium 1 holds fish 10 and 11 and
// items 20 and 21; fish 30 waits to move into aquarium 2, fish 31 and 32
// into aquarium 3, and item 40 into aquarium 2.

#include <initializer_list>
#include <string>
#include <vector>

#include "commands/CommandsFixture.h"
#include "engine/Array.h"
#include "fish/Fish.h"
#include "model/DropItemHolder.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "support/JsonAnswer.h"

namespace modestest {

using accounttest::PlacedItem;
using commandtest::Command;
using commandtest::CommandTest;

// A fish as the aquarium holds it: its id, size and hunger.
class HungryFish : public Fish {
public:
    HungryFish(int id, SCALE_TYPE scaleType, int hungryPercent, int64_t updated) {
        setId(id);
        setScaleType(scaleType);
        setHungryPercent(hungryPercent);
        setHungryPercentUpdateTimestamp(updated);
    }
    // Does nothing, so a fish made here has no animation to run when its swim animation is
    // started.
    void startSwimAnimation() override {}
};

// The handlers are locals, so the lambdas capture them by copy and stay usable after this function
// returns. The target is passed on each call, which lets one entry serve several targets.
inline std::vector<Command> modeCommands() {
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    const ErrorHandler error = errorhandler_sel(RecordingTarget::onError);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    const RequestHandler timeout = requesthandler_sel(RecordingTarget::onTimeout);
    return {
        {"closeFishEditModeTypeSync", "fish_update_sync",
         [=](Server* s, RecordingTarget* t) { return s->closeFishEditModeTypeSync(true, t, success, offline); }},
        {"changeWaterBoxStatusFishEditMode", "change_waterbox_status",
         [=](Server* s, RecordingTarget* t) { return s->changeWaterBoxStatusFishEditMode(false, t, success, offline); }},
        {"closeFishEditMode", "change_waterbox_status_and_fish",
         [=](Server* s, RecordingTarget* t) { return s->closeFishEditMode(t, success, offline, timeout); }},
        {"closeItemEditModeTypeSync", "item_update_sync",
         [=](Server* s, RecordingTarget* t) { return s->closeItemEditModeTypeSync(t, success, offline); }},
        {"closeItemEditMode", "item_update",
         [=](Server* s, RecordingTarget* t) { return s->closeItemEditMode(t, success, offline, timeout); }},
        {"closeFoodMode", "close_food_mode",
         [=](Server* s, RecordingTarget* t) { return s->closeFoodMode(t, -1, success, offline, timeout); }},
        {"closeCleanMode", "close_clean_mode",
         [=](Server* s, RecordingTarget* t) { return s->closeCleanMode(t, -1, success, offline, timeout); }},
        {"levelupFoodMode", "level_up",
         [=](Server* s, RecordingTarget* t) { return s->levelupFoodMode(t, success, error, offline); }},
        {"levelupCleanMode", "level_up",
         [=](Server* s, RecordingTarget* t) { return s->levelupCleanMode(t, success, error, offline); }},
    };
}

class ModeCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the code below would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        setWindow(960, 640);
        core = GameCore::sharedGameCore();
        // The literals join into one JSON object. Its keys count from 0 but the ids in w_i from 1,
        // so waterbox_1 is the aquarium fetched below as getWaterBox(2).
        core->initSetUp(testsupport::answer(
            R"({"total_experience":620,"waterbox_0":{"w_i":1,"m_c":5,"d_e_c":30,"d_d_c":4},)"
            R"("waterbox_1":{"w_i":2},"waterbox_2":{"w_i":3}})"));
        signedInPlayer(77, "c77");
        WaterBoxManager* own = core->getWaterBoxManager_I();
        current = own->getCurrentWaterBox();
        ASSERT_EQ(current->getWaterBoxId(), 1);
        add(current, {keep(new HungryFish(10, 1, 80, 1700000100)), keep(new HungryFish(11, 2, 0, 1699990000))});
        current->addItem(keepItem(20, 600, 100, 3.25f, true, 2));
        current->addItem(keepItem(21, 480, 40, 0, false, 3));
        own->getWaterBox(2)->willAddFish(keep(new HungryFish(30, 0, 100, 0)));
        own->getWaterBox(3)->willAddFish(keep(new HungryFish(31, 2, 100, 0)));
        own->getWaterBox(3)->willAddFish(keep(new HungryFish(32, 1, 100, 0)));
        own->getWaterBox(2)->willAddItem(keepItem(40, 100, 100, 1, false, 1));
        // Cleaning picked up stars worth 18 and all 4 diamonds.
        current->getDropItemHolder()->memory();
        current->getDropItemHolder()->generateExp(12);
        // The default answer is a success whose value "v" appears in the log as "t.success:v".
        answerAll("{\"exception\":0,\"value\":\"v\"}");
    }

    void TearDown() override {
        // Gives back the one reference held per kept object; a null passed to keep() would crash
        // here.
        for (engine::Ref* object : kept) object->release();
        kept.clear();
        CommandTest::TearDown();
    }

    // Returns its argument, so a new object can be registered inside the call that uses it.
    template <typename T>
    T* keep(T* object) {
        kept.push_back(object);
        return object;
    }
    Item* keepItem(int id, float x, float y, float z, bool flipped, int scaleType) {
        PlacedItem* item = keep(new PlacedItem(7, x, y, z, flipped, scaleType));
        item->setId(id);
        return item;
    }
    static void add(WaterBox* waterBox, std::initializer_list<Fish*> fishes) {
        for (Fish* fish : fishes) waterBox->addFish(fish);
    }

    // A visit to member 900, whose current aquarium 2 holds fish 50 and 2 moss spots.
    void visitFriend() {
        // From here getWaterBoxManager() gives the friend's aquariums, while current still points
        // to the player's own aquarium 1.
        core->accessFriend(nullptr);
        core->initSetUpFriend(testsupport::answer(
            R"({"member_id":900,"waterbox_0":{"w_i":4,"m_c":9},"waterbox_1":{"w_i":2,"m_c":2,"d_e_c":40}})"));
        add(core->getWaterBoxManager()->getCurrentWaterBox(), {keep(new HungryFish(50, 0, 35, 1700000200))});
    }

    GameCore* core = nullptr;
    WaterBox* current = nullptr;
    std::vector<engine::Ref*> kept;
    std::vector<Command> commands = modeCommands();
    // Must match the id and code given to signedInPlayer() in SetUp.
    const std::string account = "&member_id=77&code=c77";
};

}  // namespace modestest
