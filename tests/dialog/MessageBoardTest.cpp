/*
 * Exercises the message boards of the dialog, the ones with a single OK button, along with the
 * dialog's initial state and its placement above a banner. Each showMessage adds a board to the
 * layer's list; tapping its button takes it off, tells the scene if it was the last, and then
 * calls the caller's selector. A board that opens alone grows from scale 0 with its button locked,
 * so the cases call finishOpening before they tap. Scene and caller write to the same log, which
 * is how the order of the two is checked.
 */
#include "MessageLayerFixture.h"
#include "Util/WindowUtility.h"
#include "engine/Values.h"

namespace dialog_test {
namespace {

TEST_F(MessageLayerTest, StartsHiddenOverABlackBackdropWithItsBoardsPutAway) {
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
    // The backdrop has to be the first child so that every board lies above it.
    auto* backdrop = static_cast<engine::Sprite*>(layer->getChildren()->objectAtIndex(0));
    EXPECT_EQ(backdrop->getContentSize(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(backdrop->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    EXPECT_EQ(backdrop->getColor(), engine::Color3B(0, 0, 0));
    // 204 of 255 is 80% opaque, so the scene still shows faintly through the black.
    EXPECT_EQ(backdrop->getOpacity(), 204);

    EXPECT_TRUE(showsFrame(layer->getConfirmBoard1(), "bg_board_1.png"));
    EXPECT_TRUE(showsFrame(layer->getConfirmBoard2(), "bg_board_2.png"));
    EXPECT_TRUE(showsFrame(layer->getPurchaseBoard(), "bg_shop_diamond.png"));
    EXPECT_EQ(openConfirmBoard(), nullptr);
    // The purchase board carries a number as its user object; it is there from the start, with the
    // value 0.
    auto* kind = dynamic_cast<engine::Integer*>(layer->getPurchaseBoard()->getUserObject());
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getValue(), 0);

    EXPECT_EQ(layer->getOkButton()->getTag(), 1);
    EXPECT_EQ(layer->getCancelButton()->getTag(), 2);
    // This has to be ahead of the touch handlers that the dialog covers, such as the one at -298
    // in the touch case below.
    EXPECT_EQ(layer->getOkButton()->getTouchPriority(), -300);
    EXPECT_TRUE(showsFrame(layer->getOkButton(), "btn_ok.png"));
    EXPECT_TRUE(showsFrame(layer->getCancelButton(), "btn_cancel.png"));
    EXPECT_EQ(layer->getMessageBoards()->count(), 0u);
}

TEST_F(MessageLayerTest, WithoutItsButtonPicturesNoDialogIsMade) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("btn_cancel.png");
    // The fixture's own layer was made while the picture was still cached; this second one must
    // fail as a whole instead of coming back without a Cancel button.
    EXPECT_EQ(MessageLayer::create(&sceneStandIn), nullptr);
}

struct BoardCase {
    const char* text;
    const char* frame;  // null: the large board's own picture file
    // Added to the usual 110 units between the board's top edge and the label's centre.
    float textLower;
};

// The limits are tried from both sides: none or one line takes the small board, two to six the
// middle one, seven and more the large one.
const BoardCase kBoardCases[] = {
    {"", "bg_board_1.png", 0},          {"One line only.", "bg_board_1.png", 0},
    {"Two|lines", "bg_board_2.png", 0}, {"1|2|3|4|5|6", "bg_board_2.png", 0},
    {"1|2|3|4|5|6|7", nullptr, 12},     {"1|2|3|4|5|6|7|8|9", nullptr, 12},
};

TEST_F(MessageLayerTest, MessageBoardIsChosenByTheNumberOfLines) {
    for (const BoardCase& c : kBoardCases) {
        layer->showMessage(c.text, caller, callfuncO_sel(Caller::ok));
        // Nothing is closed in this loop, so the boards pile up and the newest is the last in the
        // list.
        engine::Sprite* board = messageBoard(layer->getMessageBoards()->count() - 1);
        if (c.frame) {
            EXPECT_TRUE(showsFrame(board, c.frame)) << c.text;
        } else {
            // The large picture is a file of its own and not a frame of the sheet, so it is
            // recognised by its texture, looked up under the full path. A null result means that
            // showMessage did not load it.
            engine::Texture2D* large = engine::TextureCache::getInstance()->textureForKey(
                engine::FileUtils::getInstance()->fullPathForFilename("bg_board_3.png"));
            ASSERT_NE(large, nullptr) << c.text;
            EXPECT_EQ(board->getTexture(), large) << c.text;
        }
        const engine::Size size = board->getContentSize();
        engine::LabelTTF* label = labelOf(board);
        ASSERT_NE(label, nullptr) << c.text;
        std::string shown = c.text;
        // A bar in the text stands for a line break: "Two|lines" is shown as "Two" above "lines".
        for (char& ch : shown) ch = ch == '|' ? '\n' : ch;
        EXPECT_EQ(label->getString(), shown);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(label->getPosition(),
                  engine::Vec2(size.width / 2, size.height - WindowUtility::resizeY(110 + c.textLower)))
            << c.text;
        // Tag 0 is the OK button of a message board, unlike the confirm's buttons with tags 1 and
        // 2.
        MenuButton* ok = buttonOf(board, 0);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->getPosition(), engine::Vec2(size.width / 2, WindowUtility::resizeY(80)));
        EXPECT_EQ(ok->getTouchPriority(), -300);
        EXPECT_EQ(board->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    }
}

TEST_F(MessageLayerTest, FirstBoardOpensWithItsButtonLockedUntilTheAnimationEnds) {
    layer->showMessage("Hello", caller, callfuncO_sel(Caller::ok));
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isTouchEnabled());
    engine::Sprite* board = messageBoard(0);
    MenuButton* ok = buttonOf(board, 0);
    // At scale 0 the button's centre falls together with the board's, so tapOn would miss the
    // place it will take. The tap below is worked out from the open layout: for a board 400 high,
    // 320 - 200 = 120 is its lower edge, and the button is resizeY(80) above that.
    EXPECT_EQ(board->getScale(), 0.f);
    EXPECT_FALSE(ok->canTouch());
    // Where the button stands once the board is open.
    touches()->tap(kWidth / 2, kHeight / 2 - board->getContentSize().height / 2 + WindowUtility::resizeY(80));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(layer->getMessageBoards()->count(), 1u);

    finishOpening();
    EXPECT_EQ(board->getScale(), 1.f);
    EXPECT_TRUE(ok->canTouch());
    tapOn(ok);
    EXPECT_EQ(log, (CallLog{"closedMessageBoard", "ok:null"}));
    expectClosed();
}

// The second board opens at once on top; closing it leaves the first, and
// only closing the first tells the scene, before the first board's callback.
TEST_F(MessageLayerTest, StackedBoardsCloseNewestFirstAndTheSceneHearsOfTheLastBeforeItsCallback) {
    layer->showMessage("First", caller, callfuncO_sel(Caller::first));
    finishOpening();
    layer->showMessage("Second|board", caller, callfuncO_sel(Caller::second));
    ASSERT_EQ(layer->getMessageBoards()->count(), 2u);
    engine::Sprite* second = messageBoard(1);
    // Only a board that opens alone is animated; this one is at full size, with a live button,
    // before any frame has run.
    EXPECT_EQ(second->getScale(), 1.f);
    EXPECT_TRUE(buttonOf(second, 0)->canTouch());
    EXPECT_TRUE(buttonOf(messageBoard(0), 0)->canTouch()) << "the board beneath stays live";
    EXPECT_GT(layer->getChildren()->indexOfObject(second), layer->getChildren()->indexOfObject(messageBoard(0)));

    tapOn(buttonOf(second, 0));
    // One board is still open, so there is no "closedMessageBoard" yet.
    EXPECT_EQ(log, CallLog{"second:null"});
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isTouchEnabled());
    ASSERT_EQ(layer->getMessageBoards()->count(), 1u);

