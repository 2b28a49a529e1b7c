// The home scene and the game core's event queue: what each pop-up's close
// does, one event at a time, the push reload, level-up and the share bonus.
#include <functional>
#include <string>
#include <vector>

#include "Util/OnePointHelpLayer.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "homeevents/HomeEventsFixture.h"
#include "model/DropItemHolder.h"
#include "model/DropItemSprite.h"
#include "model/InfoHolder.h"
#include "model/InfoRow.h"
#include "model/VisitRow.h"
#include "scene/SelfMenuLayer.h"

namespace hometest {
namespace {

constexpr int kNextChallenge = 3;

// Frames of a tenth of a second for `seconds`, for the table's closes.
void waitSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) engine::Director::getInstance()->mainLoop(0.1f);
}

// A tap in the middle of the window, as a player closes a pop-up.
void tapMiddle() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Director::getInstance()->getTouchDispatcher()->tap(window.width / 2, window.height / 2);
}

// One pop-up: the event it shows (none for boards the queue does not hold),
// how it is closed, and what the close does.
struct CloseCase {
    const char* name;
    std::function<void()> stackOwn;
    std::function<void(SelfGameScene*)> close;
    bool asksNext;
    // Banner calls of the close, made on a banner page.
    std::vector<std::string> banner;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// The push pop-up's OK, once its board has grown.
void tapPushOk(SelfGameScene* scene) {
    waitSeconds(1.f);
    PushLayer* push = nullptr;
    for (engine::Ref* node : *scene->getChildren()) {
        if (!push) push = dynamic_cast<PushLayer*>(node);
    }
    ASSERT_NE(push, nullptr);
    ASSERT_NE(push->getBoard(), nullptr);
    testsupport::tapOn(push->getBoard()->getChildByTag(PushLayer::kOkTag));
}

// After the pop-up's half second without taps.
void tapPopup(SelfGameScene*) {
    waitSeconds(0.6f);
    tapMiddle();
}

const CloseCase kCloses[] = {
    {"loginBonus", [] { GameCore::sharedGameCore()->getEventManager()->stackLoginBonusEvent(); },
     [](SelfGameScene* s) { s->delegate_closedLoginBonusLayer(); }, true, {"on"}},
    {"pickup", [] { GameCore::sharedGameCore()->getEventManager()->stackDailyPickupEvent(); },
     [](SelfGameScene* s) { s->delegate_closedPickupEventLayer(); }, true, {"on"}},
    {"notice", [] { GameCore::sharedGameCore()->getEventManager()->stackInfoEvent(); },
     [](SelfGameScene* s) { s->delegate_closedInfoEventLayer(); }, true, {"on"}},
    {"challenge", [] { GameCore::sharedGameCore()->getEventManager()->stackAchievementEvent(4); }, tapPopup, true, {}},
    {"likeRanking", [] { GameCore::sharedGameCore()->getEventManager()->stackFavoriteRankInEvent(2025, 12, 3, 500); },
     tapPopup, true, {}},
    // The first daily-mission close queues its help with the banner off.
    {"dailyMission", [] { GameCore::sharedGameCore()->getEventManager()->stackDailyEvent(1); },
     [](SelfGameScene* s) { s->delegate_closedDailyMessageLayer(); }, true, {"off"}},
    {"plainPush", [] { GameCore::sharedGameCore()->getEventManager()->stackFriendRequestPushEvent("message", "Hello"); },
     tapPushOk, false, {}},
    {"messageBoard", nullptr,
     [](SelfGameScene* s) {
         s->getMessageLayer()->showMessage("Saved.", nullptr, nullptr);
         waitSeconds(1.f);
         ASSERT_TRUE(testsupport::tapNewestOk(s->getMessageLayer()));
     },
     true, {}},
    {"levelUpBoard", nullptr,
     [](SelfGameScene* s) {
         s->getWindowMode()->levelupMode();
         s->getLevelUpLayer()->showLevelUpBoard(testsupport::answer(R"({"levelup_bonus_gold_0":300})"));
         waitSeconds(1.f);
         tapMiddle();
         EXPECT_TRUE(s->getWindowMode()->isChallengeMode()) << "the mode before the level-up";
     },
     true, {}},
};

class PopupCloseTest : public HomeEventsTest, public ::testing::WithParamInterface<CloseCase> {};

// Tests that each pop-up's close ends its own event and asks for the next
// one (a plain push only ends it), with the banner calls of its row.
TEST_P(PopupCloseTest, EndsItsEventAndAsksForTheNext) {
    const CloseCase& c = GetParam();
    start();
    if (c.stackOwn) {
        c.stackOwn();
        core()->event();
        ASSERT_TRUE(queue()->isEventing());
    }
    queue()->stackAchievementEvent(kNextChallenge);
    const std::size_t before = queued();
    // A banner page, so the closes that turn the banner on do so.
    home->getWindowMode()->challengeMode();
    const std::size_t calls = testsupport::HostRecord::calls().size();

    c.close(home);
    frames(2);

    EXPECT_EQ(queued(), c.stackOwn ? before - 1 : before) << "the shown event leaves the queue";
    EXPECT_EQ(queue()->isEventing(), c.asksNext);
    EXPECT_EQ(child<ChallengeMessageLayer>()->isVisible(), c.asksNext) << "the next event's pop-up";
    EXPECT_EQ(bannerCallsSince(calls), c.banner);
}

INSTANTIATE_TEST_SUITE_P(Closes, PopupCloseTest, ::testing::ValuesIn(kCloses),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// Tests that the daily-mission help is queued at the first close only, and the banner goes off only then.
TEST_F(HomeEventsTest, DailyMissionHelpComesOnce) {
    start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        queue()->stackDailyEvent(1 + round);
        core()->event();
        const std::size_t calls = testsupport::HostRecord::calls().size();
        home->delegate_closedDailyMessageLayer();
        EXPECT_EQ(PNRecordIO::maxRecord("daily_mission"), 1);
        EXPECT_EQ(bannerCallsSince(calls), round == 0 ? std::vector<std::string>{"off"} : std::vector<std::string>{});
        EXPECT_EQ(home->getOnePointHelpLayer()->isShowing(), round == 0);
        if (home->getOnePointHelpLayer()->isShowing()) {
            seconds(1.f);
            tapMiddle();
            seconds(1.f);
        }
    }
}

// Tests that a second event waits while the first is shown, and shows when the first one's pop-up is closed.
TEST_F(HomeEventsTest, EventsShowOneAtATime) {
    start();
    queue()->stackAchievementEvent(4);
    queue()->stackAchievementEvent(kNextChallenge);
    core()->event();
    ChallengeMessageLayer* popup = child<ChallengeMessageLayer>();
    ASSERT_TRUE(popup->isVisible());
    ASSERT_EQ(queued(), 2u);

    // Whatever asks for the next event meanwhile, the second one waits.
    core()->event();
    home->delegate_closedMessageBoard();
    EXPECT_EQ(queued(), 2u);

    seconds(0.6f);
    savePicture("homeevents_first_challenge");
    tapMiddle();
    frames(2);
    EXPECT_EQ(queued(), 1u);
    EXPECT_TRUE(queue()->isEventing());
    EXPECT_TRUE(popup->isVisible()) << "the second challenge";

    seconds(0.6f);
    tapMiddle();
    frames(2);
    EXPECT_EQ(queued(), 0u);
    EXPECT_FALSE(queue()->isEventing());
    EXPECT_FALSE(popup->isVisible());
}

// Tests that after a plain push the next event waits until something asks for it.
TEST_F(HomeEventsTest, APlainPushLeavesTheNextEventForTheNextAsk) {
    start();
    core()->observedPushMessage("message", "Your aquarium was liked");
    queue()->stackAchievementEvent(kNextChallenge);
    tapPushOk(home);
    frames(2);
    EXPECT_FALSE(queue()->isEventing());
    EXPECT_EQ(queued(), 1u);

    home->getMessageLayer()->showMessage("Saved.", nullptr, nullptr);
    seconds(1.f);
    ASSERT_TRUE(testsupport::tapNewestOk(home->getMessageLayer()));
    frames(2);
    EXPECT_TRUE(queue()->isEventing());
    EXPECT_TRUE(child<ChallengeMessageLayer>()->isVisible());
}

// Tests that a challenge cleared while the menu board is open updates its
// badge at once, and with the board closed leaves the badge as it was.
TEST_F(HomeEventsTest, AClearedChallengeUpdatesTheMenuBadgeOnlyWhileTheMenuIsOpen) {
    start();
    auto* menu = static_cast<SelfMenuLayer*>(home->getMenuLayer());
    ASSERT_FALSE(menu->getChallengeBadge()->isVisible()) << "nothing cleared and unclaimed at the start";

    core()->checkResponseData(testsupport::answer(R"({"pca_ids_0":4})"));
    core()->event();
    ASSERT_TRUE(child<ChallengeMessageLayer>()->isVisible());
    EXPECT_FALSE(menu->getChallengeBadge()->isVisible()) << "the closed board is not redrawn";
    seconds(0.6f);
    tapMiddle();
    frames(2);

    testsupport::tapOn(menu->getMenuButton());
    seconds(0.5f);
    ASSERT_EQ(menu->getMenuState(), MenuLayer::kOpen);
    ASSERT_TRUE(menu->getChallengeBadge()->isVisible());
    ASSERT_EQ(menu->getChallengeBadgeNumber()->getString(), "1");
    core()->checkResponseData(testsupport::answer(R"({"pca_ids_0":5})"));
    core()->event();
    ASSERT_TRUE(child<ChallengeMessageLayer>()->isVisible());
    EXPECT_EQ(menu->getChallengeBadgeNumber()->getString(), "2");
}

// Tests that a pickup or notice event without its data is closed at once and the queue moves on.
TEST_F(HomeEventsTest, EventsWithoutTheirDataCloseAtOnce) {
    start();
    const std::function<void()> stackOwn[] = {[] { GameCore::sharedGameCore()->getEventManager()->stackDailyPickupEvent(); },
                                              [] { GameCore::sharedGameCore()->getEventManager()->stackInfoEvent(); }};
    const std::function<void()> showWithout[] = {[this] { home->delegate_executeEventByDailyPickupEvent(nullptr); },
                                                 [this] { home->delegate_executeEventByInfoEvent(nullptr); }};
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "pickup" : "notice");
        stackOwn[kind]();
        queue()->stackAchievementEvent(kNextChallenge);
        // The game core has started it, and hands over no data.
        queue()->startEvent(queue()->pullEvent());
        showWithout[kind]();
        EXPECT_EQ(queued(), 1u);
        EXPECT_TRUE(queue()->isEventing()) << "the next one shows";
        EXPECT_FALSE(child<PickupEventLayer>()->isVisible());
        EXPECT_FALSE(child<InfoEventLayer>()->isVisible());
        seconds(0.6f);
        tapMiddle();
        frames(2);
        ASSERT_EQ(queued(), 0u);
    }
}

