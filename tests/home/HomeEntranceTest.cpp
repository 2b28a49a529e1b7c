// The home scene's build and entrance: its layers in drawing order, the
// launch count and its alert, the one-time helps, the return from a visit.
#include <jni.h>

#include "HomeFixture.h"
#include "Util/BackgroundLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/TouchLayer.h"
#include "engine/Values.h"
#include "engine/resources/SpriteFrame.h"
#include "model/DropItemHolder.h"
#include "model/EventManager.h"
#include "model/Player.h"
#include "scene/WindowMode.h"
#include "side/FriendCloud.h"

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_runningScene(JNIEnv*, jclass);

namespace hometest {
namespace {

class HomeEntranceTest : public HomeTest {};

// The picture type a queued help picture carries.
int typeOf(engine::Ref* picture) {
    auto* type = dynamic_cast<engine::Integer*>(static_cast<engine::Node*>(picture)->getUserObject());
    return type ? type->getValue() : -1;
}

std::vector<int> queuedTypes(OnePointHelpLayer* help) {
    std::vector<int> types;
    for (engine::Ref* picture : *help->getQueue()) types.push_back(typeOf(picture));
    return types;
}

// The type of the picture on show, or -1.
int shownType(OnePointHelpLayer* help) {
    engine::Node* picture = help->getChildByTag(1);
    return help->isShowing() && picture ? typeOf(picture) : -1;
}

// Tests that the layers lie in the drawing order of the home screen after the tutorial.
TEST_F(HomeEntranceTest, TheLayersLieInTheirDrawingOrder) {
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    struct Placed {
        engine::Node* layer;
        int z;
    };
    std::vector<engine::Node*> children;
    for (engine::Ref* child : *home->getChildren()) children.push_back(static_cast<engine::Node*>(child));
    // Sorted by z, then by order of adding: what is drawn later lies over what is drawn earlier.
    std::stable_sort(children.begin(), children.end(),
                     [](engine::Node* a, engine::Node* b) { return a->getZOrder() < b->getZOrder(); });
    const std::vector<Placed> expected = {
        {home->getBackgroundLayer(), 0}, {home->getWaterLayer(), 0}, {home->getStatusLayer(), 0},
        {home->getMenuLayer(), 0},       {home->getWaterBoxLayer(), 0}, {home->getCameraLayer(), 0},
        {home->getTouchLayer(), 0},      {home->getLevelUpLayer(), 0}, {home->getMessageLayer(), 2},
        {home->getOnePointHelpLayer(), 2}, {home->getLoginBonusLayer(), 3}, {home->getNetworkLayer(), 4},
    };
    std::size_t last = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(expected[i].layer, nullptr);
        const auto at = std::find(children.begin(), children.end(), expected[i].layer);
        ASSERT_NE(at, children.end());
        EXPECT_EQ(expected[i].layer->getZOrder(), expected[i].z);
        const std::size_t index = static_cast<std::size_t>(at - children.begin());
        if (i > 0) EXPECT_GT(index, last);
        last = index;
    }
    // The network indicator is drawn over everything.
    EXPECT_EQ(children.back(), home->getNetworkLayer());
    EXPECT_EQ(home->getTutorialLayer(), nullptr);
    EXPECT_EQ(GameCore::sharedGameCore()->getSelfGameScene(), home);
    EXPECT_EQ(GameCore::sharedGameCore()->getMyStatusLayer(), home->getStatusLayer());
}

// Tests that the desktop host names the home scene when it runs.
TEST_F(HomeEntranceTest, TheDesktopHostNamesTheHomeScene) {
    signIn();
    ASSERT_NE(startHome(), nullptr);
    jstring name = Java_jp_dovu_desktop_LibraryProbe_runningScene(env(), nullptr);
    ASSERT_NE(name, nullptr);
    const char* text = env()->GetStringUTFChars(name, nullptr);
    EXPECT_STREQ(text, "the home scene");
    env()->ReleaseStringUTFChars(name, text);
    env()->DeleteLocalRef(name);
}

// Tests that during the tutorial the login bonus board lies under the message dialog and the tutorial starts.
TEST_F(HomeEntranceTest, DuringTheTutorialTheLoginBonusBoardLiesUnderTheDialog) {
    signIn("tutorial.json");
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->getTutorialLayer(), nullptr);
    EXPECT_EQ(home->getLoginBonusLayer()->getZOrder(), 2);
    EXPECT_EQ(home->getTutorialLayer()->getZOrder(), 2);
    const engine::Array* children = home->getChildren();
    EXPECT_LT(children->indexOfObject(home->getLoginBonusLayer()), children->indexOfObject(home->getMessageLayer()));
    // The tutorial's entrance counts no start and queues no help.
    EXPECT_TRUE(home->getEnteredOnce());
    EXPECT_EQ(PNRecordIO::maxRecord("boot_count"), 0);
    EXPECT_EQ(PNRecordIO::maxRecord("waterbox_add_1"), 0);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.showAppNotifier"), 0);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.releaseMemory"), 1);
}

