// Visits end to end against the local game server: a friend's aquarium fed
// and liked, the way home and the reload that follows, the friend panel's
// buttons by relation, and the home scene's rules for a return from the
// background.
#include "VisitFixture.h"

#include "Util/MessageLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "engine/Scheduler.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/TextureCache.h"
#include "fish/FishSpriteFrameManager.h"
#include "scene/OtherPlayerMenuLayer.h"
#include "scene/SignInScene.h"
#include "engine/Transition.h"
#include "scene/WindowMode.h"
#include "side/FriendControlPanelLayer.h"
#include "support/MessageBoards.h"

namespace visittest {
namespace {

class VisitSessionTest : public VisitTest {};

WaterBox* visitedWaterBox() { return GameCore::sharedGameCore()->getWaterBoxManager_You()->getCurrentWaterBox(); }

// Tests that a friend's aquarium is fed and liked, and that going home reloads the state the server holds.
TEST_F(VisitSessionTest, AFriendsAquariumIsFedAndLikedThenHomeReloadsWhatTheServerHolds) {
    const Account umi = newPlayer("Umi");
    const Account sora = newPlayer("Sora");
    befriend(umi, sora);
    buyFish(sora, 1);
    // Time passes: Sora's fish get hungry.
    passTime(6 * 3600);
    SelfGameScene* home = startHome(umi);
    ASSERT_NE(home, nullptr);
    FriendRow* row = friendWithStatus(OtherPlayerInfo::STATUS_FRIEND);
    ASSERT_NE(row, nullptr);

    OtherPlayerGameScene* shown = visit(row);
    ASSERT_NE(shown, nullptr);
    GameCore* core = GameCore::sharedGameCore();
    ASSERT_NE(core->getFriend(), nullptr);
    EXPECT_EQ(core->getFriend()->getId(), sora.id);
    EXPECT_FALSE(core->isHome());
    // One aquarium: no switcher.
    MenuButton* switcher = shown->getWaterBoxLayer()->getSwitcherButton();
    ASSERT_NE(switcher, nullptr);
    EXPECT_FALSE(switcher->isVisible());

    // The like button, then OK on the question.
    auto* menu = dynamic_cast<OtherPlayerMenuLayer*>(shown->getMenuLayer());
    ASSERT_NE(menu, nullptr);
    tap(menu->getLikeButton());
    frames(30);
    MenuButton* ok = shown->getMessageLayer()->getOkButton();
    ASSERT_TRUE(ok && MenuButton::isVisibleReflexive(ok));
    tap(ok);
    settle();
    EXPECT_TRUE(visitedWaterBox()->getFavoriteStatus());
    {
        const picojson::value stored = servers->state(sora.id);
        const picojson::array& received = stored.get("likes_received").get<picojson::array>();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(number(received[0], "member_id"), umi.id);
        EXPECT_EQ(number(received[0], "w_i"), visitedWaterBox()->getWaterBoxId());
    }

    // The hunger timer counts the hours that passed.
    for (int i = 0; i < 32; ++i) director()->mainLoop(0.5f);
    WaterBox* box = visitedWaterBox();
    ASSERT_EQ(box->getFishes()->count(), 1u);
    Fish* fish = static_cast<Fish*>(box->getFishes()->objectAtIndex(0));
    const int hungerBefore = fish->getHungryPercent();
    ASSERT_LT(hungerBefore, 100);

    // One pellet thrown on the fish through the dispatcher (too little for a level-up).
    shown->delegate_clickedFoodButton();
    ASSERT_TRUE(shown->getWindowMode()->isFoodMode());
    fish->stopSwim();
    const engine::Vec2 at = fish->getSprite()->getParent()->convertToWorldSpace(fish->getSprite()->getPosition());
    touches()->injectTouchBegan(1, at.x, at.y);
    touches()->injectTouchEnded(1, at.x, at.y);
    for (int i = 0; i < 180 && fish->getHungryPercent() == hungerBefore; ++i) frames(1);
    ASSERT_GT(fish->getHungryPercent(), hungerBefore);
    // A level line crossed: the board is shown, then tapped away once its animation is over.
    LevelUpLayer* levelUp = shown->getLevelUpLayer();
    if (shown->getWindowMode()->isLevelupMode()) {
        ASSERT_TRUE(framesUntil([&] { return levelUp->isShowBoard() && !levelUp->isAnimating(); }));
        touches()->tap(568.f, 320.f);
        ASSERT_TRUE(framesUntil([&] { return !levelUp->isShowBoard(); }));
        settle();
    }
    ASSERT_TRUE(shown->getWindowMode()->isFoodMode());
    const int fedHunger = fish->getHungryPercent();
    const int experience = player()->getTotalExperience();
    EXPECT_GT(experience, 0);
    tap(shown->getWaterLayer()->getEndButton());
    EXPECT_TRUE(framesUntil([&] { return shown->getWindowMode()->isNormalMode(); }));
    // The heads-up layers are back, but still no switcher for a lone aquarium.
    EXPECT_TRUE(shown->getStatusLayer()->isVisible());
    EXPECT_FALSE(switcher->isVisible());
    settle();
    {
        const picojson::value stored = servers->state(sora.id);
        const picojson::array& fishes = stored.get("fish").get<picojson::array>();
        ASSERT_EQ(fishes.size(), 1u);
        EXPECT_EQ(number(fishes[0], "hungry_percent"), fedHunger);
        EXPECT_EQ(number(servers->state(umi.id).get("member"), "total_experience"), experience);
    }

    // Home: the visit is over at once, and the reload brings the server's state.
    tap(menu->getChildByTag(MenuLayer::kHomeTag));
    EXPECT_EQ(runningLayer(), home);
    EXPECT_TRUE(core->isHome());
    EXPECT_EQ(core->getFriend(), nullptr);
    EXPECT_EQ(core->getWaterBoxManager_You(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("sheet_visit.png"), nullptr);
    // The friend's fish sheet went; the home aquarium holds no fish.
    EXPECT_EQ(FishSpriteFrameManager::sharedInstance()->getFishLoads()->count(), 0u);
    settle();
    expectModelMatchesServer();
    EXPECT_EQ(player()->getTotalExperience(), experience);
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(home));

    // The aquarium's touches work again: a tap in the plain aquarium knocks.
    const int knocks = played("car01_custom10.ogg");
    touches()->tap(200.f, 200.f);
    frames(1);
    EXPECT_EQ(played("car01_custom10.ogg"), knocks + 1);
}

// Whether the sprite shows the named frame of the loaded sheets.
bool showsFrame(engine::Sprite* sprite, const char* frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

// The five action buttons switched on, by tag.
std::vector<int> enabledActions(FriendControlPanelLayer* panel) {
    std::vector<int> enabled;
    for (int tag : {100, 101, 102, 103, 104}) {
        MenuButton* button = panel->getButton(tag);
        if (button && button->canTouch()) enabled.push_back(tag);
    }
    return enabled;
}

// Tests that the friend panel offers what the relation allows and follows a request sent from it.
TEST_F(VisitSessionTest, TheFriendPanelOffersWhatTheRelationAllows) {
    const Account umi = newPlayer("Umi");
    const Account sora = newPlayer("Sora");
    SelfGameScene* home = startHome(umi);
    ASSERT_NE(home, nullptr);
    OtherPlayerGameScene* shown = visit(strangerRow(sora.id));
    ASSERT_NE(shown, nullptr);
    FriendControlPanelLayer* panel = shown->getFriendControlPanelLayer();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isShowing());

    shown->delegate_clickedFriendButton();
    ASSERT_TRUE(panel->isShowing());
    EXPECT_FALSE(shown->getMenuLayer()->isVisible() && shown->getMenuLayer()->getBoard()->isVisible());
    EXPECT_EQ(enabledActions(panel), std::vector<int>{100});
    frames(2);
    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    EXPECT_TRUE(engine::saveImageFile(picture, "visit_friend_panel.png"));

    // A request sent from the panel: only withdrawing is left, and the server holds the request.
    tap(panel->getButton(FriendControlPanelLayer::kRequestTag));
    settle();
    EXPECT_EQ(enabledActions(panel), std::vector<int>{101});
    EXPECT_EQ(GameCore::sharedGameCore()->getVisitRow()->getOtherPlayerInfo()->getStatus(),
              OtherPlayerInfo::STATUS_REQUEST_SENT);
    EXPECT_TRUE(showsFrame(shown->getStatusLayer()->getRelationSprite(), "status_request.png"));
    const picojson::value stored = servers->state(umi.id);
    const picojson::array& friends = stored.get("friends").get<picojson::array>();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(number(friends[0], "other_id"), sora.id);
    EXPECT_EQ(number(friends[0], "status"), 1);

    struct RelationCase {
        const char* name;
        int status;
        std::vector<int> enabled;
    };
    const RelationCase cases[] = {
        {"stranger", 0, {100}},          {"request sent", 1, {101}}, {"request received", 2, {102, 103}},
        {"friend", 3, {104}},            {"unknown", 7, {}},
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameCore::sharedGameCore()->getVisitRow()->getOtherPlayerInfo()->setStatus(c.status);
        panel->reload();
        EXPECT_EQ(enabledActions(panel), c.enabled);
    }

    // The request's message closed, the back key closes the panel and brings the menu board back.
    MessageLayer* messages = shown->getMessageLayer();
    for (int i = 0; i < 5 && messages->getMessageBoards()->count() > 0; ++i) {
        ASSERT_TRUE(testsupport::tapNewestOk(messages));
        frames(30);
    }
    ASSERT_EQ(messages->getMessageBoards()->count(), 0u);
    director()->getKeypadDispatcher()->injectBackKey();
    EXPECT_FALSE(panel->isShowing());
    EXPECT_FALSE(panel->getButton(FriendControlPanelLayer::kCloseTag)->canTouch());
    EXPECT_TRUE(shown->getMenuLayer()->getBoard()->isVisible());

    // A stranger's aquarium is closed to visitors' food and cleaning, each with its own message.
    shown->delegate_clickedFoodButton();
    shown->delegate_clickedCleaningButton();
    EXPECT_TRUE(shown->getWindowMode()->isNormalMode());
    EXPECT_EQ(testsupport::boardTexts(messages),
              (std::vector<std::string>{"Someone is holding on to your fish.", "This dirt is really stubborn!"}));
}

// Tests that only the first visit shows the like help, and that a friend deleted from the panel is a stranger at once.
TEST_F(VisitSessionTest, TheFirstVisitShowsTheLikeHelpAndADeletedFriendBecomesAStranger) {
    const Account umi = newPlayer("Umi");
    const Account sora = newPlayer("Sora");
    befriend(umi, sora);
    PNRecordIO::write("favorite_method", 0);
    SelfGameScene* home = startHome(umi);
    ASSERT_NE(home, nullptr);
    OtherPlayerGameScene* shown = visit(friendWithStatus(OtherPlayerInfo::STATUS_FRIEND));
    ASSERT_NE(shown, nullptr);
    OnePointHelpLayer* help = shown->getOnePointHelpLayer();
    ASSERT_TRUE(help->isShowing());
    EXPECT_EQ(PNRecordIO::maxRecord("favorite_method"), 1);
    touches()->tap(568.f, 320.f);
    EXPECT_FALSE(help->isShowing());

    shown->delegate_clickedFriendButton();
    FriendControlPanelLayer* panel = shown->getFriendControlPanelLayer();
    EXPECT_EQ(enabledActions(panel), std::vector<int>{104});
    // Deleting asks first.
    tap(panel->getButton(FriendControlPanelLayer::kDeleteTag));
    frames(30);
    MenuButton* ok = shown->getMessageLayer()->getOkButton();
    ASSERT_TRUE(ok && MenuButton::isVisibleReflexive(ok));
    tap(ok);
    settle();
    EXPECT_EQ(enabledActions(panel), std::vector<int>{100});
    VisitRow* row = GameCore::sharedGameCore()->getVisitRow();
    EXPECT_EQ(row->getId(), 0);
    EXPECT_EQ(row->getOtherPlayerInfo()->getStatus(), OtherPlayerInfo::STATUS_NONE);
    EXPECT_TRUE(showsFrame(shown->getStatusLayer()->getRelationSprite(), "status_nora.png"));
    auto* food = dynamic_cast<engine::Sprite*>(shown->getMenuLayer()->getBoard()->getChildByTag(MenuLayer::kFoodTag));
    EXPECT_TRUE(showsFrame(food, "btn_feeding_off.png"));
    EXPECT_TRUE(servers->state(umi.id).get("friends").get<picojson::array>().empty());

    // Home, then a second visit: no help this time.
    auto* menu = dynamic_cast<OtherPlayerMenuLayer*>(shown->getMenuLayer());
    for (int i = 0; i < 5 && shown->getMessageLayer()->getMessageBoards()->count() > 0; ++i) {
        ASSERT_TRUE(testsupport::tapNewestOk(shown->getMessageLayer()));
        frames(30);
    }
    tap(panel->getButton(FriendControlPanelLayer::kCloseTag));
    tap(menu->getChildByTag(MenuLayer::kHomeTag));
    ASSERT_EQ(runningLayer(), home);
    settle();
    OtherPlayerGameScene* again = visit(strangerRow(sora.id));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getOnePointHelpLayer()->isShowing());
}

class ForegroundTest : public VisitTest {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        account = newPlayer("Rin");
        home = startHome(account);
        ASSERT_NE(home, nullptr);
        settle();
    }

