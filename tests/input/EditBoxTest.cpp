/*
 * Checks how an edit box starts and ends editing, filters and limits its text, draws its
 * background and reports to its delegate. Each case gets a fresh director and a scene holding one
 * box, whose delegate appends to the fixture's log. Tests start editing with a tap or
 * openKeyboard(), type through the static inject calls or insertText(), and then compare and empty
 * the log with take(). The box being edited is shared static state, so TearDown closes it before
 * the director is reset. Parameterised cases cover the length limit and the input modes.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/Layer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/input/EditBox.h"
#include "engine/input/Utf8.h"

using engine::EditBox;
using engine::EditBoxInputMode;
using engine::Size;
using engine::Vec2;
using input_test::CallLog;

namespace {

// Writes each callback to the log, prefixed with the box's tag when that is above zero: tag 2
// gives "2:began", an untagged box just "began". That keeps two boxes sharing one delegate apart.
struct RecordingEditDelegate : engine::EditBoxDelegate {
    explicit RecordingEditDelegate(CallLog* log) : log(log) {}
    void editBoxEditingDidBegin(EditBox* box) override { log->push_back(name(box) + "began"); }
    void editBoxEditingDidEnd(EditBox* box) override { log->push_back(name(box) + "ended"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        log->push_back(name(box) + "changed:" + text);
        // The box must already hold the new text when the delegate hears of the change.
        EXPECT_EQ(text, box->getText());
    }
    void editBoxReturn(EditBox* box) override {
        log->push_back(name(box) + "return");
        // The hook runs after the entry is logged, so a handler that removes the box still leaves
        // "return" in the log.
        if (onReturn) onReturn(box);
    }
    std::string name(EditBox* box) const { return box->getTag() > 0 ? std::to_string(box->getTag()) + ":" : ""; }

    CallLog* log;
    std::function<void(EditBox*)> onReturn;
};

// Claims every touch and counts it, which shows whether a touch got past the box.
struct ClaimAllLayer : engine::Layer {
    bool onTouchBegan(engine::Touch*) override { return ++began, true; }
    int began = 0;
};

// A 280 x 46 box centred at (480, 300): it spans x 340..620, y 277..323.
class EditBoxTest : public input_test::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        background = engine::Node::create();
        box = EditBox::create(Size(280, 46), background);
        box->setPosition(480, 300);
        box->setDelegate(&delegate);
        scene->addChild(box);
    }
    void TearDown() override {
        // Closing the keyboard calls the delegate, so it is done while the fixture's log and
        // delegate still exist and before the reset takes the scene away.
        if (EditBox::getEditingBox()) EditBox::getEditingBox()->closeKeyboard();
        DirectorFixture::TearDown();
    }
    // Swapping hands over the entries and leaves the log empty, so each check sees only what
    // happened since the previous one.
    CallLog take() {
        CallLog taken;
        taken.swap(log);
        return taken;
    }

    engine::Node* background = nullptr;
    EditBox* box = nullptr;
    CallLog log;
    RecordingEditDelegate delegate{&log};
};

TEST_F(EditBoxTest, BuildsWithItsBackgroundBehindIt) {
    EXPECT_EQ(box->getContentSize(), Size(280, 46));
    EXPECT_EQ(box->getBackground(), background);
    EXPECT_EQ(background->getParent(), box);
    EXPECT_EQ(background->getContentSize(), Size(280, 46));
    // The background is centred in the box: half of 280 x 46 is (140, 23).
    EXPECT_EQ(background->getPosition(), Vec2(140, 23));
    EXPECT_LT(background->getZOrder(), 0);
    EXPECT_TRUE(box->isTouchEnabled());
    EXPECT_EQ(box->getTouchPriority(), EditBox::kDefaultTouchPriority);
    EXPECT_TRUE(touches()->isRegistered(box));
    EXPECT_NE(EditBox::create(Size(10, 10), nullptr), nullptr);

    box->setFont("Arial", 27);
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setReturnType(engine::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getFontName(), "Arial");
    EXPECT_EQ(box->getFontSize(), 27);
    EXPECT_EQ(box->getFontColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(box->getReturnType(), engine::KeyboardReturnType::DONE);
}

TEST_F(EditBoxTest, NineSliceBackgroundStretchesToTheBox) {
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithSize(30, 24, engine::PixelFormat::RGBA8888));
    texture->autorelease();
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::createWithSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 30, 24)));
    ASSERT_NE(frame, nullptr);
    EditBox* named = EditBox::create(Size(280, 46), frame);
    EXPECT_EQ(frame->getPreferredSize(), Size(280, 46));
    EXPECT_EQ(frame->getParent(), named);
    // Resizing the box later has to stretch the background again and recentre it, here at (100,
    // 20).
    named->setContentSize(Size(200, 40));
    EXPECT_EQ(frame->getPreferredSize(), Size(200, 40));
    EXPECT_EQ(frame->getPosition(), Vec2(100, 20));
}

TEST_F(EditBoxTest, DelegateHearsBeganChangesEndedThenReturnInOrder) {
    touches()->tap(400, 300);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getEditingBox(), box);
    EXPECT_TRUE(EditBox::injectText("a"));
    EXPECT_TRUE(EditBox::injectText("b"));
    EXPECT_TRUE(EditBox::injectDeleteBackward());
    EXPECT_TRUE(EditBox::injectReturn());
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(take(), (CallLog{"began", "changed:a", "changed:ab", "changed:a", "ended", "return"}));
    EXPECT_STREQ(box->getText(), "a");

    // Nothing edits now: typing goes nowhere.
    EXPECT_FALSE(EditBox::injectText("x"));
    EXPECT_FALSE(EditBox::injectReturn());
    // Calling the box directly has no effect either while it is not being edited.
    box->insertText("x");
    EXPECT_STREQ(box->getText(), "a");
    EXPECT_TRUE(take().empty());
}

struct LimitCase {
    const char* what;
    std::string typed;  // typed in one go, then once more
    std::string kept;
};

class EditBoxLimitTest : public EditBoxTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EditBoxLimitTest, MaximumLengthCountsCodePoints) {
    const LimitCase& c = GetParam();
    box->setMaxLength(8);
    box->openKeyboard();
    // Drops the "began" entry, so that the next take() holds text changes only.
    take();
    box->insertText(c.typed);
    EXPECT_STREQ(box->getText(), c.kept.c_str()) << c.what;
    EXPECT_LE(engine::utf8::length(box->getText()), 8u) << c.what;
    // Text inserted in one call is reported once, with the text after cutting and cleaning.
    EXPECT_EQ(take(), (CallLog{"changed:" + c.kept})) << c.what;
    box->insertText(c.typed);
    // A box holding 8 code points has no room, so the second insert must not be reported. The
    // three four-byte characters leave room and become six, and "abcd" becomes eight, so those two
    // cases report one more change.
    const bool full = engine::utf8::length(c.kept) == 8;
    EXPECT_EQ(take().size(), full ? 0u : 1u) << c.what << ": a full box does not change";
    EXPECT_LE(engine::utf8::length(box->getText()), 8u) << c.what;
}

// The limit counts code points, not bytes, so eight Japanese characters of 24 bytes fit. The last
// literal is split before "cd" because c and d are hex digits and would otherwise be read as part
// of the \xAF escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxLimitTest,
    ::testing::Values(LimitCase{"ascii", "0123456789", "01234567"},
                      LimitCase{"japanese: 8 characters of 3 bytes", "名前は八文字以内です", "名前は八文字以内"},
                      LimitCase{"four-byte code points", "\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F",
                                "\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F"},
                      LimitCase{"mixed, cut at a boundary", "abc名前です魚ef", "abc名前です魚"},
                      LimitCase{"malformed bytes are dropped", "ab\xFF\xC0\xAF" "cd", "abcd"}));

// Setting text from code applies the same limit and cleaning as typing, so nine characters become
// eight, but the delegate stays silent. A null pointer clears the text. A negative maximum is
// stored as 0, which means no limit, so all ten digits stay.
TEST_F(EditBoxTest, SetTextCleansAndLimitsWithoutTellingTheDelegate) {
    box->setMaxLength(8);
    box->setText("さかなさかなさかな");
    EXPECT_STREQ(box->getText(), "さかなさかなさか");
    box->setText("a\x80" "b");
    EXPECT_STREQ(box->getText(), "ab");
    box->setText(nullptr);
    EXPECT_STREQ(box->getText(), "");
    box->setMaxLength(-3);
    EXPECT_EQ(box->getMaxLength(), 0);
    box->setText("0123456789");
    EXPECT_STREQ(box->getText(), "0123456789");
    EXPECT_TRUE(take().empty());
}

// The placeholder shows only while the text is empty. The mask has one asterisk per code point:
// two characters of three bytes each give "**".
TEST_F(EditBoxTest, DisplayShowsPlaceholderOrMasksPasswords) {
    box->setPlaceHolder("name");
    EXPECT_EQ(box->getDisplayText(), "name");
    box->setText("名前");
    EXPECT_EQ(box->getDisplayText(), "名前");
    box->setInputFlag(engine::EditBoxInputFlag::PASSWORD);
    EXPECT_EQ(box->getDisplayText(), "**");
}

struct ModeCase {
    EditBoxInputMode mode;
    std::string typed, kept;
};

class EditBoxModeTest : public EditBoxTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EditBoxModeTest, InputModeFiltersTyping) {
    const ModeCase& c = GetParam();
    box->setInputMode(c.mode);
    box->openKeyboard();
    box->insertText(c.typed);
    EXPECT_STREQ(box->getText(), c.kept.c_str()) << static_cast<int>(c.mode);
}

// DECIMAL keeps the first point and drops later ones along with letters and the minus sign, so
// "12.3.4a-5" becomes "12.345". SINGLE_LINE drops line breaks and tabs, while ANY keeps the line
// break but still drops the control character.
INSTANTIATE_TEST_SUITE_P(Cases, EditBoxModeTest,
                         ::testing::Values(ModeCase{EditBoxInputMode::DECIMAL, "12.3.4a-5", "12.345"},
                                           ModeCase{EditBoxInputMode::NUMERIC, "a1b2.3", "123"},
                                           ModeCase{EditBoxInputMode::PHONE_NUMBER, "+81 (3)x", "+81 (3)"},
                                           ModeCase{EditBoxInputMode::SINGLE_LINE, "a\nb\tc", "abc"},
                                           ModeCase{EditBoxInputMode::ANY, "a\nb\x01", "a\nb"}));

TEST_F(EditBoxTest, TouchOutsideEndsEditingAndStillReachesTheHandlersBehind) {
    auto* layer = new ClaimAllLayer();
    layer->init();
    layer->autorelease();
    // The layer is asked after the box, so its count stays 0 as long as the box swallows the
    // touch.
    layer->setTouchPriority(-1);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    box->setTag(1);

    touches()->tap(400, 300);
    // A delegate may turn the box's touch off while it edits.
    box->setTouchEnabled(false);
    EXPECT_EQ(layer->began, 0) << "the box swallowed its own tap";
    // With its touch turned off the box no longer claims this tap, so the layer counts it, but a
    // point inside the box does not end editing.
    touches()->tap(400, 310);  // inside: editing goes on
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(layer->began, 1);
    // Ending the edit must not use up the touch: the layer counts this one too.
    touches()->tap(100, 100);  // outside
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(layer->began, 2);
    EXPECT_EQ(take(), (CallLog{"1:began", "1:ended", "1:return"}));
    touches()->tap(100, 100);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(touches()->getHandlerCount(), 1u) << "only the layer is left";
}

TEST_F(EditBoxTest, OnlyATapInsideAShownEnabledBoxBeginsEditing) {
    // The touch starts inside the box but lifts at x 700, beyond its right edge at 620, so it is
    // not a tap on the box.
    touches()->injectTouchBegan(1, 400, 300);
    touches()->injectTouchEnded(1, 700, 300);  // up outside
    EXPECT_FALSE(box->isEditing());

    box->setTouchEnabled(false);
    touches()->tap(400, 300);
    EXPECT_FALSE(box->isEditing());
    box->setTouchEnabled(true);

    auto* board = engine::Node::create();
    // The extra reference keeps the box alive between leaving the scene and joining the board.
    box->retain();
    box->removeFromParent();
    board->addChild(box);
    box->release();
    scene->addChild(board);
    // The box itself is still visible. Hiding a parent is enough to stop it from taking the tap.
    board->setVisible(false);
    touches()->tap(400, 300);
    EXPECT_FALSE(box->isEditing());
    board->setVisible(true);
    // Moving the board by 100 shifts the box to x 440..720, so the tap at 400 now misses and the
    // one at 500 hits.
    board->setPosition(100, 0);  // the box follows its board
    touches()->tap(400, 300);
    EXPECT_FALSE(box->isEditing());
    touches()->tap(500, 300);
    EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, OpeningAnotherBoxEndsTheFirst) {
    EditBox* other = EditBox::create(Size(100, 40), nullptr);
    other->setTag(2);
    other->setDelegate(&delegate);
    other->setPosition(100, 100);
    scene->addChild(other);
    box->setTag(1);
    touches()->tap(400, 300);
    touches()->tap(100, 100);
    EXPECT_TRUE(other->isEditing());
    EXPECT_FALSE(box->isEditing());
    // The first box finishes completely, return included, before the second one begins.
    EXPECT_EQ(take(), (CallLog{"1:began", "1:ended", "1:return", "2:began"}));
}

TEST_F(EditBoxTest, BoxIsHeldWhileEditingAndLeavingTheTreeEndsIt) {
    bool freed = false;
    struct Tracked : EditBox {
        explicit Tracked(bool* f) : freed(f) {}
        ~Tracked() override { *freed = true; }
        bool* freed;
    };
    auto* tracked = new Tracked(&freed);
    tracked->initWithSizeAndBackground(Size(50, 50), nullptr);
    tracked->setDelegate(&delegate);
    scene->addChild(tracked);
    tracked->release();  // the scene holds it
    tracked->openKeyboard();
    // Removal takes away the scene's reference, the last one outside editing. The box must survive
    // until "ended" and "return" are delivered, and is then freed without waiting for a frame.
    tracked->removeFromParent();
    EXPECT_EQ(take(), (CallLog{"began", "ended", "return"}));
    EXPECT_TRUE(freed);
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
}

TEST_F(EditBoxTest, ReturnHandlerMayCloseTheBoardHoldingTheBox) {
    box->retain();
    box->removeFromParent();
    auto* board = engine::Node::create();
    board->addChild(box);
    box->release();
    scene->addChild(board);
    // The handler removes the board, and the box with it, while the box is still inside its own
    // return call. Afterwards neither the scene nor the touch dispatcher may hold anything of it.
    delegate.onReturn = [&](EditBox*) { board->removeFromParent(); };
    touches()->tap(400, 300);
    EditBox::injectText("名前");
    EditBox::injectReturn();
    EXPECT_EQ(take(), (CallLog{"began", "changed:名前", "ended", "return"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(touches()->getHandlerCount(), 0u);
}

}  // namespace
