/*
 * Exercises the layer that covers the game while a request runs, and its variant with a done and
 * total counter. Calling start shows the layer, turns the spinner and blocks touches; end goes
 * back to the idle state, and both also act on the web view or edit box that GameCore holds as
 * focused. The fixtures add the layer to the DialogTest scene and reach the board and its parts by
 * child index, so the tests depend on the order in which the layers add their children. Frames are
 * stepped by hand, which makes the spinner's angles predictable.
 */
#include <cmath>

#include "DialogFixture.h"
#include "Util/NetworkLayer.h"
#include "Util/NetworkLayerDelegate.h"
#include "Util/ProgressNetworkLayer.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "engine/input/EditBox.h"

namespace dialog_test {
namespace {

// Overrides nothing: the layers only need a delegate object to point at.
class Waiting : public NetworkLayerDelegate {};

class NetworkLayerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the scene is used.
        if (IsSkipped() || HasFatalFailure()) return;
        layer = NetworkLayer::create(&waiting);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }

    // The static casts check nothing, so the board must stay the layer's first child and the
    // spinner the board's first child.
    engine::Sprite* board() { return static_cast<engine::Sprite*>(layer->getChildren()->objectAtIndex(0)); }
    engine::Node* spinner() { return static_cast<engine::Node*>(board()->getChildren()->objectAtIndex(0)); }

    Waiting waiting;
    NetworkLayer* layer = nullptr;
};

TEST_F(NetworkLayerTest, StartsIdleHiddenAndLetsTouchesThrough) {
    EXPECT_FALSE(layer->runningIndicator());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(board()->isVisible());

    CallLog log;
    TouchBehind behind(log);
    touches()->addTargetedDelegate(&behind, -400, true);
    touches()->tap(100, 100);
    touches()->removeDelegate(&behind);
    EXPECT_EQ(log, CallLog{"behind"});
}

