/*
 * Checks when layers receive touches and keys: while they run in a scene, in which order, and
 * across scene changes and a director reset. Recording layers write to one shared log, which
 * take() returns and empties, so a comparison covers both who was called and in what order.
 * Touches and keys are injected straight into the director's dispatchers, and frame() is run where
 * a scene change has to take effect. The last case checks the conversion from frame pixels to
 * design points.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/Layer.h"
#include "engine/Transition.h"
#include "engine/input/KeypadDispatcher.h"

using engine::Layer;
using engine::Touch;
using input_test::CallLog;

namespace {

// A layer that records the touches it is offered and claims them all.
class RecordingLayer : public Layer {
public:
    // The layer comes back autoreleased, so it has to be added to a parent or retained before the
    // next frame ends.
    static RecordingLayer* make(const std::string& name, CallLog* log) {
        auto* layer = new RecordingLayer();
        layer->init();
        layer->autorelease();
        layer->_name = name;
        layer->_log = log;
        return layer;
    }
    bool onTouchBegan(Touch*) override {
        _log->push_back(_name + ":began");
        return true;
    }
    void onTouchEnded(Touch*) override { _log->push_back(_name + ":ended"); }
    void onTouchCancelled(Touch*) override { _log->push_back(_name + ":cancelled"); }
    void keyBackClicked() override {
        _log->push_back(_name + ":back");
        // The hook runs after the call is logged, so a test can change scenes or handlers in the
        // middle of a key dispatch.
        if (onBack) onBack();
    }
    void keyMenuClicked() override { _log->push_back(_name + ":menu"); }

    std::function<void()> onBack;

private:
    std::string _name;
    CallLog* _log = nullptr;
};

class LayerInputTest : public input_test::DirectorFixture {
protected:
    // Swapping leaves the log empty, so each comparison covers only the calls since the last one.
    CallLog take() {
        CallLog taken;
        taken.swap(log);
        return taken;
    }
    CallLog log;
};

TEST_F(LayerInputTest, TouchIsOffAtFirstAndRegistersOnlyWhileRunning) {
    RecordingLayer* layer = RecordingLayer::make("layer", &log);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getTouchPriority(), 0);
    EXPECT_TRUE(layer->isSwallowsTouches());

    layer->setTouchEnabled(true);
    EXPECT_FALSE(touches()->isRegistered(layer)) << "not running yet";
    scene->addChild(layer);
    EXPECT_TRUE(touches()->isRegistered(layer));
    touches()->tap(10, 10);
    EXPECT_EQ(take(), (CallLog{"layer:began", "layer:ended"}));

    layer->setTouchEnabled(false);
    EXPECT_FALSE(touches()->isRegistered(layer));
    layer->setTouchEnabled(true);
    // Enabling twice must not register twice, or one touch would be offered to the layer two
    // times.
    layer->setTouchEnabled(true);
    EXPECT_EQ(touches()->getHandlerCount(), 1u);

    // Leaving the tree unregisters; entering again registers again.
    layer->retain();
    layer->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(layer));
    // Leaving the tree ends the registration but keeps the setting, which is why adding the layer
    // again registers it without another call.
    EXPECT_TRUE(layer->isTouchEnabled());
    scene->addChild(layer);
    EXPECT_TRUE(touches()->isRegistered(layer));
    layer->release();
}

TEST_F(LayerInputTest, RemovedLayerIsFreedOnceItsTouchIsOver) {
    bool freed = false;
    struct Tracked : Layer {
        explicit Tracked(bool* f) : freed(f) {}
        ~Tracked() override { *freed = true; }
        bool onTouchBegan(Touch*) override { return true; }
        // The layer removes itself while the dispatcher is still calling it. The scene holds the
        // only reference left after release(), so the layer must be kept alive until this handler
        // returns.
        void onTouchEnded(Touch*) override { removeFromParent(); }
        bool* freed;
    };
    auto* layer = new Tracked(&freed);
    layer->init();
    scene->addChild(layer);
    layer->release();
    layer->setTouchEnabled(true);
    touches()->tap(1, 1);
    // No frame is run here: the layer has to be freed by the time the tap has finished.
    EXPECT_TRUE(freed);
    EXPECT_EQ(touches()->getHandlerCount(), 0u);
}

TEST_F(LayerInputTest, PriorityAndSwallowFlagAreTakenWhenRegistering) {
    RecordingLayer* back = RecordingLayer::make("back", &log);
    RecordingLayer* front = RecordingLayer::make("front", &log);
    scene->addChild(back);
    scene->addChild(front);
    // Lower numbers are asked first, so `back` at -10 comes before `front` at -5 and swallows the
    // touch.
    back->setTouchPriority(-10);
    back->setTouchEnabled(true);
    front->setTouchPriority(-5);
    front->setTouchEnabled(true);
    touches()->tap(0, 0);
    EXPECT_EQ(take(), (CallLog{"back:began", "back:ended"}));

    back->setSwallowsTouches(false);  // registers again while running
    touches()->tap(0, 0);
    // Without swallowing, both layers claim the touch, and each phase goes to both in priority
    // order before the next phase starts.
    EXPECT_EQ(take(), (CallLog{"back:began", "front:began", "back:ended", "front:ended"}));

    // Changing the priority of a running layer takes effect at once. At -20 `front` is asked
    // first, and as it still swallows, `back` hears nothing.
    front->setTouchPriority(-20);
    EXPECT_EQ(front->getTouchPriority(), -20);
    touches()->tap(0, 0);
    EXPECT_EQ(take(), (CallLog{"front:began", "front:ended"}));
}

// Both layers have the default priority 0, and among equals the one registered last is asked
// first. A button therefore gets the touch before the board it lies on.
TEST_F(LayerInputTest, ChildrenAtTheParentsPriorityAreAskedFirst) {
    RecordingLayer* board = RecordingLayer::make("board", &log);
    RecordingLayer* button = RecordingLayer::make("button", &log);
    board->setTouchEnabled(true);
    button->setTouchEnabled(true);
    board->addChild(button);
    scene->addChild(board);  // the board enters first, then its child
    touches()->tap(0, 0);
    EXPECT_EQ(take(), (CallLog{"button:began", "button:ended"}));
}

TEST_F(LayerInputTest, SubclassRegistersItsOwnWay) {
    struct Modal : Layer {
        // The override gives its own priority of -310 and does not read the layer's setting.
        // Enabling touch and entering the scene both have to go through this method.
        void registerWithTouchDispatcher() override {
            engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -310, true);
        }
        bool onTouchBegan(Touch*) override { return ++began, true; }
        int began = 0;
    };
    auto* modal = new Modal();
    modal->init();
    modal->autorelease();
    RecordingLayer* plain = RecordingLayer::make("plain", &log);
    plain->setTouchPriority(-400);
    plain->setTouchEnabled(true);
    scene->addChild(plain);
    modal->setTouchEnabled(true);
    scene->addChild(modal);
    // `plain` at -400 is asked before the modal at -310. Only because it no longer swallows does
    // the tap go on to the modal as well.
    plain->setSwallowsTouches(false);
    touches()->tap(0, 0);
    EXPECT_EQ(modal->began, 1);
    EXPECT_EQ(take(), (CallLog{"plain:began", "plain:ended"}));
}

TEST_F(LayerInputTest, KeypadReachesEnabledLayersOfTheRunningScene) {
    RecordingLayer* first = RecordingLayer::make("first", &log);
    RecordingLayer* second = RecordingLayer::make("second", &log);
    RecordingLayer* off = RecordingLayer::make("off", &log);
    first->setKeypadEnabled(true);
    second->setKeypadEnabled(true);
    scene->addChild(first);
    scene->addChild(second);
    scene->addChild(off);
    engine::KeypadDispatcher* keys = director()->getKeypadDispatcher();
    // Keys are not swallowed as touches are. Each enabled layer is called, in the order of
    // registration here, and the result is the number called.
    EXPECT_EQ(keys->injectBackKey(), 2u);
    EXPECT_EQ(keys->injectMenuKey(), 2u);
    EXPECT_EQ(take(), (CallLog{"first:back", "second:back", "first:menu", "second:menu"}));

    second->setKeypadEnabled(false);
    keys->injectBackKey();
    EXPECT_EQ(take(), (CallLog{"first:back"}));
}

TEST_F(LayerInputTest, CoveredSceneGetsNoKeysAndGetsThemBackWhenRevealed) {
    RecordingLayer* home = RecordingLayer::make("home", &log);
    home->setKeypadEnabled(true);
    scene->addChild(home);
    engine::Scene* visit = engine::Scene::create();
    RecordingLayer* friendLayer = RecordingLayer::make("visit", &log);
    friendLayer->setKeypadEnabled(true);
    visit->addChild(friendLayer);
    director()->pushScene(visit);
    // The pushed scene takes over only once a frame has run.
    frame();
    engine::KeypadDispatcher* keys = director()->getKeypadDispatcher();
    keys->injectBackKey();
    EXPECT_EQ(take(), (CallLog{"visit:back"}));

    // The scene is popped from within the key dispatch, and the frame that follows brings the
    // covered scene back. The next key then goes to `home` alone.
    friendLayer->onBack = [] { engine::Director::getInstance()->popScene(); };
    keys->injectBackKey();
    frame();
    keys->injectBackKey();
    EXPECT_EQ(take(), (CallLog{"visit:back", "home:back"}));
}

// A handler that is a node gets keys only if it belongs to the running scene. One that is no node
// has no scene to check and is called regardless.
TEST_F(LayerInputTest, KeypadChecksTheSceneOfNodeHandlersOnly) {
    struct KeyNode : engine::Node, engine::KeypadDelegate {
        void keyBackClicked() override { ++backs; }
        int backs = 0;
    };
    struct Global : engine::KeypadDelegate {
        void keyBackClicked() override { ++backs; }
        int backs = 0;
    } global;
    auto* loose = new KeyNode();  // registered by hand, in no scene
    auto* inScene = new KeyNode();
    scene->addChild(inScene);
    engine::KeypadDispatcher* keys = director()->getKeypadDispatcher();
    keys->addDelegate(loose);
    keys->addDelegate(inScene);
    keys->addDelegate(inScene);
    keys->addDelegate(&global);
    // Adding `inScene` twice counts once, which gives three handlers. Two of them are called,
    // since `loose` is registered but in no scene.
    EXPECT_EQ(keys->getDelegateCount(), 3u);
    EXPECT_EQ(keys->injectBackKey(), 2u);
    EXPECT_EQ(loose->backs, 0);
    EXPECT_EQ(inScene->backs, 1);
    EXPECT_EQ(global.backs, 1);

    keys->setDispatchEvents(false);
    // With dispatch turned off the key reaches nobody and the count is 0, though the handlers stay
    // registered.
    EXPECT_EQ(keys->injectBackKey(), 0u);
    keys->setDispatchEvents(true);
    // `global` lives on the stack, so the dispatcher has to forget it before the test returns.
    keys->removeAllDelegates();
    loose->release();
    inScene->release();
}

TEST_F(LayerInputTest, KeyHandlersChangedDuringABackKey) {
    RecordingLayer* closer = RecordingLayer::make("closer", &log);
    RecordingLayer* victim = RecordingLayer::make("victim", &log);
    RecordingLayer* newcomer = RecordingLayer::make("newcomer", &log);
    closer->setKeypadEnabled(true);
    victim->setKeypadEnabled(true);
    scene->addChild(closer);
    scene->addChild(victim);
    scene->addChild(newcomer);
    // Changes the handlers in the middle of a dispatch. The victim has not been called yet and
    // must now be skipped, while the newcomer has to wait for the next key.
    closer->onBack = [&] {
        victim->removeFromParent();  // freed at once unless the dispatch holds it
        newcomer->setKeypadEnabled(true);
    };
    director()->getKeypadDispatcher()->injectBackKey();
    EXPECT_EQ(take(), (CallLog{"closer:back"}));
    // Cleared because the hook would otherwise run again on the second key, using a victim that
    // has already left the scene.
    closer->onBack = nullptr;
    director()->getKeypadDispatcher()->injectBackKey();
    EXPECT_EQ(take(), (CallLog{"closer:back", "newcomer:back"}));
}

TEST_F(LayerInputTest, NoSceneTakesTouchesWhileAFadeRuns) {
    RecordingLayer* leaving = RecordingLayer::make("leaving", &log);
    leaving->setTouchEnabled(true);
    scene->addChild(leaving);
    touches()->injectTouchBegan(1, 0, 0);  // held across the start of the fade
    engine::Scene* next = engine::Scene::create();
    RecordingLayer* coming = RecordingLayer::make("coming", &log);
    coming->setTouchEnabled(true);
    next->addChild(coming);
    director()->replaceScene(engine::TransitionFade::create(0.5f, next));
    frame();
    // The touch held by the leaving layer is cancelled, not ended, so the layer does not take it
    // for a finished tap.
    EXPECT_EQ(take(), (CallLog{"leaving:began", "leaving:cancelled"}));
    touches()->tap(0, 0);
    // The fade lasts 0.5 s, about 30 frames of 1/60 s. After 11 frames it is still running and the
    // second tap is lost too. The 40 frames below take it past its end.
    frames(10);
    touches()->tap(0, 0);
    EXPECT_TRUE(take().empty());
    frames(40);
    EXPECT_EQ(director()->getRunningScene(), next);
    touches()->tap(0, 0);
    EXPECT_EQ(take(), (CallLog{"coming:began", "coming:ended"}));
}

TEST_F(LayerInputTest, DirectorResetForgetsEveryHandler) {
    RecordingLayer* layer = RecordingLayer::make("layer", &log);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    touches()->injectTouchBegan(1, 0, 0);
    // Turned off on purpose, with a touch still held, to show that the reset restores the
    // dispatcher's own state as well as emptying its lists.
    touches()->setDispatchEvents(false);
    director()->resetForTests();
    EXPECT_EQ(touches()->getHandlerCount(), 0u);
    EXPECT_EQ(touches()->getActiveTouchCount(), 0u);
    EXPECT_TRUE(touches()->isDispatchEvents());
    EXPECT_EQ(director()->getKeypadDispatcher()->getDelegateCount(), 0u);
}

TEST_F(LayerInputTest, FramePixelsBecomeDesignPoints) {
    struct Case {
        float frameW, frameH, designW, designH;
        engine::ResolutionPolicy policy;
        engine::Vec2 pixel, design;
    };
    // Frame pixels count y downwards from the top, design points upwards from the bottom, so pixel
    // y 40 of 640 becomes 600. In the letterboxed case x 960 gives (960 - 150) / 1.6875 = 480, and
    // y 540 gives (1080 - 540) / 1.6875 = 320.
    const Case cases[] = {
        {960, 640, 960, 640, engine::ResolutionPolicy::SHOW_ALL, {0, 640}, {0, 0}},
        {960, 640, 960, 640, engine::ResolutionPolicy::SHOW_ALL, {100, 40}, {100, 600}},
        {1920, 1280, 960, 640, engine::ResolutionPolicy::EXACT_FIT, {960, 640}, {480, 320}},
        // Letterboxed: 1920 x 1080 shows 960 x 640 at scale 1.6875, 150 px bars left and right.
        {1920, 1080, 960, 640, engine::ResolutionPolicy::SHOW_ALL, {150, 1080}, {0, 0}},
        {1920, 1080, 960, 640, engine::ResolutionPolicy::SHOW_ALL, {960, 540}, {480, 320}},
    };
    for (const Case& c : cases) {
        engine::GLView* view = engine::GLView::create("frame");
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(c.designW, c.designH, c.policy);
        // The conversion is static and takes its sizes from the director's current view, so each
        // case installs its own view first.
        director()->setOpenGLView(view);
        engine::Vec2 p = engine::TouchDispatcher::convertFrameToDesign(c.pixel);
        EXPECT_NEAR(p.x, c.design.x, 1e-3) << c.frameW << "x" << c.frameH;
        EXPECT_NEAR(p.y, c.design.y, 1e-3) << c.frameW << "x" << c.frameH;
    }
}

}  // namespace