    tapOn(buttonOf(messageBoard(0), 0));
    EXPECT_EQ(log, (CallLog{"second:null", "closedMessageBoard", "first:null"}));
    expectClosed();
}

TEST_F(MessageLayerTest, BoardWithoutTargetClosesAndCallsNothing) {
    layer->showMessage("Notice", nullptr, nullptr);
    finishOpening();
    MenuButton* ok = buttonOf(messageBoard(0), 0);
    // Without a target the button carries no user object, yet the tap must still close the board
    // and tell the scene.
    EXPECT_EQ(ok->getUserObject(), nullptr);
    tapOn(ok);
    EXPECT_EQ(log, CallLog{"closedMessageBoard"});
    expectClosed();
}

// The callback may open the next board at once; it opens as the first again.
TEST_F(MessageLayerTest, CallbackMayOpenTheNextBoard) {
    layer->showMessage("First", caller, callfuncO_sel(Caller::first));
    finishOpening();
    caller->then = [&] { layer->showMessage("Next", caller, callfuncO_sel(Caller::second)); };
    tapOn(buttonOf(messageBoard(0), 0));
    // The first board left the list before its callback ran, so the new one counts as the only
    // board. Were it removed afterwards, there would be two here and no animation.
    ASSERT_EQ(layer->getMessageBoards()->count(), 1u);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(messageBoard(0)->getScale(), 0.f) << "the only board opens with the animation";
    finishOpening();
    tapOn(buttonOf(messageBoard(0), 0));
    EXPECT_EQ(log, (CallLog{"closedMessageBoard", "first:null", "closedMessageBoard", "second:null"}));
}

TEST_F(MessageLayerTest, TouchesBehindTheDialogWaitWhileItShows) {
    CallLog behindLog;
    TouchBehind tutorial(behindLog, "tutorial"), aquarium(behindLog, "aquarium");
    // Lower numbers are served first. Once the dialog is gone, the handler at -298 claims the tap
    // and swallows it, so the one at -1 hears nothing.
    touches()->addTargetedDelegate(&tutorial, -298, true);
    touches()->addTargetedDelegate(&aquarium, -1, true);

    layer->showMessage("Hello", caller, callfuncO_sel(Caller::ok));
    finishOpening();
    // The corner is far from the board and its button, so it is the layer itself that holds this
    // touch back.
    touches()->tap(5, 5);
    EXPECT_TRUE(behindLog.empty());
    tapOn(buttonOf(messageBoard(0), 0));
    touches()->tap(5, 5);
    EXPECT_EQ(behindLog, CallLog{"tutorial"});

    // Both handlers are locals, so they have to leave the dispatcher before they go out of scope.
    touches()->removeDelegate(&tutorial);
    touches()->removeDelegate(&aquarium);
}

TEST_F(MessageLayerTest, BackKeyLeavesMessageBoardsOpen) {
    layer->showMessage("First", caller, callfuncO_sel(Caller::first));
    layer->showMessage("Second", caller, callfuncO_sel(Caller::second));
    finishOpening();
    keys()->injectBackKey();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(layer->getMessageBoards()->count(), 2u);
    EXPECT_TRUE(layer->isVisible());
}

struct NoticeCase {
    bool japanese;
    const char* frame;
};

TEST_F(MessageLayerTest, RestartNoticeShowsItsPictureInTheAppLanguageInsteadOfTheText) {
    for (const NoticeCase& c : {NoticeCase{true, "lang44_ja.png"}, NoticeCase{false, "lang44_en.png"}}) {
        // The app object sets the language and must exist before the board is made, since the
        // picture is chosen then.
        DialogTestApp app(c.japanese);
        layer->showMessage44("Please restart", caller, callfuncO_sel(Caller::ok));
        engine::Sprite* board = messageBoard(0);
        EXPECT_TRUE(showsFrame(board, "bg_board_1.png"));
        EXPECT_EQ(labelOf(board), nullptr) << "the text is not shown";
        // The picture and the OK button, in that order, which is why the picture is at index 0
        // below.
        ASSERT_EQ(board->getChildrenCount(), 2u);
        auto* notice = static_cast<engine::Sprite*>(board->getChildren()->objectAtIndex(0));
        EXPECT_TRUE(showsFrame(notice, c.frame)) << c.frame;
        const engine::Size size = board->getContentSize();
        EXPECT_EQ(notice->getPosition(), engine::Vec2(size.width / 2, size.height - WindowUtility::resizeY(110)));
        finishOpening();
        // Closing the board empties the list, so the next language finds its board at index 0
        // again.
        tapOn(buttonOf(board, 0));
    }
    EXPECT_EQ(log, (CallLog{"closedMessageBoard", "ok:null", "closedMessageBoard", "ok:null"}));
}

// With the banner shown, boards sit in the middle of the rest of the window.
TEST_F(MessageLayerTest, BoardsSitAboveTheBannerWhileItShows) {
    testsupport::HostRecord::answer("NativeCodeAD.isDisplay", "true");
    const float banner = WindowUtility::resizeY(100);
    // The middle between the banner's top and the window's top: with a banner 100 high, 100 + (640
    // - 100) / 2 = 370 instead of 320.
    const engine::Vec2 raised(kWidth / 2, banner + (kHeight - banner) / 2);

    layer->showMessage("Hello", caller, callfuncO_sel(Caller::ok));
    EXPECT_EQ(messageBoard(0)->getPosition(), raised);
    layer->showConfirmMessage("Sure?", caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel), nullptr);
    EXPECT_EQ(layer->getConfirmBoard1()->getPosition(), raised);
    layer->showConfirmBuyDiamondExp(1, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    EXPECT_EQ(layer->getPurchaseBoard()->getPosition(), raised);

    // The host is asked again for each new board, so the next one is centred in the whole window.
    // Its index is 1 because confirms and the purchase board are not in the message list.
    testsupport::HostRecord::answer("NativeCodeAD.isDisplay", "false");
    layer->showMessage("Hello", caller, callfuncO_sel(Caller::ok));
    EXPECT_EQ(messageBoard(1)->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
}

}  // namespace
}  // namespace dialog_test