TEST_F(NetworkLayerTest, CoversTheWindowInBlackWithTheBoardCentred) {
    // Alpha 200 of 255 is about 78 percent, so the game stays dimly visible behind the layer.
    EXPECT_EQ(layer->getColor4B(), engine::Color4B(0, 0, 0, 200));
    EXPECT_EQ(layer->getContentSize(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(board()->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(board()->isFrameDisplayed(frames->spriteFrameByName("board_network.png")));
    auto* turning = static_cast<engine::Sprite*>(spinner());
    EXPECT_TRUE(turning->isFrameDisplayed(frames->spriteFrameByName("board_network_animation.png")));
    // The spinner is a child of the board, so its x is half the board's width and not half the
    // window's.
    EXPECT_EQ(turning->getPosition(), engine::Vec2(board()->getContentSize().width / 2, WindowUtility::resizeY(84)));
}

// Handlers up to the one-point help (-307) and the dialog (-299) wait while
// it runs; only a handler registered below -310 is asked first.
TEST_F(NetworkLayerTest, SwallowsEveryTouchOfTheGameWhileRunning) {
    CallLog log;
    TouchBehind help(log, "help"), dialog(log, "dialog"), button(log, "button");
    touches()->addTargetedDelegate(&help, -307, true);
    touches()->addTargetedDelegate(&dialog, -299, true);
    touches()->addTargetedDelegate(&button, -2, true);

    layer->start();
    EXPECT_TRUE(layer->runningIndicator());
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(board()->isVisible());
    touches()->tap(10, 10);
    touches()->tap(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(log.empty());

    layer->end();
    EXPECT_FALSE(layer->runningIndicator());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(board()->isVisible());
    touches()->tap(10, 10);
    // All three handlers swallow touches and lower numbers are asked first, so the one at -307
    // takes the tap and the other two hear nothing.
    EXPECT_EQ(log, CallLog{"help"});

    // The handlers live on this stack frame, so they have to leave the dispatcher before the test
    // returns.
    for (auto* handler : {&help, &dialog, &button}) touches()->removeDelegate(handler);
}

TEST_F(NetworkLayerTest, SpinnerTurnsOnceEveryOnePointSixSeconds) {
    layer->start();
    stepFrames(1, 0.f);  // the action's first step
    stepFrames(1, 0.4f);
    // A turn takes 1.6 seconds, so 0.4 seconds is a quarter of it, 90 degrees.
    EXPECT_NEAR(spinner()->getRotation(), 90.f, 0.5f);
    stepFrames(1, 0.4f);
    EXPECT_NEAR(spinner()->getRotation(), 180.f, 0.5f);
    stepFrames(4, 0.4f);  // a full turn later: round again
    // Four steps of 0.4 seconds add a whole turn. The fmod makes 540 and 180 count as the same
    // angle, so the test does not care whether the rotation wraps at 360.
    EXPECT_NEAR(std::fmod(spinner()->getRotation(), 360.f), 180.f, 0.5f);
    layer->end();
    // Ending must stop the turning itself and not just hide it.
    EXPECT_EQ(spinner()->getNumberOfRunningActions(), 0u);
}

// Two requests back to back: the second start is ignored, the first end hides.
TEST_F(NetworkLayerTest, SecondStartWhileRunningChangesNothing) {
    layer->start();
    stepFrames(1, 0.4f);
    // Only the difference over the next step is compared, so it does not matter how far the first
    // step turned the spinner.
    const float turned = spinner()->getRotation();
    layer->start();
    EXPECT_EQ(spinner()->getNumberOfRunningActions(), 1u);
    stepFrames(1, 0.4f);
    EXPECT_NEAR(spinner()->getRotation() - turned, 90.f, 0.5f) << "one turning, not two";

    // Starts do not nest: a caller with two overlapping requests loses the cover at the first end.
    layer->end();
    EXPECT_FALSE(layer->runningIndicator());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
}

// An end without a start is allowed and must leave the layer able to start afterwards.
TEST_F(NetworkLayerTest, EndWhileIdleRepeatsTheIdleSettings) {
    layer->end();
    EXPECT_FALSE(layer->runningIndicator());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
    layer->start();
    EXPECT_TRUE(layer->runningIndicator());
}

TEST_F(NetworkLayerTest, FocusedWebViewIsHiddenWhileRunningAndShownAgain) {
    // The focus stays set in the core after end, which is why the second end below still reaches
    // the host. Since end does not ask whether a start hid the view, one start and two ends give
    // one hide and two shows.
    GameCore::sharedGameCore()->focusInfoCustomWebView();
    layer->start();
    EXPECT_EQ(hostCallCount("NativeCodeLauncher.hideCustomWebView"), 1);
    EXPECT_EQ(hostCallCount("NativeCodeLauncher.showCustomWebView"), 0);
    layer->end();
    EXPECT_EQ(hostCallCount("NativeCodeLauncher.showCustomWebView"), 1);
    // An end while idle shows the focused view again too.
    layer->end();
    EXPECT_EQ(hostCallCount("NativeCodeLauncher.showCustomWebView"), 2);
    EXPECT_EQ(hostCallCount("NativeCodeLauncher.hideCustomWebView"), 1);
}

// Unlike the web view, which end brings back, an edit box closed by start is not opened again.
TEST_F(NetworkLayerTest, FocusedEditBoxLosesItsKeyboardAndStaysClosed) {
    engine::EditBox* box = engine::EditBox::create(engine::Size(200, 40), nullptr);
    scene->addChild(box);
    box->openKeyboard();
    ASSERT_TRUE(box->isEditing());
    GameCore::sharedGameCore()->focusEditBox(box);

    layer->start();
    EXPECT_FALSE(box->isEditing());
    layer->end();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(testsupport::HostRecord::calls().empty()) << "no web view to hide or show";
}

// The core does not retain the box: one gone, or none, is left alone, and
// so is another box that edits meanwhile.
TEST_F(NetworkLayerTest, EditBoxFocusWithoutALiveBoxDoesNothing) {
    GameCore::sharedGameCore()->focusEditBox(nullptr);
    layer->start();
    layer->end();

    // This box edits without being the focused one, so the test would notice a start that closed
    // whatever box has the keyboard.
    engine::EditBox* other = engine::EditBox::create(engine::Size(200, 40), nullptr);
    scene->addChild(other);
    engine::EditBox* gone = engine::EditBox::create(engine::Size(200, 40), nullptr);
    scene->addChild(gone);
    GameCore::sharedGameCore()->focusEditBox(gone);
    // Leaving the scene does not free the box yet; the frame stepped next does. Only then does the
    // core's focus refer to a box that is gone.
    gone->removeFromParent();
    stepFrames(1);  // the focused box is freed
    other->openKeyboard();

    layer->start();
    EXPECT_TRUE(other->isEditing()) << "only the focused box closes";
    layer->end();
    EXPECT_TRUE(testsupport::HostRecord::calls().empty());
}

TEST_F(NetworkLayerTest, WithoutFocusOrModelTheHostIsNotAskedAndNoModelIsBuilt) {
    layer->start();
    layer->end();
    // This check has to come before sharedGameCore, which builds the core. The second round then
    // covers a core that exists but has no focus.
    EXPECT_EQ(GameCore::existingGameCore(), nullptr);
    GameCore::sharedGameCore();
    layer->start();
    layer->end();
    EXPECT_TRUE(testsupport::HostRecord::calls().empty());
}

class ProgressNetworkLayerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        layer = ProgressNetworkLayer::create(&waiting);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        board = static_cast<engine::Node*>(layer->getChildren()->objectAtIndex(0));
        // The indexes below need these three children in the order spinner, done label, total
        // label.
        ASSERT_EQ(board->getChildrenCount(), 3u);
        spinner = static_cast<engine::Node*>(board->getChildren()->objectAtIndex(0));
        doneLabel = static_cast<engine::LabelAtlas*>(board->getChildren()->objectAtIndex(1));
        totalLabel = static_cast<engine::LabelAtlas*>(board->getChildren()->objectAtIndex(2));
    }

    // The label's lower corners in the board's space.
    static engine::Vec2 lowerLeft(const engine::Node* label) { return label->boundingBox().origin; }
    // The corners come from the bounding box and not from the position, so the checks hold
    // whatever anchor the label uses.
    static engine::Vec2 lowerRight(const engine::Node* label) {
        const engine::Rect box = label->boundingBox();
        return engine::Vec2(box.origin.x + box.size.width, box.origin.y);
    }

    Waiting waiting;
    ProgressNetworkLayer* layer = nullptr;
    engine::Node* board = nullptr;
    engine::Node* spinner = nullptr;
    engine::LabelAtlas* doneLabel = nullptr;
    engine::LabelAtlas* totalLabel = nullptr;
};

TEST_F(ProgressNetworkLayerTest, CounterStartsAtItsWidestTextInTheTankDigits) {
    EXPECT_EQ(doneLabel->getString(), "9999");
    EXPECT_EQ(totalLabel->getString(), "/9999");
    EXPECT_EQ(doneLabel->getItemWidth(), 22u);
    EXPECT_EQ(doneLabel->getItemHeight(), 32u);
    // The digit picture starts at '.', which '/' and then '0' to '9' follow in ASCII. That gives
    // the slash of the total label a glyph of its own, and the missing count stays 0.
    EXPECT_EQ(doneLabel->getMapStartChar(), static_cast<unsigned>('.'));
    EXPECT_EQ(totalLabel->getMissingGlyphCount(), 0u);
    // The spinner sits 18 higher, before scaling, than the 84 it has in the plain layer.
    EXPECT_EQ(spinner->getPositionY(), WindowUtility::resizeY(84 + 18));
}

TEST_F(ProgressNetworkLayerTest, ShowsDoneLeftOfTheMiddleAndTheTotalRightOfIt) {
    layer->reloadRightAtlas(12);
    layer->reloadLeftAtlas(0);
    EXPECT_EQ(totalLabel->getString(), "/12");
    EXPECT_EQ(doneLabel->getString(), "0");
    // The two corners that face the middle are pinned 8 units to either side of it. The done
    // number therefore extends to the left and the total, with its slash, to the right.
    const float middle = board->getContentSize().width / 2;
    EXPECT_EQ(lowerRight(doneLabel), engine::Vec2(middle - WindowUtility::resizeX(8), WindowUtility::resizeY(18)));
    EXPECT_EQ(lowerLeft(totalLabel), engine::Vec2(middle + WindowUtility::resizeX(8), WindowUtility::resizeY(18)));
    EXPECT_EQ(layer->getTotal(), 12);
    EXPECT_EQ(layer->getDone(), 0);
}

// Neither end nor start resets the counter, so a caller that begins a new run must set both
// numbers itself or the old ones show.
TEST_F(ProgressNetworkLayerTest, CounterKeepsItsValuesAcrossEndAndStart) {
    layer->start();
    layer->reloadRightAtlas(12);
    layer->reloadLeftAtlas(5);
    layer->end();
    layer->start();
    EXPECT_EQ(totalLabel->getString(), "/12");
    EXPECT_EQ(doneLabel->getString(), "5");
    EXPECT_TRUE(layer->runningIndicator());
}

}  // namespace
}  // namespace dialog_test
