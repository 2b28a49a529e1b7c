// The event, pickup and push pop-ups: what each shows, the half-second tap
// guard, the do-not-show-again records, and the delegate call of each close.
#include <functional>

#include "ChallengesFixture.h"
#include "Util/MenuButton.h"
#include "bridge/NativeCodeAD.h"
#include "Util/PNRecordIO.h"
#include "Util/TCheckBox.h"
#include "engine/draw/LabelAtlas.h"
#include "side/ChallengeMessageLayer.h"
#include "side/DailyMessageLayer.h"
#include "side/FavoriteRankInLayer.h"
#include "side/InfoEventLayer.h"
#include "side/PickupEventLayer.h"
#include "side/PushLayer.h"

namespace challenges_test {
namespace {

// Every delegate of the pop-ups, logging its calls.
class PopupScene : public ChallengeMessageLayerDelegate,
                   public DailyMessageLayerDelegate,
                   public FavoriteRankInLayerDelegate,
                   public InfoEventLayerDelegate,
                   public PickupEventLayerDelegate,
                   public PushLayerDelegate {
public:
    explicit PopupScene(CallLog& log) : _log(log) {}
    void delegate_closedChallengeMessageLayer() override { _log.push_back("closedChallenge"); }
    void delegate_closedDailyMessageLayer() override { _log.push_back("closedDaily"); }
    void delegate_closedFavoriteRankInLayer() override { _log.push_back("closedRank"); }
    void delegate_closedInfoEventLayer() override { _log.push_back("closedInfo"); }
    void delegate_closedPickupEventLayer() override { _log.push_back("closedPickup"); }
    void delegate_closedPushLayerReload() override { _log.push_back("closedPushReload"); }
    void delegate_closedPushLayer() override { _log.push_back("closedPush"); }

private:
    // A reference to the fixture's log, so a test can clear and compare the entries directly.
    CallLog& _log;
};

class PopupsTest : public ChallengesTest {
protected:
    // Puts the layer in the scene and hands it back with its own type, so that a test can go on to
    // call that layer's own show methods.
    template <typename Layer>
    Layer* add(Layer* layer) {
        scene->addChild(layer);
        return layer;
    }
    // Can be bound to the log here because the base fixture's members are constructed before this
    // one.
    PopupScene popups{log};
};

// `show` creates the layer, adds it to the scene and shows it, returning the common base so one
// loop can drive all the kinds. `closed` is the single log entry its close must leave.
struct GuardCase {
    const char* name;
    std::function<EventPopupLayer*(engine::Scene*, PopupScene*)> show;
    const char* closed;
};

TEST_F(PopupsTest, TapsWithinHalfASecondAreIgnoredAndTheNextOneCloses) {
    const GuardCase cases[] = {
        {"challenge",
         [](engine::Scene* s, PopupScene* d) {
             auto* layer = ChallengeMessageLayer::create(d);
             s->addChild(layer);
             // ASSERT_TRUE would not compile in a lambda that returns a value, so a refused
             // message is reported here and the loop's visibility check stops the test.
             EXPECT_TRUE(layer->showMessage(2));
             return layer;
         },
         "closedChallenge"},
        {"daily",
         [](engine::Scene* s, PopupScene* d) {
             auto* layer = DailyMessageLayer::create(d);
             s->addChild(layer);
             EXPECT_TRUE(layer->showMessage(1));
             return layer;
         },
         "closedDaily"},
        {"ranking",
         [](engine::Scene* s, PopupScene* d) {
             auto* layer = FavoriteRankInLayer::create(d);
             s->addChild(layer);
             EXPECT_TRUE(layer->showMessage(2026, 11, 3, 500));
             return layer;
         },
         "closedRank"},
        {"warning",
         [](engine::Scene* s, PopupScene* d) {
             auto* layer = InfoEventLayer::create(d);
             s->addChild(layer);
             layer->show();
             return layer;
         },
         "closedInfo"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EventPopupLayer* layer = c.show(scene, &popups);
        ASSERT_TRUE(layer->isVisible());
        // A pop-up may have no board. It must then carry its picture directly on the layer.
        EXPECT_NE(layer->getBoard() ? layer->getBoard() : layer->getChildByTag(EventPopupLayer::kPictureTag), nullptr);
        stepSeconds(0.4f);
        touches()->tap(100, 600);  // far from any check box
        EXPECT_TRUE(layer->isVisible());
        EXPECT_TRUE(log.empty());
        // 0.4 s and 0.15 s make 0.55 s since the show, just past the half-second guard, so the
        // same tap that was ignored now closes.
        stepSeconds(0.15f);
        EXPECT_FALSE(layer->isTapGuarded());
        touches()->tap(100, 600);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(layer->getBoard(), nullptr);
        EXPECT_EQ(log, CallLog{c.closed});
        // Takes the closed layer out of the scene, so that the next case's taps meet only its own
        // pop-up.
        layer->removeFromParent();
    }
}

TEST_F(PopupsTest, ChallengeIdZeroEndsItsEventAtOnceAndAnUnknownIdShowsOnlyTheDimmer) {
    auto* layer = add(ChallengeMessageLayer::create(&popups));
    // The result is true although nothing stays on the screen, and the close is reported during
    // the call itself, without a tap.
    EXPECT_TRUE(layer->showMessage(0));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(log, CallLog{"closedChallenge"});

    log.clear();
    // An unknown id still takes the screen: there is no board, but the layer stays until a tap
    // after the guard reports its close.
    EXPECT_TRUE(layer->showMessage(999));
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getBoard(), nullptr);
    EXPECT_FALSE(layer->showMessage(2)) << "a show while shown is ignored";
    stepSeconds(0.6f);
    touches()->tap(500, 300);
    EXPECT_EQ(log, CallLog{"closedChallenge"});
}

TEST_F(PopupsTest, DailyCheckBoxIsStoredOnlyWhenTickedAtTheClose) {
    auto* layer = add(DailyMessageLayer::create(&popups));
    // A like reward: the like icon and no box.
    ASSERT_TRUE(layer->showMessage(3));
    EXPECT_EQ(layer->getCheckBox(), nullptr);
    ASSERT_TRUE(render("daily_like.png"));
    stepSeconds(0.6f);
    touches()->tap(100, 600);
    EXPECT_EQ(log, CallLog{"closedDaily"});

    // A coin reward: the box, ticked by a touch just outside it.
    log.clear();
    ASSERT_TRUE(layer->showMessage(1));
    // Fetched after the show, since the box depends on the reward: the like reward above had none.
    TCheckBox* box = layer->getCheckBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(render("daily_coin.png"));
    stepSeconds(0.6f);
    // A bounding box is given in the parent's coordinates, so the parent, not the box, converts
    // its corner to the world position a tap needs.
    const engine::Rect local = box->getBoundingBox();
    const engine::Vec2 corner = box->getParent()->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    // 12 units beyond the corner on both axes still toggles the box, so its touch area is larger
    // than its frame, and the pop-up must not take the tap as a close.
    touches()->tap(corner.x + 12, corner.y + 12);
    EXPECT_TRUE(box->isCheckOn());
    EXPECT_TRUE(layer->isVisible());
    touches()->tap(corner.x + 12, corner.y + 12);
    EXPECT_FALSE(box->isCheckOn()) << "toggled back";
    // The third toggle leaves the box ticked (on, off, on), and the tap far from it then closes
    // the pop-up and stores the record.
    touches()->tap(corner.x + 12, corner.y + 12);
    touches()->tap(100, 600);
    EXPECT_EQ(log, CallLog{"closedDaily"});
    // The record is kept per mission: 1 was closed with its box ticked, while 3 had no box and
    // stays at 0.
    EXPECT_EQ(PNRecordIO::maxRecord(DailyMessageLayer::recordKey(1)), 1);
    EXPECT_EQ(PNRecordIO::maxRecord(DailyMessageLayer::recordKey(3)), 0);

    // That mission closes at once from now on; another still shows.
    log.clear();
    // A mission put away for good returns false, yet still reports its close, so a scene that
    // waits for the call before going on is not left hanging.
    EXPECT_FALSE(layer->showMessage(1));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(log, CallLog{"closedDaily"});
    log.clear();
    EXPECT_TRUE(layer->showMessage(2));
    // No close is logged yet, because mission 2 is really on the screen and waits for its tap.
    EXPECT_TRUE(log.empty());
}

// The notice has one fixed record key, unlike the daily message with its key per mission. Its
// show() is not checked for a result, so the second showing is judged by visibility and log.
TEST_F(PopupsTest, WarningNoticeKeepsItsRecord) {
    auto* layer = add(InfoEventLayer::create(&popups));
    layer->show();
    TCheckBox* box = layer->getCheckBox();
    ASSERT_NE(box, nullptr);
    stepSeconds(0.6f);
    tapOn(box);
    EXPECT_TRUE(box->isCheckOn());
    touches()->tap(100, 600);
    EXPECT_EQ(log, CallLog{"closedInfo"});
    EXPECT_EQ(PNRecordIO::maxRecord(InfoEventLayer::kRecordKey), 1);
    log.clear();
    layer->show();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(log, CallLog{"closedInfo"});
}

TEST_F(PopupsTest, RankingCrownMovesLeftAsTheRankGrows) {
    auto* layer = add(FavoriteRankInLayer::create(&popups));
    // Both shows differ only in the rank, 7 against 12345, so a change in the crown's place comes
    // from the number of digits.
    ASSERT_TRUE(layer->showMessage(2026, 11, 7, 300));
    ASSERT_TRUE(render("ranking.png"));
    // The position is copied as a number because the close removes the board and the next show
    // builds another.
    const float narrowCrown = layer->getBoard()->getChildByTag(FavoriteRankInLayer::kCrownTag)->getPositionX();
    stepSeconds(0.6f);
    touches()->tap(100, 600);
    ASSERT_TRUE(layer->showMessage(2026, 11, 12345, 300));
    const float wideCrown = layer->getBoard()->getChildByTag(FavoriteRankInLayer::kCrownTag)->getPositionX();
    EXPECT_LT(wideCrown, narrowCrown);
    EXPECT_EQ(FavoriteRankInLayer::englishMonth(13), std::string());
    // Month 13 has no name, so the line reads "- 2026-", with the space before the year kept,
    // where month 3 reads "-March 2026-".
    EXPECT_EQ(FavoriteRankInLayer::rankingText(2026, 13),
              "You can receive Ranking\nReward - 2026-\nfrom the notifications page.");
    EXPECT_EQ(FavoriteRankInLayer::rankingText(2026, 3),
              "You can receive Ranking\nReward -March 2026-\nfrom the notifications page.");
}

// The text decides the board and the kind decides the close. The "|" splits the first message into
// two lines, which takes bg_board_2, while one line takes bg_board_1. "friend" ends in the reload
// call and "message" in the plain one.
TEST_F(PopupsTest, PushBoardChoosesByLinesAndClosesByKind) {
    auto* layer = add(PushLayer::create(&popups));
    layer->show("message", "A new present|has arrived.");
    engine::Sprite* board = layer->getBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getTag(), PushLayer::kMessageBoardTag);
    // Made only to compare sizes and never added to the scene. The height tells the two-line board
    // from the one-line one.
    engine::Sprite* two = engine::Sprite::createWithSpriteFrameName("bg_board_2.png");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(board->getContentSize().height, two->getContentSize().height);
    auto* ok = static_cast<MenuButton*>(board->getChildByTag(PushLayer::kOkTag));
    ASSERT_NE(ok, nullptr);
    // While the board grows the button is off.
    stepFrames(2);
    EXPECT_FALSE(ok->canTouch());
    // Lets the board finish growing. Until then OK cannot be touched, so each tap on OK in this
    // test comes after such a wait.
    stepSeconds(0.2f);
    ASSERT_TRUE(render("push.png"));
    EXPECT_TRUE(ok->canTouch());
    touches()->tap(20, 20);
    EXPECT_TRUE(log.empty()) << "a tap beside OK does nothing";
    EXPECT_TRUE(layer->isVisible());