    bool reloadSent() { return home->getNetworkLayer()->runningIndicator(); }
    bool stepping() { return director()->getScheduler()->isUpdateScheduled(home); }

    Account account;
    SelfGameScene* home = nullptr;
};

// Tests which returns from the background reload and which are skipped or deferred.
TEST_F(ForegroundTest, OnlyReturnsThatMayReloadSendTheReload) {
    struct ForegroundCase {
        const char* name;
        std::function<void(SelfGameScene*)> before;
        bool sent;
        bool deferred;
        bool steppingMeanwhile;
    };
    GameCore* core = GameCore::sharedGameCore();
    const ForegroundCase cases[] = {
        {"plain aquarium", [](SelfGameScene*) {}, true, false, false},
        {"during the tutorial", [&](SelfGameScene*) { core->getPlayer()->setEventBit(0); }, false, false, true},
        {"after the game sent the player out", [&](SelfGameScene*) { core->changeStatusToInvalidForegroundRequest(); },
         false, false, true},
        {"fish edit mode", [](SelfGameScene* h) { h->getWindowMode()->fishEditMode(); }, false, true, true},
        {"item edit mode the player opened",
         [](SelfGameScene* h) {
             h->getWindowMode()->itemEditMode();
             h->getWaterLayer()->setSuccessBuyItemEditMode(false);
         },
         false, true, true},
        {"item edit mode after a purchase",
         [](SelfGameScene* h) {
             h->getWindowMode()->itemEditMode();
             h->getWaterLayer()->setSuccessBuyItemEditMode(true);
         },
         true, false, true},
    };
    for (const ForegroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        core->setEdittingStopReload(true);
        c.before(home);
        home->foreground();
        EXPECT_EQ(reloadSent(), c.sent);
        EXPECT_EQ(core->getEdittingStopReload(), c.deferred);
        EXPECT_EQ(stepping(), c.steppingMeanwhile);
        settle();
        // The answer starts the frame step again and clears a deferral; nothing else stopped the step.
        EXPECT_TRUE(stepping());
        if (c.sent) EXPECT_FALSE(core->getEdittingStopReload());
        core->getPlayer()->setEventBit(core->getPlayer()->getEventBit() | 1);
        home->getWindowMode()->normalMode();
        home->getWaterLayer()->setSuccessBuyItemEditMode(false);
        core->setEdittingStopReload(false);
    }
    // The return after the skipped one reloads.
    core->changeStatusToInvalidForegroundRequest();
    home->foreground();
    EXPECT_FALSE(reloadSent());
    EXPECT_TRUE(core->canForegroundRequest());
    home->foreground();
    EXPECT_TRUE(reloadSent());
    settle();
}


