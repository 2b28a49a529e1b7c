// The game core's life cycle and what a sign-in answer builds: the clock,
// the account, the aquariums, the icon badge, the share bonus, the
// campaigns and the login events.
#include "CoreFixture.h"
#include "Util/PNRecordKeys.h"
#include "model/Achievement.h"
#include "model/CampaignManager.h"
#include "model/DailyMission.h"
#include "model/Event.h"
#include "model/EventManager.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace coretest {
namespace {

// The queue as lines: "login", "pickup", "other".
std::vector<std::string> queued(GameCore* core) {
    // Reads the queue from its head without taking anything out, so a test can check the order and
    // still call event() afterwards.
    std::vector<std::string> lines;
    for (engine::Ref* object : *core->getEventManager()->getEvents()) {
        auto* event = static_cast<Event*>(object);
        // An event that is neither a login bonus nor a daily pickup, such as an achievement, ends
        // up as "other".
        if (EventManager::loginBonusEvent(event)) {
            lines.push_back("login");
        } else if (EventManager::dailyPickupEvent(event)) {
            lines.push_back("pickup");
        } else {
            lines.push_back("other");
        }
    }
    return lines;
}

class CoreSetUpTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Returning from the base SetUp() does not stop this one, so a skip or fatal failure there
        // is checked before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        setUptime(500);
        testsupport::HostRecord::reset();
        // Set once more after the reset, so that the uptime is 500 whatever the reset does to it.
        setUptime(500);
    }
};

TEST_F(CoreSetUpTest, ANewCoreIsEmptyAndReadsItsHelpFlagsAgain) {
    core->initSetUp(fixture("sign_in.json"));
    // Leaves a stored record behind, which the next core has to find.
    core->showedFriendHelp();
    ASSERT_TRUE(core->haveShowedFriendHelp());
    PNRecordIO::write(PNRecordKeys::kChallengeHelp, 2);  // only 1 means shown

    GameCore::releaseGameCore();
    // From here on core names the released object, so the test asks only fresh.
    GameCore* fresh = GameCore::sharedGameCore();
    EXPECT_TRUE(fresh->isHome());
    EXPECT_EQ(fresh->getWaterBoxManager(), nullptr);
    EXPECT_EQ(fresh->getWaterBoxManager_I(), nullptr);
    EXPECT_EQ(fresh->getFriend(), nullptr);
    EXPECT_EQ(fresh->getVisitRow(), nullptr);
    // The clock of the earlier sign-in went with the old core; a new one starts at 0.
    EXPECT_EQ(fresh->nowTimeStamp(), 0);
    EXPECT_EQ(fresh->getEventManager()->getEvents()->count(), 0u);
    EXPECT_EQ(fresh->getPlayer()->getId(), 0);
    EXPECT_EQ(fresh->getDelegate(), nullptr);
    EXPECT_TRUE(fresh->getOverLevel99Data().empty());
    // The help flag outlives the core because it is read from the stored record, unlike the
    // account and the aquariums.
    EXPECT_TRUE(fresh->haveShowedFriendHelp());
    EXPECT_FALSE(fresh->haveShowedChallengeHelp());
    fresh->showedChallengeHelp();
    // Showing the help replaces the stored 2 with 1, so the record is overwritten even by a
    // smaller value.
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kChallengeHelp), 1);
}

TEST_F(CoreSetUpTest, TheTutorialAndTheDropHelpAreBitsOfTheEventBits) {
    struct BitsCase {
        int eventBits;
        bool tutorial;
        bool dropHelp;
    };
    // Bit 1 stands for the tutorial and bit 4 for the drop help; 2 sets neither, and 7 = 1 + 2 + 4
    // sets both. Going from 1 to 4 must turn the tutorial off again, so setEventBit() replaces the
    // bits instead of adding to them.
    const BitsCase cases[] = {{0, false, false}, {1, true, false}, {4, false, true}, {2, false, false}, {7, true, true}};
    for (const BitsCase& c : cases) {
        core->getPlayer()->setEventBit(c.eventBits);
        EXPECT_EQ(core->haveFinishedTutorial(), c.tutorial) << c.eventBits;
        EXPECT_EQ(core->haveFinishedDropItemHelp(), c.dropHelp) << c.eventBits;
    }
}

