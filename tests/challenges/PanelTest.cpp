// The challenge panel: open and close with the scene's calls, the one-time
// help, the tabs, the remembered scroll offset, the cleared/total count and
// the Japanese text scales.
#include "PanelFixture.h"
#include "Util/PNAtlas.h"
#include "Util/PNRecordIO.h"
#include "engine/draw/LabelAtlas.h"
#include "support/HostRecord.h"

namespace challenges_test {
namespace {

// openPanel(false) leaves the help record unset, so the first open() runs into the help. Closing
// the help writes the record, and the second openPanel(false) further down depends on that.
TEST_F(PanelTest, FirstOpeningShowsTheHelpUntilItsCloseButton) {
    openPanel(false);
    EXPECT_EQ(log, CallLog{"opened"});
    engine::Node* overlay = panel->getChildByTag(ChallengeLayer::kHelpTag);
    ASSERT_NE(overlay, nullptr);
    // With the help up the panel does not yet count as opened, although it is visible and the
    // scene has already been told "opened".
    EXPECT_FALSE(panel->isOpened());
    ASSERT_TRUE(render("panel_help.png"));

    // The back key does nothing, and the panel's buttons are locked (the
    // help's own close button lies over the panel's).
    panel->keyBackClickedForLayer();
    // Long enough for a whole close to run, as the back key shows at the end of this test, so a
    // close begun by mistake would be in the log checked below.
    stepSeconds(0.4f);
    for (int tag : {ChallengeLayer::kCloseTag, ChallengeLayer::kCoinTag, ChallengeLayer::kDailyTab}) {
        EXPECT_FALSE(buttonOf(panel, tag)->canTouch()) << tag;
    }
    // An unlocked coin button would log "openGold" here, so the unchanged log covers both this tap
    // and the back key before it.
    tapOn(buttonOf(panel, ChallengeLayer::kCoinTag));
    EXPECT_EQ(log, CallLog{"opened"});
    EXPECT_TRUE(panel->isVisible());

    // Read just before the tap, so that banner calls made earlier do not count. Closing the help
    // must add exactly one.
    const int bannersBefore = hostCallsOf("NativeCodeAD.displayADynamic");
    // The overlay and its close button carry the same tag, so the button has to be looked up on
    // the overlay. The panel would give back the overlay itself.
    tapOn(overlay->getChildByTag(ChallengeLayer::kHelpTag));
    stepFrames(1);
    EXPECT_EQ(panel->getChildByTag(ChallengeLayer::kHelpTag), nullptr);
    EXPECT_TRUE(panel->isOpened());
    EXPECT_EQ(PNRecordIO::maxRecord("challenge_help"), 1);
    EXPECT_EQ(hostCallsOf("NativeCodeAD.displayADynamic"), bannersBefore + 1);
    // Closing the help reports "opened" a second time, so a scene gets the call twice for this one
    // opening.
    EXPECT_EQ(log, (CallLog{"opened", "opened"}));
    ASSERT_TRUE(render("panel.png"));

    // Closed by its button: the scene is told, the contents go.
    log.clear();
    closePanel();
    EXPECT_EQ(log, (CallLog{"beganClose", "endedClose"}));
    EXPECT_FALSE(panel->isVisible());
    // A close takes the contents down and the list getter turns null, so rows, lists and buttons
    // fetched earlier must be fetched again after the next opening.
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(panel->getChallengeList(), nullptr);

    // Later openings show no help, and the back key closes.
    log.clear();
    openPanel(false);
    EXPECT_EQ(panel->getChildByTag(ChallengeLayer::kHelpTag), nullptr);
    EXPECT_TRUE(panel->isOpened());
    panel->keyBackClickedForLayer();
    stepSeconds(0.4f);
    EXPECT_EQ(log, (CallLog{"opened", "beganClose", "endedClose"}));
}

TEST_F(PanelTest, TheBackKeyDuringTheSlideDoesNothing) {
    // The help is recorded as seen by hand and open() is called directly, because openPanel()
    // would step through the whole slide and leave no moment to press the key in the middle of it.
    GameCore::sharedGameCore()->showedChallengeHelp();
    panel->open();
    stepSeconds(0.1f);
    panel->keyBackClickedForLayer();
    stepSeconds(0.3f);
    EXPECT_EQ(log, CallLog{"opened"});
    EXPECT_TRUE(panel->isOpened());
}

TEST_F(PanelTest, TabsSwitchAndStayAcrossClosesWithTheScrollOffset) {
    openPanel();
    EXPECT_EQ(panel->getCurrentTab(), ChallengeLayer::kChallengeTab);
    EXPECT_TRUE(panel->getChallengeList()->isVisible());
    EXPECT_FALSE(panel->getDailyList()->isVisible());
    panel->getChallengeScrollView()->setContentOffset(engine::Vec2(0, -2000));
    // Read back from the view instead of repeating -2000, so the check after the reopening
    // compares with the offset the view really took.
    const engine::Vec2 offset = panel->getChallengeScrollView()->getContentOffset();

    tapOn(buttonOf(panel, ChallengeLayer::kDailyTab));
    EXPECT_EQ(panel->getCurrentTab(), ChallengeLayer::kDailyTab);
    EXPECT_FALSE(panel->getChallengeList()->isVisible());
    EXPECT_TRUE(panel->getDailyList()->isVisible());
    // Both boards stay in the panel and only the lists are hidden, so the chosen tab has to come
    // in front by its z-order.
    EXPECT_GT(panel->getDailyBoard()->getZOrder(), panel->getChallengeBoard()->getZOrder());
    ASSERT_TRUE(render("panel_daily.png"));

    closePanel();
    // The lists were removed by the close, so the checks below read newly built ones. The
    // challenge offset must come back even though the daily tab is the one showing.
    openPanel();
    EXPECT_EQ(panel->getCurrentTab(), ChallengeLayer::kDailyTab);
    EXPECT_TRUE(panel->getDailyList()->isVisible());
    EXPECT_FALSE(panel->getChallengeList()->isVisible());
    EXPECT_EQ(panel->getChallengeScrollView()->getContentOffset(), offset);

    tapOn(buttonOf(panel, ChallengeLayer::kChallengeTab));
    EXPECT_TRUE(panel->getChallengeList()->isVisible());
    EXPECT_GT(panel->getChallengeBoard()->getZOrder(), panel->getDailyBoard()->getZOrder());
}

TEST_F(PanelTest, CoinAndDiamondButtonsOpenThePurchaseScreen) {
    openPanel();
    tapOn(buttonOf(panel, ChallengeLayer::kCoinTag));
    tapOn(buttonOf(panel, ChallengeLayer::kDiamondTag));
    EXPECT_EQ(log, (CallLog{"opened", "openGold", "openDiamond"}));
    EXPECT_TRUE(panel->isOpened());
}

// There are 384 challenge texts, and the special ids 14, 15, 16 and 19 are left out at first,
// which gives the base total of 380. In these cases a special id joins the total when it is either
// cleared or claimed but not both, and the cleared count only when cleared and unclaimed.
TEST_F(PanelTest, CountLeavesOutTheSpecialChallengesUnlessClearedAndUnclaimed) {
    struct CountCase {
        const char* name;
        std::vector<int> cleared;
        std::vector<int> claimed;
        int shownCleared;
        int shownTotal;
    };
    // In the last case 14, 15 and 19 are cleared and unclaimed, 16 drops out as claimed, and 2 is
    // ordinary: 3 + 1 = 4 cleared of 380 + 3 = 383.
    const CountCase cases[] = {
        {"nothing yet", {}, {}, 0, 380},
        {"an ordinary challenge", {1}, {}, 1, 380},
        {"15 cleared, not claimed", {15}, {}, 1, 381},
        {"15 cleared and claimed", {15}, {15}, 0, 380},
        {"19 claimed, not cleared", {}, {19}, 0, 381},
        {"all four cleared, one claimed", {14, 15, 16, 19, 2}, {16}, 4, 383},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the achievements of the previous case, which would otherwise add to this one's
        // counts. The new core has no delegate until it is set again.
        GameCore::releaseGameCore();
        GameCore::sharedGameCore()->setDelegate(&showing);
        for (int id : c.cleared) player()->clearAchievement(id);
        for (int id : c.claimed) player()->receivedAchievement(id);
        // No count can be -1, so an output that is never written fails the checks.
        int cleared = -1;
        int total = -1;
        ChallengeLayer::countChallenges(&cleared, &total);
        EXPECT_EQ(cleared, c.shownCleared);
        EXPECT_EQ(total, c.shownTotal);
        // The same panel serves all the cases. Closing and reopening it makes the label show the
        // counts of this case's core.
        openPanel();
        EXPECT_EQ(panel->getCountLabel()->getString(),
                  PNAtlas::createAtlasIntSlashIntToString(PNAtlas::PNATLAS_TYPE_CHALLENGE_PROGRESS, c.shownCleared,
                                                          c.shownTotal));
        closePanel();
    }
}

TEST_F(PanelTest, RowsOutsideTheBandAreHiddenWhileScrolling) {
    openPanel();
    engine::ScrollView* view = panel->getChallengeScrollView();
    engine::Array* rows = panel->getChallengeList()->getRows();
    auto* first = static_cast<ChallengeBoard*>(rows->objectAtIndex(0));
    auto* last = static_cast<ChallengeBoard*>(rows->lastObject());
    // The labels are kept in an array of their own, in the order of the rows, so hiding a row says
    // nothing about its label and the label is checked separately.
    auto* firstLabel = static_cast<engine::Node*>(panel->getMessageLabels()->objectAtIndex(0));
    // The least offset shows the list's top, the greatest its bottom.
    view->setContentOffset(view->minContainerOffset());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(last->isVisible());

    view->setContentOffset(view->maxContainerOffset());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(firstLabel->isVisible()) << "labels are culled with their rows";
    EXPECT_TRUE(last->isVisible());
    ASSERT_TRUE(render("panel_bottom.png"));
}

// The panel is not opened here, as the labels exist from its creation. The ids are among those
// that the Japanese test expects to be drawn smaller.
TEST_F(PanelTest, EnglishTextsAreNotScaled) {
    engine::Array* labels = panel->getMessageLabels();
    ASSERT_EQ(labels->count(), 384u);
    for (int id : {95, 306, 368, 381}) {
        EXPECT_FLOAT_EQ(static_cast<engine::Node*>(labels->objectAtIndex(id - 1))->getScale(), 1.f) << id;
    }
}

class JapanesePanelTest : public PanelTest {
protected:
    // Takes the place of PanelTest::SetUp, so the check and makePanel() are repeated here. A
    // set-up that was skipped or failed still returns normally, and without the check the panel
    // would be made regardless.
    void SetUp() override {
        setUpIn(true);
        if (IsSkipped() || HasFatalFailure()) return;
        makePanel();
    }
};

TEST_F(JapanesePanelTest, LongTextsAreDrawnSmaller) {
    engine::Array* labels = panel->getMessageLabels();
    ASSERT_EQ(labels->count(), 384u);
    // Ids start at 1 and the array at 0, hence id - 1 below. Id 1 stands for the texts left at
    // full size.
    const std::pair<int, float> scales[] = {{1, 1.f}, {95, 0.95f}, {115, 0.95f}, {381, 0.95f}, {306, 0.9f}, {368, 0.9f}};
    for (const auto& [id, scale] : scales) {
        EXPECT_FLOAT_EQ(static_cast<engine::Node*>(labels->objectAtIndex(id - 1))->getScale(), scale) << id;
    }
    openPanel();
    ASSERT_TRUE(render("panel_ja.png"));
}

}  // namespace
}  // namespace challenges_test