// The arguments of the newest host call of the method; empty when there was none.
std::vector<std::string> lastArguments(const std::string& method) {
    std::vector<std::string> found;
    for (const auto& call : testsupport::HostRecord::calls()) {
        if (call.method == method) found = call.arguments;
    }
    return found;
}

// Tests that a visit the server refuses leaves the player at home with the scene running and the banner on.
TEST_F(VisitSessionTest, ARefusedVisitLeavesThePlayerAtHomeRunning) {
    const Account umi = newPlayer("Umi");
    SelfGameScene* home = startHome(umi);
    ASSERT_NE(home, nullptr);
    FriendCloud::sharedFriendCloud()->visit(strangerRow(umi.id + 1000));
    GameCore* core = GameCore::sharedGameCore();
    EXPECT_FALSE(core->isHome());
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(home));
    EXPECT_EQ(lastArguments("NativeCodeAD.displayADynamic"), std::vector<std::string>{"false"});
    settle();
    EXPECT_EQ(runningLayer(), home);
    EXPECT_TRUE(core->isHome());
    EXPECT_EQ(core->getVisitRow(), nullptr);
    EXPECT_EQ(core->getFriend(), nullptr);
    EXPECT_FALSE(director()->getScheduler()->isTargetPaused(home));
    EXPECT_EQ(lastArguments("NativeCodeAD.displayADynamic"), std::vector<std::string>{"true"});
    // The server's message shows.
    EXPECT_EQ(home->getMessageLayer()->getMessageBoards()->count(), 1u);
}