    // A second push replaces the board shown, and its kind decides the close.
    layer->show("friend", "Umi sent you a friend request.");
    stepSeconds(0.2f);
    ASSERT_NE(layer->getBoard(), nullptr);
    EXPECT_EQ(layer->getBoard()->getTag(), PushLayer::kFriendBoardTag);
    // The first board must be gone, not just covered. `board` and `ok` belong to it, so from here
    // on the board and its button are fetched anew.
    EXPECT_EQ(layer->getChildByTag(PushLayer::kMessageBoardTag), nullptr);
    engine::Sprite* one = engine::Sprite::createWithSpriteFrameName("bg_board_1.png");
    EXPECT_EQ(layer->getBoard()->getContentSize().height, one->getContentSize().height);
    tapOn(layer->getBoard()->getChildByTag(PushLayer::kOkTag));
    EXPECT_EQ(log, CallLog{"closedPushReload"});
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getBoard(), nullptr);

    log.clear();
    layer->show("message", "Hello");
    stepSeconds(0.2f);
    tapOn(layer->getBoard()->getChildByTag(PushLayer::kOkTag));
    EXPECT_EQ(log, CallLog{"closedPush"});
}

TEST_F(PopupsTest, PushBoardRisesAboveTheBanner) {
    auto* layer = add(PushLayer::create(&popups));
    // Sets the banner state explicitly, so the first position does not depend on what ran before.
    dovunative::NativeCodeAD::displayADynamic(false);
    layer->show("message", "Hello");
    const float plain = layer->getBoard()->getPositionY();
    dovunative::NativeCodeAD::displayADynamic(true);
    // Shown again without a close: the push replaces its board, and the new one is placed by the
    // banner state at that moment.
    layer->show("message", "Hello");
    EXPECT_FLOAT_EQ(layer->getBoard()->getPositionY() - plain, 50.f);
}

