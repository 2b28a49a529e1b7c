// The game core reaches the scenes and the status bar only while they are
// registered: each forgets itself when it goes, and a discarded core
// reaches nobody.
#include <filesystem>

#include "CoreFixture.h"
#include "Util/AppToolBox.h"
#include "Util/WindowUtility.h"
#include "draw/DrawTestSupport.h"
#include "engine/resources/TextureCache.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/SelfGameScene.h"
#include "scene/StatusLayer.h"

namespace coretest {
namespace {

// Counts the badge reloads that arrive, so a test can tell whether the core still reaches this bar
// or has let go of it.
class CountingStatusLayer : public StatusLayer {
public:
    ENGINE_CREATE_FUNC(CountingStatusLayer)
    void reloadInfoBadge() override { ++reloads; }
    int reloads = 0;
};

// A home scene whose foreground() and buyCancel() do nothing, so neither call has an effect in a
// test.
class HomeScene : public SelfGameScene {
public:
    ENGINE_CREATE_FUNC(HomeScene)
    void foreground() override {}
    void buyCancel() override {}
};

// Made, entered, then dropped by its owner.
RecordingVisitScene* enteredVisitScene(CallLog& log) {
    RecordingVisitScene* scene = RecordingVisitScene::create();
    // This reference keeps the scene alive across frames; dropScene() gives it back.
    scene->retain();
    // The log is set before onEnter(), so a call made while entering is recorded too.
    scene->log = &log;
    scene->onEnter();
    return scene;
}

// Undoes enteredVisitScene(): leaves the scene, gives back its reference and runs a frame. The
// caller's pointer must not be used afterwards.
void dropScene(engine::Layer* scene) {
    scene->onExit();
    scene->release();
    test_support::stepFrame();
}

class CoreSceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns only from that function, so it has
        // to be checked here before core is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Takes the fixture's own scene off the core, so each test starts with no scene but the
        // one it registers.
        core->clearDelegate(&scene);
    }

    // Every call that forwards to the scene.
    void callTheScene() {
        core->showMessage("hello", 0);
        core->showConfirmMessage("sure?", nullptr, nullptr, nullptr, nullptr);
        core->successTweet();
        core->sendNewFish(nullptr);
        core->showLevelupBoard(testsupport::answer(R"({"gold":5})"));
    }
};

TEST_F(CoreSceneTest, AVisitSceneIsReachedOnlyWhileItIsTheRegisteredOne) {
    RecordingVisitScene* first = enteredVisitScene(log);
    // The test never calls setDelegate(): making and entering the scene is enough to register it.
    EXPECT_EQ(core->getDelegate(), first);
    callTheScene();
    EXPECT_EQ(log, (CallLog{"scene.message:0:hello", "scene.confirm:sure?", "scene.successTweet", "scene.sendNewFish",
                            "scene.board:gold=5"}));

    // A newer registration is not undone when the older scene goes.
    CallLog secondLog;
    RecordingVisitScene* second = enteredVisitScene(secondLog);
    // The core has to compare the leaving scene with the registered one. Clearing without that
    // check would leave nullptr here instead of second.
    dropScene(first);
    EXPECT_EQ(core->getDelegate(), second);
    core->showMessage("again", 0);
    EXPECT_EQ(secondLog, CallLog{"scene.message:0:again"});

    dropScene(second);
    EXPECT_EQ(core->getDelegate(), nullptr);
    log.clear();
    callTheScene();
    // A queued achievement and a level-up must also get by without a scene. The empty log shows
    // that no request indicator was started either.
    core->getEventManager()->stackAchievementEvent(3);
    core->event();
    core->levelup(GameCore::LEVELUP_TYPE_FOOD);
    EXPECT_TRUE(log.empty());
}

TEST_F(CoreSceneTest, TheHomeSceneAndTheStatusBarForgetThemselves) {
    HomeScene* home = HomeScene::create();
    home->retain();
    CountingStatusLayer* status = CountingStatusLayer::create();
    status->retain();
    // The home scene is never entered in this test, so both objects are registered by hand.
    core->setSelfGameScene(home);
    core->setMyStatusLayer(status);
    core->reloadInfoBadge();
    EXPECT_EQ(status->reloads, 1);

    // Once gone, neither is reached.
    home->release();
    status->release();
    test_support::stepFrame();
    // Both pointers of the test are stale by now, so only the core is asked.
    EXPECT_EQ(core->getSelfGameScene(), nullptr);
    EXPECT_EQ(core->getMyStatusLayer(), nullptr);
    // With no bar registered this has to do nothing; a stale pointer in the core would be used
    // here.
    core->reloadInfoBadge();

    CountingStatusLayer* kept = CountingStatusLayer::create();
    CountingStatusLayer* other = CountingStatusLayer::create();
    core->setMyStatusLayer(kept);
    // Only the registered bar is forgotten.
    core->clearMyStatusLayer(other);
    core->reloadInfoBadge();
    EXPECT_EQ(kept->reloads, 1);
    EXPECT_EQ(other->reloads, 0);
}