struct BootCase {
    const char* name;
    int stored;
    int alerts;
    int notices;
};

class BootCountTest : public HomeTest, public ::testing::WithParamInterface<BootCase> {};

// Tests that the fifth counted start invites to the other apps and every other start shows the app notice.
TEST_P(BootCountTest, TheFifthCountedStartShowsTheAppsAlert) {
    PNRecordIO::write("boot_count", GetParam().stored);
    signIn();
    ASSERT_NE(startHome(), nullptr);
    EXPECT_EQ(PNRecordIO::maxRecord("boot_count"), GetParam().stored + 1);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.showPelnaAppsAlert"), GetParam().alerts);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.showAppNotifier"), GetParam().notices);
}

INSTANTIATE_TEST_SUITE_P(Starts, BootCountTest,
                         ::testing::Values(BootCase{"First", 0, 0, 1}, BootCase{"Fourth", 3, 0, 1},
                                           BootCase{"Fifth", 4, 1, 0}, BootCase{"Sixth", 5, 0, 1}),
                         [](const ::testing::TestParamInfo<BootCase>& info) { return std::string(info.param.name); });

// Tests that the entrance registers the scene everywhere and turns the touch layer and the back key on.
TEST_F(HomeEntranceTest, TheEntranceRegistersTheSceneAndTurnsInputOn) {
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Server::sharedServer()->getDelegate(), static_cast<ServerDelegate*>(home));
    EXPECT_EQ(FriendCloud::sharedFriendCloud()->getDelegate(), static_cast<FriendCloudDelegate*>(home));
    EXPECT_TRUE(home->getTouchLayer()->isTouchEnabled());
    EXPECT_TRUE(home->isKeypadEnabled());
    EXPECT_EQ(hostCalls("NativeCodeLauncher.showAppNotifier"), 1);
    // Going, the scene leaves no registration behind.
    director()->replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(Server::sharedServer()->getDelegate(), nullptr);
    EXPECT_EQ(FriendCloud::sharedFriendCloud()->getDelegate(), nullptr);
    EXPECT_EQ(GameCore::sharedGameCore()->getSelfGameScene(), nullptr);
    EXPECT_EQ(GameCore::sharedGameCore()->getMyStatusLayer(), nullptr);
}