TEST_F(CoreSetUpTest, ASignInAnswerBuildsTheWholeModel) {
    core->initSetUp(fixture("sign_in.json"));

    // The uptime stands still at 500, so the time is exactly that of the answer.
    EXPECT_EQ(core->nowTimeStamp(), 1700000000);

    const Player* player = core->getPlayer();
    EXPECT_EQ(player->getId(), 77);
    EXPECT_EQ(player->getCode(), "c77");
    EXPECT_EQ(player->getName(), "Umi");
    EXPECT_EQ(player->getFriendCode(), "AB12CD34");
    EXPECT_EQ(player->getExtendCode(), "pw123456");
    EXPECT_EQ(player->getTotalExperience(), 620);
    EXPECT_EQ(player->getGold(), 1500);
    EXPECT_EQ(player->getDiamond(), 20);
    EXPECT_EQ(player->getGoldTicket(), 2);
    EXPECT_EQ(player->fishHolderCount(), 8);
    EXPECT_EQ(player->itemHolderCount(), 11);
    EXPECT_EQ(player->friendHolderCount(), 25);
    EXPECT_TRUE(core->haveFinishedTutorial());
    EXPECT_TRUE(core->haveFinishedDropItemHelp());
    EXPECT_TRUE(player->isClearedAchievement(4));
    EXPECT_TRUE(core->getPlayer()->getDailyMission()->isClearedMission(0));
    EXPECT_EQ(core->getPlayer()->getAllFriends()->count(), 3u);
    EXPECT_EQ(core->getPlayer()->getInfos()->count(), 1u);

    // The own aquariums in answer order, the smallest id current, each with its own state.
    WaterBoxManager* own = core->getWaterBoxManager_I();
    ASSERT_NE(own, nullptr);
    // At home the shown set is the own manager itself, not a copy, and there is no friend's set
    // beside it.
    EXPECT_EQ(core->getWaterBoxManager(), own);
    EXPECT_EQ(core->getWaterBoxManager_You(), nullptr);
    ASSERT_EQ(own->count(), 2);
    EXPECT_EQ(own->getCurrentWaterBox()->getWaterBoxId(), 1);
    WaterBox* second = own->getWaterBox(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->countMoss(), 4);
    EXPECT_EQ(second->getLightDarkLevel(), 1u);
    // A level taken from the answer does not count as a change made by the player.
    EXPECT_FALSE(second->hasChangedLightDarkLevel());
    EXPECT_FALSE(second->getBoxFlag());
    WaterBox* first = own->getWaterBox(1);
    EXPECT_EQ(first->getLightDarkLevel(), 2u);
    // The two aquariums differ in light level and box flag, so values mixed up between them would
    // show.
    EXPECT_TRUE(first->getBoxFlag());
    EXPECT_TRUE(first->getBoxFlagTmp());

    // Two friend requests received.
    EXPECT_EQ(hostCalls("NativeCodeLauncher.setIconBadgeNumber"), std::vector<std::string>{"2"});
    // The server's share count reached the stored 0.
    EXPECT_TRUE(core->getEnableTwitterBonus());
    // The offer also raises the record from 0 to the count in the answer.
    EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), 300);
    EXPECT_TRUE(core->getCampaignManager()->enablePickupEvent1());
    EXPECT_EQ(queued(core), (std::vector<std::string>{"login", "pickup"}));

    // The login bonus shows first, and nothing of the answer reached the scene before.
    EXPECT_TRUE(log.empty());
    core->event();
    // One call handles one event: the pickup queued behind the login bonus has not reached the
    // scene.
    EXPECT_EQ(log, CallLog{"scene.login"});
}

TEST_F(CoreSetUpTest, WithoutALoginCountNoLoginEventIsQueuedEvenWhileThePickupRuns) {
    JsonMap answer = fixture("sign_in.json");
    // The campaign still runs without this key, so the empty queue below comes from the missing
    // login count alone.
    answer.erase("login_count");
    core->initSetUp(answer);
    EXPECT_TRUE(core->getCampaignManager()->enablePickupEvent1());
    EXPECT_TRUE(queued(core).empty());

    // A later reload with a login count queues both; the login bonus goes to the head.
    core->getEventManager()->stackAchievementEvent(9);
    core->reload(testsupport::answer(R"({"login_count":1})"));
    // The pickup joins at the tail, behind the achievement that was already waiting, so the two
    // login events end up on either side of it.
    EXPECT_EQ(queued(core), (std::vector<std::string>{"login", "other", "pickup"}));
}