TEST_F(CoreSceneTest, ADiscardedCoreInFlightNeverReachesTheScene) {
    // After the tutorial the level-up goes to the server, which answers late.
    setUpAquariums({1});
    // Without bit 1 the tutorial counts as unfinished, and the level-up would take its fixed local
    // answer with no request in flight.
    core->getPlayer()->setEventBit(1);
    answer("level_up", R"({"exception":0,"gold":10})");
    RecordingVisitScene* visit = enteredVisitScene(log);
    core->levelup(GameCore::LEVELUP_TYPE_FOOD);
    EXPECT_EQ(log, (CallLog{"scene.startLevelup", "startRequestIndicator"}));

    // The sign-in throws the core away and the scene goes, while the answer is under way.
    GameCore::releaseGameCore();
    dropScene(visit);
    deliver();
    // The request itself still ends with requestSuccess. What must be absent is a scene.board
    // entry for the answer's 10 gold.
    EXPECT_EQ(log, (CallLog{"scene.startLevelup", "startRequestIndicator", "requestSuccess"}));
}

TEST_F(CoreSceneTest, AThumbnailIsRenderedThenReadAnew) {
    // SetUp() took the fixture's scene off the core; this test needs it back to record the calls.
    core->setDelegate(&scene);
    // Without aquariums there is nothing to render.
    core->capCurrentWaterBox();
    setUpAquariums({});
    core->capCurrentWaterBox();
    EXPECT_TRUE(log.empty());

    // The first aquarium is the current one, so the expected file name carries 3 and not 5.
    setUpAquariums({3, 5});
    const std::string path = AppToolBox::getPlistPath("water_cap_3.png");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    draw_test::writePng(path, 4, 4);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Puts the old picture into the cache under its path, so the check after the rendering can
    // show that the entry was dropped.
    ASSERT_NE(textures->addImage(path), nullptr);
    core->capCurrentWaterBox();
    EXPECT_EQ(log, (CallLog{"scene.cap:water_cap_3.png", "scene.reloadCap:3"}));
    // A cached entry left here would keep serving the old picture under the same path.
    EXPECT_EQ(textures->textureForKey(path), nullptr);

    // The shown set decides: during a visit, the friend's current aquarium.
    log.clear();
    core->accessFriend(nullptr);
    core->initSetUpFriend(testsupport::answer(R"({"waterbox_0":{"w_i":7}})"));
    core->capCurrentWaterBox();
    EXPECT_EQ(log, (CallLog{"scene.cap:water_cap_7.png", "scene.reloadCap:7"}));
    core->accessHome();
    core->releaseFriend();
    std::filesystem::remove(path);
}

TEST_F(CoreSceneTest, TheSandStripLeaves26DesignUnitsOfHeight) {
    struct SandCase {
        const char* name;
        float width, height;
        float expectedHeight;
    };
    // The 26 units are scaled with the art: at full size 100 - 26 = 74, at half size 100 - 13 =
    // 87.
    const SandCase cases[] = {{"full-size art", 1136, 640, 74}, {"half-size art", 568, 320, 87}};
    for (const SandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale has to be in place before the rectangle is handed over, as the height depends
        // on it.
        WindowUtility::calculateDisplayScale(c.width, c.height);
        core->setSandRect(engine::Rect(10, 20, 300, 100));
        const engine::Rect sand = core->getSandRect();
        EXPECT_EQ(sand.origin.x, 10);
        EXPECT_EQ(sand.origin.y, 20);
        EXPECT_EQ(sand.size.width, 300);
        EXPECT_EQ(sand.size.height, c.expectedHeight);
    }
    // The scale is shared by the whole process, so the half size of the last case must not stay
    // behind for later tests.
    WindowUtility::calculateDisplayScale(1136, 640);
}

TEST_F(CoreSceneTest, TheVisitSceneReallowsForegroundReloads) {
    RecordingVisitScene* visit = enteredVisitScene(log);
    core->changeStatusToInvalidForegroundRequest();
    visit->foreground();
    EXPECT_TRUE(core->canForegroundRequest());
    // The second call starts from the allowed state and must leave it so: foreground() sets the
    // permission, it does not toggle it.
    visit->foreground();
    EXPECT_TRUE(core->canForegroundRequest());
    dropScene(visit);
}

}  // namespace
}  // namespace coretest