// Tests that the first start's helps show one at a time, in queue order, each only when its answer allows it.
TEST_F(HomeEntranceTest, TheFirstStartsHelpsShowOneAtATimeWhenAllowed) {
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    OnePointHelpLayer* help = home->getOnePointHelpLayer();
    for (const char* record : {"waterbox_add_1", "light_add_1", "box_add_1"}) {
        EXPECT_EQ(PNRecordIO::maxRecord(record), 1) << record;
    }
    // The aquarium help shows; the drop-item help waits, the aquarium holding no drop.
    EXPECT_EQ(shownType(help), 1);
    EXPECT_EQ(queuedTypes(help), (std::vector<int>{0, 8, 10}));
    const engine::Vec2 centre(480.f, 320.f);
    touches()->tap(centre.x, centre.y);
    EXPECT_EQ(shownType(help), 8);
    touches()->tap(centre.x, centre.y);
    EXPECT_EQ(shownType(help), 10);
    touches()->tap(centre.x, centre.y);
    EXPECT_EQ(shownType(help), -1);
    EXPECT_EQ(queuedTypes(help), (std::vector<int>{0}));
    EXPECT_EQ(PNRecordIO::maxRecord("dropitem_help"), 0);
}

// Tests that the drop-item help shows once the aquarium holds drops, and records that it did.
TEST_F(HomeEntranceTest, TheDropItemHelpShowsWhenTheAquariumHoldsDrops) {
    // The drops' frames come with the aquarium screen's sheets: any picture serves here.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("help_rank.png");
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 30, 30)), "star_item.png");
    signIn("drops.json");
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    ASSERT_GT(currentWaterBox()->getDropItemHolder()->getItems()->count(), 0u);
    OnePointHelpLayer* help = home->getOnePointHelpLayer();
    EXPECT_EQ(shownType(help), 1);
    EXPECT_EQ(PNRecordIO::maxRecord("dropitem_help"), 0);
    touches()->tap(480.f, 320.f);
    EXPECT_EQ(shownType(help), 0);
    EXPECT_EQ(PNRecordIO::maxRecord("dropitem_help"), 1);
}

// Tests that a later home scene of the same device queues only the helps whose records are still 0.
TEST_F(HomeEntranceTest, ALaterStartQueuesOnlyTheHelpsNotShownYet) {
    PNRecordIO::write("waterbox_add_1", 1);
    PNRecordIO::write("box_add_1", 1);
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(shownType(home->getOnePointHelpLayer()), 8);
    EXPECT_EQ(queuedTypes(home->getOnePointHelpLayer()), (std::vector<int>{0}));
}

// Tests that a return from a visit is not counted, asks for no event and still checks the store purchase.
TEST_F(HomeEntranceTest, AReturnFromAVisitIsNotCountedAndAsksForNoEvent) {
    signIn("with_login_bonus.json");
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    GameCore* core = GameCore::sharedGameCore();
    // The login bonus was asked for at the first entrance.
    EXPECT_TRUE(core->getEventManager()->isEventing());
    core->closeEvent();
    core->getEventManager()->stackLoginBonusEvent();
    ASSERT_FALSE(core->getEventManager()->isEventing());

    home->returnFriendFlag();
    director()->pushScene(engine::Scene::create());
    frames(2);
    director()->popScene();
    frames(2);
    EXPECT_FALSE(core->getEventManager()->isEventing());
    EXPECT_FALSE(home->getReturnFriend());
    EXPECT_EQ(PNRecordIO::maxRecord("boot_count"), 1);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.showAppNotifier"), 1);

    // The next plain entrance asks again.
    director()->pushScene(engine::Scene::create());
    frames(2);
    director()->popScene();
    frames(2);
    EXPECT_TRUE(core->getEventManager()->isEventing());
    EXPECT_EQ(PNRecordIO::maxRecord("boot_count"), 1);
}

// Tests that a level-up answer kept from the sign-in is shown once at the entrance.
TEST_F(HomeEntranceTest, AKeptLevelUpAnswerPutsTheSceneIntoLevelUpModeOnce) {
    signIn();
    JsonMap kept = testsupport::answer(R"({"exception":0,"challenge_levelup":1,"gold":50})");
    GameCore::sharedGameCore()->overLevel99Data(kept);
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->getWindowMode()->isLevelupMode());
    EXPECT_TRUE(GameCore::sharedGameCore()->getOverLevel99Data().empty());
}

}  // namespace
}  // namespace hometest