// Tests that a friend push reloads the player, the friend lists and the
// mailbox before the next event shows, and that nothing else asks for it
// while the reload is on its way.
TEST_F(HomeEventsTest, AFriendPushReloadsBeforeTheNextEvent) {
    start();
    core()->observedPushMessage("friend", "Mio sent you a friend request");
    queue()->stackAchievementEvent(kNextChallenge);
    answer("push_reload",
           R"({"exception":0,"friend_0":{"friend_id":41,"friend_member_id":900,"status":2,"friend_member_name":"Mio",)"
           R"("friend_member_total_experience":603,"friend_member_sign_in_stamp":1700000123},)"
           R"("info_0":{"info_id":31,"info_type":1,"info_status":0,"info_timestamp":1699999000,)"
           R"("info_other_member_id":900,"info_other_member_name":"Mio"}})");
    tapPushOk(home);
    frames(1);
    EXPECT_EQ(queued(), 1u) << "the push left the queue";
    EXPECT_FALSE(queue()->isEventing()) << "the next event waits for the reload";
    EXPECT_FALSE(child<ChallengeMessageLayer>()->isVisible());

    deliver();
    const auto sent = requestsFor("push_reload");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("member_id"), "77");
    Player* player = core()->getPlayer();
    ASSERT_NE(player->getFriends(2), nullptr);
    ASSERT_EQ(player->getFriends(2)->count(), 1u);
    EXPECT_EQ(static_cast<VisitRow*>(player->getFriends(2)->objectAtIndex(0))->getMemberId(), 900);
    ASSERT_EQ(player->getInfoHolder()->getRowset()->count(), 1u);
    EXPECT_EQ(static_cast<InfoRow*>(player->getInfoHolder()->getRowset()->objectAtIndex(0))->getId(), 31);
    EXPECT_TRUE(queue()->isEventing());
    EXPECT_TRUE(child<ChallengeMessageLayer>()->isVisible());
}

