/*
 * Exercises the yes/no confirm of the message dialog: which board it picks, how an answer reaches
 * the caller, and when the argument is let go. A case opens a confirm, usually lets finishOpening
 * run the animation so that the buttons take touches, then answers by tap or back key. The
 * caller's handlers and the argument's destructor write to one shared log, so comparing it checks
 * order as well as content. Later cases mix confirms with message boards in one dialog, where each
 * kind must survive the closing of the other.
 */
#include "MessageLayerFixture.h"
#include "Util/WindowUtility.h"

namespace dialog_test {
namespace {

class ConfirmTest : public MessageLayerTest {
public:
    // A confirm whose argument only the dialog holds.
    void showConfirm(const char* text) {
        // The reference from new is given up once the dialog has the object, so a "freed:data"
        // entry marks the moment the dialog lets go.
        auto* data = new Named("data", log);
        layer->showConfirmMessage(text, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel), data);
        data->release();
    }
    void tapOk() { tapOn(layer->getOkButton()); }
    void tapCancel() { tapOn(layer->getCancelButton()); }
    void pressBack() { keys()->injectBackKey(); }
};

struct AnswerCase {
    const char* name;
    void (ConfirmTest::*answer)();
    const char* callback;
};

const AnswerCase kAnswerCases[] = {
    {"OK", &ConfirmTest::tapOk, "ok:data"},
    {"Cancel", &ConfirmTest::tapCancel, "cancel:data"},
    {"back key", &ConfirmTest::pressBack, "cancel:data"},
};

// The callback gets the data and runs with the dialog already hidden; the
// scene is not told; the data goes right after the callback.
TEST_F(ConfirmTest, YesNoAndBackKeyCallTheirSelectorWithTheData) {
    for (const AnswerCase& c : kAnswerCases) {
        // The answers share one layer, so each round needs an empty log, and the later rounds also
        // show that a closed confirm can open again.
        log.clear();
        showConfirm("Buy it?");
        finishOpening();
        // Caller clears this hook before running it, so it fires once, inside the selector that
        // the answer triggers.
        caller->then = [&] { EXPECT_FALSE(layer->isVisible()) << c.name; };
        (this->*c.answer)();
        EXPECT_EQ(log, (CallLog{c.callback, "freed:data"})) << c.name;
        expectClosed();
        EXPECT_EQ(layer->getConfirmBoard1()->getChildrenCount(), 0u) << c.name;
        EXPECT_FALSE(layer->getOkButton()->canTouch());
        EXPECT_FALSE(layer->getCancelButton()->canTouch());
    }
}

struct ConfirmBoardCase {
    const char* text;
    int board;
    float textLower;
};

TEST_F(ConfirmTest, ConfirmBoardIsChosenByTheNumberOfLines) {
    // One line takes board 1, more take board 2. Seven lines also lower the label: 110 + 12 = 122
    // units below the top edge, against 110 for six.
    const ConfirmBoardCase cases[] = {
        {"Sure?", 1, 0}, {"Really|sure?", 2, 0}, {"1|2|3|4|5|6", 2, 0}, {"1|2|3|4|5|6|7", 2, 12}};
    for (const ConfirmBoardCase& c : cases) {
        showConfirm(c.text);
        engine::Sprite* board = c.board == 1 ? layer->getConfirmBoard1() : layer->getConfirmBoard2();
        EXPECT_EQ(openConfirmBoard(), board) << c.text;
        const float width = board->getContentSize().width;
        const float height = board->getContentSize().height;
        engine::LabelTTF* label = labelOf(board);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), engine::Vec2(width / 2, height - WindowUtility::resizeY(110 + c.textLower)));
        EXPECT_EQ(layer->getOkButton()->getParent(), board);
        // The buttons stand at 30% and 70% of the width: on a board 500 wide, OK is at x 150 and
        // Cancel at x 350.
        EXPECT_EQ(layer->getOkButton()->getPosition(),
                  engine::Vec2(width / 2 - 0.2f * width, WindowUtility::resizeY(80)));
        EXPECT_EQ(layer->getCancelButton()->getPosition(),
                  engine::Vec2(width / 2 + 0.2f * width, WindowUtility::resizeY(80)));
        // The three are the label and the two buttons. Board 2 serves three cases in a row, so
        // leftovers would raise the count.
        EXPECT_EQ(board->getChildrenCount(), 3u) << "the old contents were taken off";
    }
}

