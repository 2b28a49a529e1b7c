// Background and foreground through the renderer's entries, a surface created again, and the touch and key
// entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "Util/PNRecordIO.h"
#include "bridge/NativeCodeKeychain.h"
#include "engine/EngineMacros.h"
#include "engine/Layer.h"
#include "engine/NotificationCenter.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/input/Touch.h"
#include "scene/GameScene.h"
#include "scene/LegalScene.h"
#include "scene/SignInScene.h"

namespace {

using engine::SoundEngine;

// A game scene's layer that notes each foreground call and whether the engine still stood still then.
class NotingGameScene : public GameScene {
public:
    // Needed in the subclass itself: a create() inherited from GameScene would build a plain
    // GameScene, which notes nothing.
    ENGINE_CREATE_FUNC(NotingGameScene)
    void foreground() override {
        // GameScene's own foreground() is not called from here, so the tests see the notification
        // without the work a real game scene does on returning.
        ++calls;
        directorPausedWhenTold = engine::Director::getInstance()->isPaused();
        soundPausedWhenTold = SoundEngine::getInstance()->isPaused();
    }
    int calls = 0;
    // Both flags start as false, so a call that never comes fails the expectations just as one
    // that comes too late does.
    bool directorPausedWhenTold = false;
    bool soundPausedWhenTold = false;
};

// A layer that takes touches and the back key and notes them.
class InputLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(InputLayer)
    bool init() override {
        // The base class sets itself up first, and its failure is passed on before any input is
        // switched on.
        if (!engine::Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    // Returning true claims the touch, so that its end is delivered to this layer as well.
    bool onTouchBegan(engine::Touch* touch) override {
        began.push_back(touch->getLocation());
        return true;
    }
    void onTouchEnded(engine::Touch* touch) override { ended.push_back(touch->getLocation()); }
    void keyBackClicked() override { ++backs; }
    std::vector<engine::Vec2> began, ended;
    int backs = 0;
};

// A Ref, because the notification centre takes a Ref and a member function as its observer. The
// test makes it with new and therefore has to release it.
class ForegroundNotice : public engine::Ref {
public:
    void noted(engine::Ref*) { ++count; }
    int count = 0;
};

void pause(JNIEnv* env) { Java_jp_dovu_engine_EngineRenderer_nativeOnPause(env, nullptr); }
void resume(JNIEnv* env) { Java_jp_dovu_engine_EngineRenderer_nativeOnResume(env, nullptr); }
void render(JNIEnv* env) { Java_jp_dovu_engine_EngineRenderer_nativeRender(env, nullptr); }

// Runs a scene whose first child is `layer` in place of the running one.
void runLayer(JNIEnv* env, engine::Layer* layer) {
    // The scene keeps the layer as its child, at index 0, which is the place the foreground
    // handler looks at. The frame rendered at the end lets the replacement take effect before the
    // caller goes on.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    engine::Director::getInstance()->replaceScene(scene);
    render(env);
}

TEST_F(LaunchTest, GoingToTheBackgroundPausesTheEngineThenTheSounds) {
    launch();
    pause(env());
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(SoundEngine::getInstance()->isPaused());
    // The list still holds the launch's preloads, so the last entry is the one that belongs to the
    // pause.
    const auto& requests = SoundEngine::getInstance()->getRecordedRequests();
    EXPECT_EQ(requests.back().request, SoundEngine::Request::PauseAll);
}

TEST_F(LaunchTest, WithSoundOffTheBackgroundLeavesTheEffectsAlone) {
    // The value 1 means sound off. It is stored before the launch, so the setting is in place from
    // the start.
    PNRecordIO::write("sound_status", 1);
    launch();
    pause(env());
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(SoundEngine::getInstance()->isPaused());
    resume(env());
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    // The whole list is searched, because with sound off neither the pause nor the resume may
    // reach the sound engine. The engine itself still stops and starts again.
    for (const auto& request : SoundEngine::getInstance()->getRecordedRequests()) {
        EXPECT_NE(request.request, SoundEngine::Request::PauseAll);
        EXPECT_NE(request.request, SoundEngine::Request::ResumeAll);
    }
}

TEST_F(LaunchTest, AGameSceneIsToldOfTheForegroundBeforeTheEngineAndTheSoundsResume) {
    launch();
    NotingGameScene* game = NotingGameScene::create();
    // Replaces the terms scene, so that the noting layer is the running scene's first child when
    // the resume comes.
    runLayer(env(), game);
    pause(env());
    resume(env());
    EXPECT_EQ(game->calls, 1);
    // These flags were taken inside foreground(). Both being true proves that the scene was told
    // first, and the checks below show that both had resumed once nativeOnResume returned.
    EXPECT_TRUE(game->directorPausedWhenTold);
    EXPECT_TRUE(game->soundPausedWhenTold);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(SoundEngine::getInstance()->isPaused());
    EXPECT_EQ(SoundEngine::getInstance()->getRecordedRequests().back().request, SoundEngine::Request::ResumeAll);
}

TEST_F(LaunchTest, OnlyTheRunningScenesFirstChildIsAskedWhetherItIsAGameScene) {
    launch();
    engine::Scene* scene = engine::Scene::create();
    NotingGameScene* second = NotingGameScene::create();
    // A plain layer takes index 0, which pushes the game scene to index 1, where the handler does
    // not look. The engine must resume all the same.
    scene->addChild(engine::Layer::create());
    scene->addChild(second);
    engine::Director::getInstance()->replaceScene(scene);
    render(env());
    pause(env());
    resume(env());
    EXPECT_EQ(second->calls, 0);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(LaunchTest, TheSignInSceneRunsItsRequestStepAgainOnReturning) {
    PNRecordIO::write("member_id", 5);
    dovunative::NativeCodeKeychain::saveData("Ab3dEf7h", "member_code");
    launch();
    auto* signIn = dynamic_cast<SignInScene*>(runningLayer());
    ASSERT_NE(signIn, nullptr);
    // The launch may already have run the step, so the test compares with the count before the
    // pause: one return adds exactly one run.
    const unsigned before = signIn->getRequestStepRuns();
    pause(env());
    resume(env());
    EXPECT_EQ(signIn->getRequestStepRuns(), before + 1);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(LaunchTest, ReturningToTheTermsSceneOnlyResumesTheEngineAndTheSounds) {
    launch();
    ASSERT_NE(dynamic_cast<LegalScene*>(runningLayer()), nullptr);
    pause(env());
    // Set after the pause, so the empty list below speaks for the resume alone.
    markCalls();
    resume(env());
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(SoundEngine::getInstance()->isPaused());
    EXPECT_TRUE(callsSinceLaunch().empty());
    EXPECT_NE(dynamic_cast<LegalScene*>(runningLayer()), nullptr);
}

// The first nativeInit launches the game. A later one finds the application there and must restore
// the drawing state only, keeping the same application object and the same running scene.
TEST_F(LaunchTest, ASurfaceCreatedAgainReloadsTheGlStateAndPostsTheReturnWithoutRelaunching) {
    launch();
    GameApp* first = app();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ForegroundNotice* notice = new ForegroundNotice();
    engine::NotificationCenter::getInstance()->addObserver(
        notice, callfuncO_sel(ForegroundNotice::noted), "event_come_to_foreground", nullptr);
    // Render state left by drawing on the old surface.
    engine::DrawPrimitives* primitives = engine::DrawPrimitives::getInstance();
    // Each value set here differs from the default expected below, so a reset that skipped one of
    // them would show.
    primitives->setBlendingEnabled(true);
    primitives->setBlendFunc(engine::BlendFunc::ADDITIVE);
    primitives->setPointSize(6.f);
    primitives->setDrawColor(engine::Color4B(10, 20, 30, 40));
    markCalls();

    Java_jp_dovu_engine_EngineRenderer_nativeInit(env(), nullptr, 1280, 800);
    EXPECT_EQ(app(), first);
    EXPECT_EQ(notice->count, 1);
    // The count is one and not two, because the surface made at the launch is not a reload.
    EXPECT_EQ(engine::HostSurface::getGLReloadCount(), 1u);
    EXPECT_FALSE(primitives->isBlendingEnabled()) << "the drawing primitives start again on the new surface";
    EXPECT_EQ(primitives->getBlendFunc(), engine::BlendFunc());
    EXPECT_EQ(primitives->getPointSize(), 1.f);
    EXPECT_EQ(primitives->getDrawColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(callsSinceLaunch().empty()) << "no game code runs when the surface comes back";
    // A frame is drawn before the scene is compared, since a scene change takes effect with a
    // frame. A relaunch that had queued a new first scene would show here.
    render(env());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    EXPECT_TRUE(engine::Director::getInstance()->isDepthTest());
    EXPECT_EQ(engine::Director::getInstance()->getProjection(), engine::Projection::_2D);

    // The registration is removed before the test gives up its reference, so no later post can
    // reach the notice after it is gone.
    engine::NotificationCenter::getInstance()->removeAllObservers(notice);
    notice->release();
}

// No surface was created, so there is no application to tell. The mark is still at zero, so every
// host call recorded up to here would show in the list.
TEST_F(LaunchTest, PauseAndResumeBeforeTheLaunchDoNothing) {
    pause(env());
    resume(env());
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(app(), nullptr);
    EXPECT_TRUE(callsSinceLaunch().empty());
}

TEST_F(LaunchTest, TouchesArriveInDesignUnitsAndTheBackKeyReachesTheRunningScene) {
    launch(2048, 1536);  // 1024 × 640 shown at twice the size, letterboxed by 128 pixels above and below
    InputLayer* layer = InputLayer::create();
    layer->retain();  // still read after its scene is replaced below
    runLayer(env(), layer);
    Java_jp_dovu_engine_EngineRenderer_nativeTouchesBegin(env(), nullptr, 3, 1024.f, 768.f);
    // The end carries the same touch id, 3, as the beginning. Pixels count from the top and design
    // units from the bottom. The first touch gives 1024 / 2 = 512 and 640 - (768 - 128) / 2 = 320;
    // this one, on the upper edge of the picture, gives 1024 and 640 - 0 = 640.
    Java_jp_dovu_engine_EngineRenderer_nativeTouchesEnd(env(), nullptr, 3, 2048.f, 128.f);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_NEAR(layer->began[0].x, 512.f, 0.5f);
    EXPECT_NEAR(layer->began[0].y, 320.f, 0.5f);
    ASSERT_EQ(layer->ended.size(), 1u);
    EXPECT_NEAR(layer->ended[0].x, 1024.f, 0.5f);
    EXPECT_NEAR(layer->ended[0].y, 640.f, 0.5f);

    // Android's key code for the back key is 4. The result is true when a layer of the running
    // scene took the key.
    EXPECT_TRUE(Java_jp_dovu_engine_EngineRenderer_nativeKeyDown(env(), nullptr, 4));
    EXPECT_EQ(layer->backs, 1);
    EXPECT_FALSE(Java_jp_dovu_engine_EngineRenderer_nativeKeyDown(env(), nullptr, 25)) << "a volume key";
    EXPECT_EQ(layer->backs, 1);

    runLayer(env(), engine::Layer::create());
    // The new scene's layer has no keypad enabled, so nobody takes the key and the entry says so.
    // The old layer's count stays at 1 because it no longer runs.
    EXPECT_FALSE(Java_jp_dovu_engine_EngineRenderer_nativeKeyDown(env(), nullptr, 4));
    EXPECT_EQ(layer->backs, 1);
    // Balances the retain() above, without which the layer could be gone once its scene was
    // replaced.
    layer->release();
}

}  // namespace