TEST_F(PopupsTest, PickupShowsItsPictureAndAnyTapCloses) {
    auto* layer = add(PickupEventLayer::create(&popups));
    layer->show("");
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getDimmer()->getChildByTag(PickupEventLayer::kPictureTag), nullptr);
    // No time is stepped between show and tap, because the half-second guard of the other event
    // pop-ups does not hold this one back.
    touches()->tap(300, 300);
    EXPECT_EQ(log, CallLog{"closedPickup"});
    EXPECT_FALSE(layer->isVisible());

    log.clear();
    layer->show("img_pickup_event.png");
    ASSERT_NE(layer->getDimmer()->getChildByTag(PickupEventLayer::kPictureTag), nullptr);
    ASSERT_TRUE(render("pickup.png"));
    touches()->tap(300, 300);
    EXPECT_EQ(log, CallLog{"closedPickup"});
    // The close takes the picture off, but the dimmer stays and serves the next show.
    EXPECT_EQ(layer->getDimmer()->getChildByTag(PickupEventLayer::kPictureTag), nullptr);
}

class JapanesePopupsTest : public PopupsTest {
protected:
    // The base fixture adds no set-up of its own and each test creates its layer afterwards, so
    // choosing the language is all that is needed here.
    void SetUp() override { setUpIn(true); }
};