TEST_F(ConfirmTest, ButtonsWaitForTheOpenAnimationButTheBackKeyDoesNot) {
    showConfirm("Sure?");
    EXPECT_EQ(openConfirmBoard()->getScale(), 0.f);
    EXPECT_FALSE(layer->getOkButton()->canTouch());
    EXPECT_FALSE(layer->getCancelButton()->canTouch());
    stepFrames(1, 0.f);
    // This is half of the 0.1 s animation, so the board is still opening when the key comes.
    stepFrames(1, 0.05f);
    EXPECT_FALSE(layer->getOkButton()->canTouch());
    keys()->injectBackKey();
    EXPECT_EQ(log, (CallLog{"cancel:data", "freed:data"}));
    expectClosed();
    finishOpening();
    EXPECT_FALSE(layer->getOkButton()->canTouch()) << "the stopped animation enables nothing later";
}

// A callback that asks again gets a working confirm: its buttons keep the new objects.
TEST_F(ConfirmTest, CallbackMayOpenTheNextConfirm) {
    showConfirm("Buy it?");
    finishOpening();
    caller->then = [&] {
        layer->showConfirmMessage("Really?", caller, callfuncO_sel(Caller::first), callfuncO_sel(Caller::second),
                                  nullptr);
    };
    tapOk();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(openConfirmBoard(), layer->getConfirmBoard1());
    finishOpening();
    // The hook was used up by the first tap, so this one logs and opens nothing more.
    tapOk();
    EXPECT_EQ(log, (CallLog{"ok:data", "freed:data", "first:null"}));
    expectClosed();
}

TEST_F(ConfirmTest, NewConfirmReplacesAnOpenOne) {
    showConfirm("Two|lines");
    layer->showConfirmMessage("One", caller, callfuncO_sel(Caller::first), callfuncO_sel(Caller::second), nullptr);
    // Being replaced is no answer: the first confirm's data is freed, but neither of its selectors
    // runs.
    EXPECT_EQ(log, CallLog{"freed:data"});
    EXPECT_FALSE(layer->getConfirmBoard2()->isVisible());
    EXPECT_EQ(layer->getConfirmBoard2()->getChildrenCount(), 0u);
    finishOpening();
    tapCancel();
    EXPECT_EQ(log, (CallLog{"freed:data", "second:null"}));
}

// Closing a confirm while message boards are open keeps the dialog up, so
// those boards can still be closed and their callbacks run.
TEST_F(ConfirmTest, ConfirmClosedOverMessageBoardsKeepsTheDialogUp) {
    layer->showMessage("Behind", caller, callfuncO_sel(Caller::first));
    finishOpening();
    showConfirm("Sure?");
    EXPECT_GT(layer->getChildren()->indexOfObject(openConfirmBoard()),
              layer->getChildren()->indexOfObject(messageBoard(0)))
        << "the confirm opens on top";
    finishOpening();
    tapOk();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isTouchEnabled());

    CallLog behindLog;
    TouchBehind aquarium(behindLog);
    touches()->addTargetedDelegate(&aquarium, -1, true);
    touches()->tap(5, 5);
    EXPECT_TRUE(behindLog.empty()) << "still modal";
    touches()->removeDelegate(&aquarium);

    tapOn(buttonOf(messageBoard(0), 0));
    EXPECT_EQ(log, (CallLog{"ok:data", "freed:data", "closedMessageBoard", "first:null"}));
    expectClosed();
}

// The other way round: the last message board closing over an open confirm
// tells the scene but keeps the confirm answerable.
TEST_F(ConfirmTest, LastMessageBoardClosedOverAConfirmKeepsTheConfirm) {
    showConfirm("Sure?");
    finishOpening();
    layer->showMessage("On top", caller, callfuncO_sel(Caller::first));
    finishOpening();
    tapOn(buttonOf(messageBoard(0), 0));
    EXPECT_EQ(log, (CallLog{"closedMessageBoard", "first:null"}));
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isTouchEnabled());
    keys()->injectBackKey();
    EXPECT_EQ(log, (CallLog{"closedMessageBoard", "first:null", "cancel:data", "freed:data"}));
    expectClosed();
}

TEST_F(ConfirmTest, DialogDestroyedWithAConfirmOpenLetsGoOfItsData) {
    showConfirm("Sure?");
    layer->removeFromParent();
    layer = nullptr;
    sceneStandIn.layer = nullptr;
    // A frame drains the autorelease pool, so references waiting there are gone before the log is
    // read.
    stepFrames(1);
    EXPECT_EQ(log, CallLog{"freed:data"});
}

}  // namespace
}  // namespace dialog_test