// Level-up from cleaning mode: level-up mode while the answer is asked for,
// the board with the answer, and its close back to cleaning mode with the
// next event shown.
TEST_F(HomeEventsTest, ALevelUpShowsItsBoardAndItsCloseReturnsAndAsksForTheNext) {
    start();
    home->delegate_clickedCleaningButton();
    frames(2);
    ASSERT_TRUE(home->getWindowMode()->isCleaningMode());
    queue()->stackAchievementEvent(kNextChallenge);
    answer("level_up", R"({"exception":0,"gold":1500,"levelup_bonus_gold_0":300,"levelup_bonus_fish_holder_0":1})");

    core()->levelup(GameCore::LEVELUP_TYPE_CLEAN);
    EXPECT_TRUE(home->getWindowMode()->isLevelupMode());
    deliver();
    ASSERT_EQ(requestsFor("level_up").size(), 1u);
    EXPECT_TRUE(home->getLevelUpLayer()->isShowBoard());
    EXPECT_FALSE(queue()->isEventing()) << "the board is not an event of the queue";

    seconds(1.f);
    savePicture("homeevents_levelup_board");
    tapMiddle();
    frames(2);
    EXPECT_FALSE(home->getLevelUpLayer()->isShowBoard());
    EXPECT_TRUE(home->getWindowMode()->isCleaningMode());
    EXPECT_TRUE(queue()->isEventing());
    EXPECT_TRUE(child<ChallengeMessageLayer>()->isVisible());
}

