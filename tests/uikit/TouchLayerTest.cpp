/*
 * Checks when a TouchLayer takes part in touch dispatch and what it passes on. Touches are
 * injected into the dispatcher, the layer forwards them to the fixture's PointLog, and the cases
 * compare the logged text in order. Claimer stands behind the layer and counts what still reaches
 * it, which shows whether the layer claimed a touch. Registration needs both touchOn and a layer
 * that has entered the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitTestSupport.h"
#include "Util/MenuButton.h"
#include "Util/TouchLayer.h"
#include "Util/TouchLayerDelegate.h"
#include "engine/Scene.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using uikit_test::UiKitTest;

namespace {

class PointLog : public TouchLayerDelegate {
public:
    void touchBegan(const Vec2& p) override { add("began", p); }
    void touchMoved(const Vec2& p) override { add("moved", p); }
    void touchEnded(const Vec2& p) override { add("ended", p); }
    void touchCancelled(const Vec2& p) override { add("cancelled", p); }

    std::vector<std::string> calls;

private:
    // Writes a call as text such as "began 10,20". The casts drop fractions, so exact comparisons
    // suit touches injected at whole coordinates.
    void add(const char* phase, const Vec2& p) {
        calls.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
};

// A handler at a chosen priority that claims what it is offered.
class Claimer : public Ref, public TargetedTouchDelegate {
public:
    // Returning true claims the touch, which keeps it from handlers later in the order.
    bool onTouchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class TouchLayerTest : public UiKitTest {
protected:
    TouchLayer* addLayer() {
        TouchLayer* layer = TouchLayer::create(&points);
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        return layer;
    }

    PointLog points;
};

TEST_F(TouchLayerTest, ReportsNothingUntilSwitchedOn) {
    TouchLayer* layer = addLayer();
    EXPECT_EQ(layer->getContentSize(), Size(960, 640));
    EXPECT_FALSE(touches()->isRegistered(layer));
    touches()->tap(10, 10);
    EXPECT_TRUE(points.calls.empty());

    layer->touchOn();
    EXPECT_TRUE(touches()->isRegistered(layer));
    touches()->injectTouchBegan(1, 10, 20);
    touches()->injectTouchMoved(1, 30, 40);
    touches()->injectTouchEnded(1, 50, 60);
    // The first touch has already ended, so a second one with its own id is needed to reach the
    // cancelled phase.
    touches()->injectTouchBegan(2, 70, 80);
    touches()->injectTouchCancelled(2, 90, 100);
    EXPECT_EQ(points.calls, (std::vector<std::string>{"began 10,20", "moved 30,40", "ended 50,60", "began 70,80",
                                                      "cancelled 90,100"}));

    layer->touchOff();
    EXPECT_FALSE(touches()->isRegistered(layer));
    touches()->tap(10, 10);
    // Still the five entries from before touchOff: the last tap added none.
    EXPECT_EQ(points.calls.size(), 5u);
}

TEST_F(TouchLayerTest, SeesWhatNoEarlierHandlerClaimedAndHidesItFromLaterOnes) {
    TouchLayer* layer = addLayer();
    layer->touchOn();
    uikit_test::ClickLog clicks;
    MenuButton* button = MenuButton::create("button.png", &clicks);
    button->setPosition(200, 100);
    scene->addChild(button);
    Claimer behind;  // priority 0: after the layer's -1
    touches()->addTargetedDelegate(&behind, 0, true);

    touches()->tap(200, 100);  // the button's
    touches()->tap(600, 400);  // nobody's but the layer's
    EXPECT_EQ(clicks.tags.size(), 1u);
    // The tap at 200,100 leaves no trace here because the button claimed it first.
    EXPECT_EQ(points.calls, (std::vector<std::string>{"began 600,400", "ended 600,400"}));
    EXPECT_EQ(behind.began, 0);

    // A locked button lets its touches fall through to the layer.
    button->touchOff();
    touches()->tap(200, 100);
    // A tap logs two calls, began and ended, so the two entries from before become four.
    EXPECT_EQ(points.calls.size(), 4u);

    layer->touchOff();
    touches()->tap(600, 400);
    // With the layer off the same tap reaches the claimer, which shows that its earlier count of 0
    // was the layer's doing.
    EXPECT_EQ(behind.began, 1);
    // The claimer lives on the stack, so it has to leave the dispatcher before this scope ends.
    touches()->removeDelegate(&behind);
}

TEST_F(TouchLayerTest, LayerWithoutDelegateStillClaims) {
    TouchLayer* layer = TouchLayer::create(nullptr);
    scene->addChild(layer);
    layer->touchOn();
    Claimer behind;
    touches()->addTargetedDelegate(&behind, 0, true);
    touches()->tap(100, 100);
    // The missing delegate only means that nobody is told; the touch is claimed all the same.
    EXPECT_EQ(behind.began, 0);
    touches()->removeDelegate(&behind);
}

TEST_F(TouchLayerTest, SwitchedOnBeforeEnteringRegistersOnEntering) {
    TouchLayer* layer = TouchLayer::create(&points);
    layer->touchOn();
    // Before the layer is in the scene touchOn is only remembered; addChild on the running scene
    // then does the registering.
    EXPECT_FALSE(touches()->isRegistered(layer));
    scene->addChild(layer);
    EXPECT_TRUE(touches()->isRegistered(layer));
    layer->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(layer));
}

}  // namespace