TEST_F(CoreSetUpTest, TheShareBonusIsOfferedWhileTheServersCountReachesTheStoredOne) {
    struct ShareCase {
        const char* name;
        const char* answer;
        int64_t stored;
        bool offered;
        int64_t storedAfter;
    };
    // The offer needs a number at or above the stored one. 450.7 is cut to 450 and stored, 299
    // falls short of 300, and the string "400" is treated like a missing key although its digits
    // would be enough.
    const ShareCase cases[] = {
        {"equal", R"({"t_b_e_l":300})", 300, true, 300},
        {"above", R"({"t_b_e_l":450.7})", 300, true, 450},
        {"one less", R"({"t_b_e_l":299})", 300, false, 300},
        {"absent", "{}", 300, false, 300},
        {"of another type", R"({"t_b_e_l":"400"})", 300, false, 300},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because an offer can raise the record, as from 300 to 450 in
        // the second one.
        PNRecordIO::writeLong(PNRecordKeys::kTwitterBonus, c.stored);
        // An earlier offer does not survive an answer that makes none.
        core->setEnableTwitterBonus(true);
        core->reload(testsupport::answer(c.answer));
        EXPECT_EQ(core->getEnableTwitterBonus(), c.offered);
        EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), c.storedAfter);
    }
}

TEST_F(CoreSetUpTest, ADismissedShareBonusWaitsFor100MoreShares) {
    core->reload(testsupport::answer(R"({"t_b_e_l":300})"));
    ASSERT_TRUE(core->getEnableTwitterBonus());
    core->twitterBonusHidden();
    EXPECT_FALSE(core->getEnableTwitterBonus());
    // The record was 300 when the bonus was dismissed, and 300 + 100 = 400 is the next count that
    // brings an offer.
    EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), 400);
    // Only once offered does dismissing raise the record.
    core->twitterBonusHidden();
    EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), 400);
    // One share short of the record gives no offer; the next answer shows that reaching 400
    // exactly is enough.
    core->reload(testsupport::answer(R"({"t_b_e_l":399})"));
    EXPECT_FALSE(core->getEnableTwitterBonus());
    core->reload(testsupport::answer(R"({"t_b_e_l":400})"));
    EXPECT_TRUE(core->getEnableTwitterBonus());
}

TEST_F(CoreSetUpTest, TheIconBadgeCountsReceivedRequestsOnly) {
    // The only friend entry has status 3, which is not a received request, so the count stays 0.
    core->initSetUp(testsupport::answer(R"({"friend_0":{"friend_id":41,"friend_member_id":900,"status":3}})"));
    core->refreshIconBadgeNumber();
    // The set-up reports the first value and the refresh the second. A count of 0 is sent as well,
    // which lets an earlier badge number be replaced.
    EXPECT_EQ(hostCalls("NativeCodeLauncher.setIconBadgeNumber"), (std::vector<std::string>{"0", "0"}));
}

TEST_F(CoreSetUpTest, ASecondSetUpReplacesTheOwnAquariums) {
    core->initSetUp(fixture("sign_in.json"));
    WaterBoxManager* before = core->getWaterBoxManager_I();
    // The test's own reference keeps the old manager alive. That allows its count to be read later
    // and rules out that the new manager gets the same address.
    before->retain();
    core->initSetUp(testsupport::answer(R"({"waterbox_0":{"w_i":5}})"));
    EXPECT_NE(core->getWaterBoxManager_I(), before);
    // Only the test's reference is left, so the core gave up all of its own.
    EXPECT_EQ(before->getReferenceCount(), 1u);
    before->release();
    EXPECT_EQ(core->getWaterBoxManager()->getCurrentWaterBox()->getWaterBoxId(), 5);
    // An answer without a clock leaves it as it was.
    EXPECT_EQ(core->nowTimeStamp(), 1700000000);
}

}  // namespace
}  // namespace coretest