TEST_F(JapanesePopupsTest, CrownAndCountPlateMoveApartByTheSameDistance) {
    auto* layer = add(FavoriteRankInLayer::create(&popups));
    ASSERT_TRUE(layer->showMessage(2026, 11, 7, 300));
    engine::Node* board = layer->getBoard();
    const float crown = board->getChildByTag(FavoriteRankInLayer::kCrownTag)->getPositionX();
    const float plate = board->getChildByTag(FavoriteRankInLayer::kPlateTag)->getPositionX();
    ASSERT_TRUE(render("ranking_ja.png"));
    stepSeconds(0.6f);
    touches()->tap(100, 600);
    ASSERT_TRUE(layer->showMessage(2026, 11, 123, 300));
    board = layer->getBoard();
    // Old position minus new, so a move to the left is positive. The plate is measured as new
    // minus old: if the crown goes from 100 to 90, the plate must go from 300 to 310.
    const float shift = crown - board->getChildByTag(FavoriteRankInLayer::kCrownTag)->getPositionX();
    EXPECT_GT(shift, 0.f) << "three digits push the crown out";
    EXPECT_FLOAT_EQ(board->getChildByTag(FavoriteRankInLayer::kPlateTag)->getPositionX() - plate, shift);
    // The Japanese text writes the month as a number, so it needs none of the English month names.
    EXPECT_EQ(FavoriteRankInLayer::rankingText(2026, 11), "2026年11月のランキング\nボーナスです\nお知らせから受け取れます");
}

}  // namespace
}  // namespace challenges_test