// Tests that the board remembers the drop totals of the moment it showed.
TEST_F(HomeEventsTest, TheLevelUpBoardRemembersTheDropTotals) {
    start();
    DropItemHolder* drops = currentWaterBox()->getDropItemHolder();
    drops->generateExp(5);
    drops->memory();
    ASSERT_GT(drops->getItems()->count(), 0u);
    drops->remove(static_cast<DropItemSprite*>(drops->getItems()->objectAtIndex(0)));
    ASSERT_EQ(drops->diffCount(DROP_ITEMS_EXP), 1);
    home->delegate_startLevelup();
    home->delegate_showLevelupBoard(testsupport::answer(R"({"levelup_bonus_gold_0":300})"));
    EXPECT_TRUE(home->getLevelUpLayer()->isShowBoard());
    EXPECT_EQ(drops->diffCount(DROP_ITEMS_EXP), 0);
}

// The share bonus: sent at once when online, once after a second when not,
// and its answer taken in with or without the bonus.
struct TweetCase {
    const char* name;
    bool onlineAtFirst;
    const char* answer;
    bool granted;
};

void PrintTo(const TweetCase& c, std::ostream* out) { *out << c.name; }

const TweetCase kTweets[] = {
    {"onlineWithBonus", true,
     R"({"exception":0,"t_b_s":1,"info_0":{"info_id":41,"info_type":10,"info_status":0,"info_timestamp":1699999500,)"
     R"("info_bridge_present_diamond":5,"info_bridge_present_coin":0}})", true},
    {"offlineRetriedWithBonus", false,
     R"({"exception":0,"t_b_s":1,"info_0":{"info_id":41,"info_type":10,"info_status":0,"info_timestamp":1699999500,)"
     R"("info_bridge_present_diamond":5,"info_bridge_present_coin":0}})", true},
    {"onlineWithoutBonus", true, R"({"exception":0})", false},
};

class ShareBonusTest : public HomeEventsTest, public ::testing::WithParamInterface<TweetCase> {};

TEST_P(ShareBonusTest, TheAnswerClosesTheBoardAndMovesTheQueueOn) {
    const TweetCase& c = GetParam();
    start();
    answer("tweet", c.answer);
    home->getCameraLayer()->showTwitterBonusBoard();
    queue()->stackAchievementEvent(kNextChallenge);
    const std::size_t rowsBefore = core()->getPlayer()->getInfoHolder()->getRowset()->count();
    testsupport::HostRecord::answer("NativeCodeReachability.isOnline", c.onlineAtFirst ? "true" : "false");

    core()->successTweet();
    if (!c.onlineAtFirst) {
        // The retry does not ask the host again: it finds the network back.
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");
        seconds(0.8f);
        EXPECT_TRUE(requestsFor("tweet").empty()) << "not before a second";
        seconds(0.4f);
    }
    deliver();
    ASSERT_EQ(requestsFor("tweet").size(), 1u);
    seconds(2.f);
    EXPECT_EQ(requestsFor("tweet").size(), 1u) << "sent once";

    const std::vector<std::string> boards = testsupport::boardTexts(home->getMessageLayer());
    if (c.granted) {
        ASSERT_EQ(boards.size(), 1u);
        EXPECT_NE(boards[0].find("You can receive twitter bonus"), std::string::npos) << boards[0];
        engine::Array* rows = core()->getPlayer()->getInfoHolder()->getRowset();
        ASSERT_EQ(rows->count(), 1u) << "the answer's rows";
        EXPECT_EQ(static_cast<InfoRow*>(rows->objectAtIndex(0))->getId(), 41);
    } else {
        EXPECT_TRUE(boards.empty());
        EXPECT_EQ(core()->getPlayer()->getInfoHolder()->getRowset()->count(), rowsBefore);
    }
    EXPECT_FALSE(home->getCameraLayer()->getBubble()->isVisible()) << "the share-bonus board is closed for the player";
    EXPECT_TRUE(queue()->isEventing()) << "the next event";
}

INSTANTIATE_TEST_SUITE_P(Answers, ShareBonusTest, ::testing::ValuesIn(kTweets),
                         [](const ::testing::TestParamInfo<TweetCase>& info) { return std::string(info.param.name); });

// Tests that a retry that still finds no network is the server client's offline message, and no third try follows.
TEST_F(HomeEventsTest, AShareBonusRetryStillOfflineIsNotRetriedAgain) {
    start();
    testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "false");
    core()->successTweet();
    seconds(1.2f);
    EXPECT_EQ(testsupport::boardTexts(home->getMessageLayer()).size(), 1u) << "the no-network message";
    testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");
    seconds(3.f);
    EXPECT_TRUE(requestsFor("tweet").empty());
}

}  // namespace
}  // namespace hometest
