// A visit: the friend's account and aquariums are built beside the player's
// and dropped again, while the player's own model stays untouched.
#include "CoreFixture.h"
#include "model/Player.h"
#include "model/VisitRow.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace coretest {
namespace {

// A visited row that reports when it goes.
class WatchedRow : public VisitRow {
public:
    // The flag is held by reference and written by the destructor, so it has to outlive the row.
    explicit WatchedRow(bool& destroyed) : _destroyed(destroyed) {}
    ~WatchedRow() override { _destroyed = true; }

private:
    bool& _destroyed;
};

// Signs in and then moves the own aquariums away from their signed-in state, so a visit that
// rebuilt or reset them would be noticed.
class CoreVisitTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The base SetUp() may have skipped or failed, and core must not be used then.
        if (IsSkipped() || HasFatalFailure()) return;
        setUptime(500);
        core->initSetUp(fixture("sign_in.json"));
        own = core->getWaterBoxManager_I();
        ASSERT_NE(own, nullptr);
        // After the sign-in aquarium 1 is current; with 2 chosen, a fall back to the default would
        // show.
        ASSERT_TRUE(own->switchWaterBox(2));
        // Raises the light level the player is trying out from the signed-in 1 to 2, without it
        // having been saved.
        own->getWaterBox(2)->nextLightDarkLevel();
    }

    // What must not change while a friend is visited.
    void expectOwnModelUntouched() {
        // The same manager object must still be there, not merely one with equal contents.
        EXPECT_EQ(core->getWaterBoxManager_I(), own);
        EXPECT_EQ(own->count(), 2);
        EXPECT_EQ(own->getCurrentWaterBox()->getWaterBoxId(), 2);
        EXPECT_EQ(own->getWaterBox(2)->countMoss(), 4);
        EXPECT_EQ(own->getWaterBox(2)->getLightDarkLevelTmp(), 2u);
        const Player* player = core->getPlayer();
        EXPECT_EQ(player->getId(), 77);
        EXPECT_EQ(player->getCode(), "c77");
        EXPECT_EQ(player->getName(), "Umi");
        EXPECT_EQ(player->getGold(), 1500);
        EXPECT_EQ(player->getTotalExperience(), 620);
        EXPECT_FALSE(player->getNotControl());
    }

    // Borrowed from the core without a reference, so it is valid only until another initSetUp()
    // replaces the manager.
    WaterBoxManager* own = nullptr;
};

TEST_F(CoreVisitTest, AVisitBuildsAndDropsTheFriendsModel) {
    bool rowDestroyed = false;
    auto* row = new WatchedRow(rowDestroyed);
    core->accessFriend(row);
    // The core holds the row alone from here on, so its destruction later proves that accessHome()
    // let go of it.
    row->release();
    EXPECT_FALSE(core->isHome());
    EXPECT_EQ(core->getVisitRow(), row);
    // Asked for, not yet answered: no aquariums are shown.
    EXPECT_EQ(core->getWaterBoxManager(), nullptr);

    core->initSetUpFriend(fixture("visit.json"));
    Player* visited = core->getFriend();
    ASSERT_NE(visited, nullptr);
    EXPECT_NE(visited, core->getPlayer());
    EXPECT_EQ(visited->getId(), 900);
    EXPECT_EQ(visited->getName(), "Aoi");
    EXPECT_EQ(visited->getTotalExperience(), 5000);
    // A friend's account codes are never taken.
    EXPECT_EQ(visited->getCode(), "");
    EXPECT_EQ(visited->getExtendCode(), "");
    EXPECT_TRUE(visited->getNotControl());

    WaterBoxManager* shown = core->getWaterBoxManager();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, core->getWaterBoxManager_You());
    EXPECT_NE(shown, own);
    ASSERT_EQ(shown->count(), 2);
    // The friend also has an aquarium 1, so an id means something only together with its manager.
    EXPECT_EQ(shown->getCurrentWaterBox()->getWaterBoxId(), 1);
    WaterBox* friendsBox = shown->getWaterBox(4);
    EXPECT_EQ(friendsBox->countMoss(), 6);
    EXPECT_EQ(friendsBox->getLightDarkLevel(), 2u);
    expectOwnModelUntouched();

    // Going home: the visit ends, then the friend's model goes.
    core->accessHome();
    EXPECT_TRUE(core->isHome());
    // The row goes with accessHome() already, while the friend's model stays until
    // releaseFriend().
    EXPECT_TRUE(rowDestroyed);
    EXPECT_EQ(core->getVisitRow(), nullptr);
    EXPECT_EQ(core->getWaterBoxManager(), own);
    core->releaseFriend();
    EXPECT_EQ(core->getFriend(), nullptr);
    EXPECT_EQ(core->getWaterBoxManager_You(), nullptr);
    expectOwnModelUntouched();
    // Without a visit there is nothing to drop.
    core->releaseFriend();
    EXPECT_EQ(core->getWaterBoxManager(), own);
}

TEST_F(CoreVisitTest, AFailedVisitReturnsToTheOwnAquariums) {
    // No visit answer follows, so accessHome() has to bring back the own set without any friend's
    // model having been built.
    core->accessFriend(nullptr);
    EXPECT_EQ(core->getWaterBoxManager(), nullptr);
    core->accessHome();
    EXPECT_EQ(core->getWaterBoxManager(), own);
    expectOwnModelUntouched();
}

TEST_F(CoreVisitTest, ANewVisitAnswerReplacesTheEarlierFriend) {
    struct ControlCase {
        const char* name;
        const char* answer;
        bool notControl;
    };
    // Only the number 1 marks a friend; 2, a missing key and the string "1" do not. The marked
    // case comes first, so a flag carried over to the next friend would show.
    const ControlCase cases[] = {
        {"marked", R"({"member_id":901,"member_not_control":1,"waterbox_0":{"w_i":3}})", true},
        {"controllable", R"({"member_id":902,"member_not_control":2,"waterbox_0":{"w_i":3}})", false},
        {"absent", R"({"member_id":903,"waterbox_0":{"w_i":3}})", false},
        {"of another type", R"({"member_id":904,"member_not_control":"1","waterbox_0":{"w_i":3}})", false},
    };
    // The visit starts once, so each answer replaces the friend before it without a return home in
    // between.
    core->accessFriend(nullptr);
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player* earlier = core->getFriend();
        // The first round has no earlier friend. Later ones keep the old object alive, so that its
        // count can be read after the replacement.
        if (earlier) earlier->retain();
        core->initSetUpFriend(testsupport::answer(c.answer));
        if (earlier) {
            // Nothing but this test holds the earlier friend any more.
            EXPECT_EQ(earlier->getReferenceCount(), 1u);
            earlier->release();
        }
        EXPECT_EQ(core->getFriend()->getNotControl(), c.notControl);
        EXPECT_EQ(core->getWaterBoxManager()->getCurrentWaterBox()->getWaterBoxId(), 3);
    }
    expectOwnModelUntouched();
    core->accessHome();
    core->releaseFriend();
}

TEST_F(CoreVisitTest, EventsThatBelongAtHomeWaitForTheEndOfTheVisit) {
    log.clear();
    core->accessFriend(nullptr);
    // The login event queued by the sign-in must stay in the queue here, not be dropped, as the
    // call after the return still finds it.
    core->event();
    EXPECT_TRUE(log.empty());
    core->accessHome();
    core->event();
    EXPECT_EQ(log, CallLog{"scene.login"});
}

}  // namespace
}  // namespace coretest
