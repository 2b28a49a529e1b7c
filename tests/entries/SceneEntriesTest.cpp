// The host's reports that reach the running scene: a cancelled store purchase, the back key and the end of the app.
#include "EntriesFixture.h"
#include "engine/EngineMacros.h"
#include "scene/LegalScene.h"
#include "scene/SelfGameScene.h"
#include "scene/SignInScene.h"

namespace entriestest {
namespace {

// The home scene's layer, counting what reaches it.
class CountingHomeScene : public SelfGameScene {
public:
    ENGINE_CREATE_FUNC(CountingHomeScene)

    void foreground() override {}
    void buyCancel() override { ++buyCancels; }
    void keyBackClicked() override { ++backPresses; }

    int buyCancels = 0;
    int backPresses = 0;
};

// The visit scene's layer: a game scene that is not the home scene.
class CountingVisitScene : public GameScene {
public:
    ENGINE_CREATE_FUNC(CountingVisitScene)

    void foreground() override {}
    void keyBackClicked() override { ++backPresses; }

    int backPresses = 0;
};

class SceneEntriesTest : public EntryPointTest {
protected:
    static engine::Scene* sceneOf(engine::Layer* first, engine::Layer* second = nullptr) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(first);
        if (second) scene->addChild(second);
        return scene;
    }

    static void frame() { engine::Director::getInstance()->mainLoop(1.f / 60.f); }

    engine::Director* director = engine::Director::getInstance();
};

TEST_F(SceneEntriesTest, ACancelledPurchaseReachesTheHomeSceneOnlyWhileItRuns) {
    CountingHomeScene* home = CountingHomeScene::create();
    director->runWithScene(sceneOf(home));
    frame();
    callVoid("buyCancel");
    EXPECT_EQ(home->buyCancels, 1);

    // A visit covers the home scene.
    director->pushScene(sceneOf(CountingVisitScene::create()));
    frame();
    callVoid("buyCancel");
    EXPECT_EQ(home->buyCancels, 1);

    director->popScene();
    frame();
    callVoid("buyCancel");
    EXPECT_EQ(home->buyCancels, 2);
}

TEST_F(SceneEntriesTest, ACancelledPurchaseIsIgnoredByEveryOtherScene) {
    struct Case {
        const char* name;
        engine::Layer* (*make)();
    };
    const Case cases[] = {
        {"terms", [] { return static_cast<engine::Layer*>(LegalScene::create()); }},
        {"sign-in", [] { return static_cast<engine::Layer*>(SignInScene::create()); }},
        {"visit", [] { return static_cast<engine::Layer*>(CountingVisitScene::create()); }},
        {"plain layer", [] { return engine::Layer::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A home layer that is not the scene's first child is not the home scene.
        CountingHomeScene* second = CountingHomeScene::create();
        // Kept for the count: the sign-in scene's own entrance may already move on from this scene.
        second->retain();
        director->replaceScene(sceneOf(c.make(), second));
        frame();
        callVoid("buyCancel");
        EXPECT_EQ(second->buyCancels, 0);
        second->release();
    }
}

TEST_F(SceneEntriesTest, ACancelledPurchaseWithoutARunningSceneOrWithAnEmptyOneDoesNothing) {
    callVoid("buyCancel");
    director->runWithScene(engine::Scene::create());
    frame();
    callVoid("buyCancel");
    EXPECT_NE(director->getRunningScene(), nullptr);
}

TEST_F(SceneEntriesTest, TheBackKeyReachesTheRunningScenesHandlerOnly) {
    CountingHomeScene* home = CountingHomeScene::create();
    home->setKeypadEnabled(true);
    director->runWithScene(sceneOf(home));
    frame();
    callVoid("backPressedBridgeCpp");
    EXPECT_EQ(home->backPresses, 1);
    callVoid("backPressedBridgeCpp");
    EXPECT_EQ(home->backPresses, 2);

    CountingVisitScene* visit = CountingVisitScene::create();
    visit->setKeypadEnabled(true);
    director->pushScene(sceneOf(visit));
    frame();
    callVoid("backPressedBridgeCpp");
    EXPECT_EQ(visit->backPresses, 1);
    EXPECT_EQ(home->backPresses, 2);
}

TEST_F(SceneEntriesTest, TheBackKeyWithoutAHandlerIsDropped) {
    CountingHomeScene* home = CountingHomeScene::create();  // keypad off
    director->runWithScene(sceneOf(home));
    frame();
    callVoid("backPressedBridgeCpp");
    EXPECT_EQ(home->backPresses, 0);
}

TEST_F(SceneEntriesTest, TheEndOfTheAppEndsTheDirectorAtTheNextFrame) {
    launch();
    engine::Scene* running = director->getRunningScene();
    ASSERT_NE(running, nullptr);
    running->retain();
    ASSERT_TRUE(running->isRunning());

    callVoid("end");
    EXPECT_TRUE(director->isEnded());
    Java_jp_dovu_engine_EngineRenderer_nativeRender(env(), nullptr);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 0u);
    EXPECT_FALSE(running->isRunning());
    running->release();
}

}  // namespace
}  // namespace entriestest