struct VerdictCase {
    const char* name;
    std::function<void(OtherPlayerGameScene*)> deliver;
    float waitBeforeLeaving;  // seconds after the board's OK during which the visit stays
    bool holds;               // the sign-in waits for the next return from the background
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class VisitVerdictTest : public VisitTest, public ::testing::WithParamInterface<VerdictCase> {};

// Tests that each verdict met during a visit leaves the visit, drops the home scene and fades to the sign-in scene.
TEST_P(VisitVerdictTest, LeavesTheVisitThenTheSignInSceneReplacesTheRoot) {
    const VerdictCase& c = GetParam();
    const Account umi = newPlayer("Umi");
    const Account sora = newPlayer("Sora");
    ASSERT_NE(startHome(umi), nullptr);
    OtherPlayerGameScene* shown = visit(strangerRow(sora.id));
    ASSERT_NE(shown, nullptr);
    c.deliver(shown);
    frames(30);
    ASSERT_TRUE(testsupport::tapNewestOk(shown->getMessageLayer()));
    GameCore* core = GameCore::sharedGameCore();
    if (c.waitBeforeLeaving > 0.f) {
        frames(3);
        EXPECT_FALSE(core->isHome());
        EXPECT_EQ(director()->getSceneCount(), 2u);
    }
    for (int i = 0; i < 12; ++i) director()->mainLoop(0.01f);
    EXPECT_TRUE(core->isHome());
    EXPECT_EQ(core->getFriend(), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_EQ(core->getSelfGameScene(), nullptr);
    // The fade runs towards the new sign-in scene, which holds its sign-in or not.
    auto* fade = dynamic_cast<engine::TransitionScene*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->getInScene(), nullptr);
    ASSERT_GT(fade->getInScene()->getChildrenCount(), 0u);
    auto* signIn = dynamic_cast<SignInScene*>(fade->getInScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->hasOneTimeBreak(), c.holds);
    for (int i = 0; i < 10; ++i) director()->mainLoop(0.1f);
    EXPECT_EQ(runningLayer(), signIn);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VisitVerdictTest,
    ::testing::Values(
        VerdictCase{"Reboot", [](OtherPlayerGameScene* s) { s->delegate_reboot("restart"); },
                    OtherPlayerGameScene::kRebootDelaySeconds, false},
        VerdictCase{"Maintenance", [](OtherPlayerGameScene* s) { s->delegate_maintenance("maintenance"); }, 0.f,
                    false},
        VerdictCase{"EndOfService", [](OtherPlayerGameScene* s) { s->delegate_end("the end"); }, 0.f, false},
        VerdictCase{"AccountMoved", [](OtherPlayerGameScene* s) { s->delegate_extend("moved"); }, 0.f, true}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace visittest
