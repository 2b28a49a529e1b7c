// The challenge and daily-mission lists: the packaged lists and their
// texts, the rows shown, their reward lines and stamps, and the claim of a
// reward through the "reward" command answered by the local HTTPS server.
#include <set>

#include "PanelFixture.h"
#include "Util/PNAtlas.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/PropertyList.h"
#include "model/DailyMission.h"
#include "side/DailyBoard.h"
#include "side/ListRows.h"
#include "support/HostRecord.h"

namespace challenges_test {
namespace {

TEST_F(ChallengesTest, PackagedListsHoldEveryChallengeAndMissionWithTextsInBothLanguages) {
    ChallengeList::loadSheet();
    const engine::PlistValue::Array rows = ListRows::read(ListRows::kChallengeList);
    // The texts and the id checks below are written for exactly this many rows, so another count
    // ends the test here.
    ASSERT_EQ(rows.size(), 384u);
    std::set<int> ids;
    for (const engine::PlistValue& row : rows) {
        const int id = ListRows::value(row, "id");
        SCOPED_TRACE(id);
        ids.insert(id);
        EXPECT_GE(ListRows::value(row, "type"), 1);
        EXPECT_LE(ListRows::value(row, "type"), 8);
        EXPECT_FALSE(ChallengeList::_getChallengeMessageJa(id).empty());
        EXPECT_FALSE(ChallengeList::_getChallengeMessageEn(id).empty());
        EXPECT_NE(ChallengeList::createIcon(ListRows::value(row, "type")), nullptr);
        // Only the sum is checked, so a row may give a single kind of reward. Row 15, for
        // instance, is claimed further down with 10 diamonds and no gold or experience.
        const int amounts = ListRows::value(row, "reward_diamond") + ListRows::value(row, "reward_gold") +
                            ListRows::value(row, "reward_experience");
        EXPECT_GT(amounts, 0) << "every challenge rewards something";
    }
    // With 384 different ids, a smallest of 1 and a largest of 384, the ids are exactly 1 to 384,
    // without gaps or duplicates.
    EXPECT_EQ(ids.size(), 384u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 384);

    struct TextCase {
        int id;
        const char* ja;
        const char* en;
    };
    // Samples that include the first and last ids. The line breaks belong to the packaged texts
    // and are compared like any other character.
    const TextCase texts[] = {
        {1, "友達を5人作る", "Make 5 Friends"},
        {2, "友達を10人作る", "Make 10 Friends"},
        {4, "ログイン10日目", "Login for 10 days!"},
        {14, "友達をはじめて紹介する", "Introduce a Friend\nto the game"},
        {15, "友達を3人紹介する", "Introduce 3 Friends\nto the game"},
        {16, "友達を5人紹介する", "Introduce 5 Friends\nto the game"},
        {19, "レビューを書く", "Write a review"},
        {20, "合計の経験値が\n777に到達", "Pass 777 total xp"},
        {115, "はじめて「いいね！」で応援する", "Give your first Like"},
        {384, "ゴールドのロングフィン\nネオンテトラをはじめて飼う", "Raise your first\ngolden Longfin Neon Tetra"},
    };
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ChallengeList::_getChallengeMessageJa(c.id), c.ja);
        EXPECT_EQ(ChallengeList::_getChallengeMessageEn(c.id), c.en);
        // The fixture's default SetUp creates the app in English, so the lookup that follows the
        // language has to agree with the English one.
        EXPECT_EQ(ChallengeList::getChallengeMessage(c.id), c.en) << "the app runs in English";
    }
    EXPECT_EQ(ListRows::value(*ListRows::find(rows, 19), "type"), 6) << "the review row shows the review icon";
    // Ids run from 1 to 384, so 0 and 385 are the nearest values outside; they give an empty text.
    for (int outside : {0, -1, 385}) {
        EXPECT_EQ(ChallengeList::getChallengeMessage(outside), "");
        EXPECT_EQ(ChallengeList::_getChallengeMessageJa(outside), "");
    }
    // The same edge for icons: the rows use types 1 to 8, and a type outside that range gives no
    // icon.
    for (int type : {0, 9, -3}) EXPECT_EQ(ChallengeList::createIcon(type), nullptr);

    const engine::PlistValue::Array daily = ListRows::read(ListRows::kDailyList);
    // The loop below indexes the array by mission id, so the test must stop here if rows are
    // missing.
    ASSERT_EQ(daily.size(), 6u);
    const TextCase missions[] = {
        {0, "デイリーチャレンジを\nすべて達成する", "All daily challenges complete"},
        {1, "魚にエサをやる", "Feed your fish"},
        {2, "繁殖を成功させる", "Successfully breed your fish"},
        {3, "「いいね」で応援する", "Give a like"},
        {4, "3人の水槽に遊びにいく", "Visit 3 people's aquarium"},
        {5, "友達の水槽でエサやりをする", "Feed the fish\nat your friend's aquarium"},
    };
    for (const TextCase& c : missions) {
        SCOPED_TRACE(c.id);
        // Mission ids start at 0, unlike challenge ids, and a row's place in the list equals its
        // id. The test of the daily rows relies on this when it takes rows by index.
        EXPECT_EQ(ListRows::value(daily[c.id], "id"), c.id);
        EXPECT_EQ(DailyList::_getDailyMessageJa(c.id), c.ja);
        EXPECT_EQ(DailyList::_getDailyeMessageEn(c.id), c.en);
    }
    EXPECT_EQ(DailyList::getDailyMessage(6), "");
    EXPECT_EQ(DailyList::getDailyMessage(-1), "");
}

class ListsTest : public PanelTest {
protected:
    // The reward amounts drawn on the list at the height of the row, top line first.
    std::vector<std::string> rewardsOf(ChallengeBoard* row) const {
        std::vector<std::pair<float, std::string>> found;
        // The amounts are children of the list and not of the row, so they can be matched to a row
        // only by their height.
        engine::Array* children = panel->getChallengeList()->getChildren();
        // The row's position is taken as its centre, so half the height leads down to its bottom
        // edge.
        const float bottom = row->getPositionY() - row->getContentSize().height / 2;
        for (unsigned i = 0; i < children->count(); ++i) {
            auto* atlas = dynamic_cast<engine::LabelAtlas*>(static_cast<engine::Node*>(children->objectAtIndex(i)));
            if (!atlas) continue;
            const float y = atlas->getPositionY() - bottom;
            // Rows overlap by 14, so the row above begins at height − 14, measured from this row's
            // bottom. Stopping there keeps that row's amounts out.
            if (y > 0 && y < row->getContentSize().height - 14) found.emplace_back(-y, atlas->getString());
        }
        // Heights were stored negated, so an ascending sort puts the top line first: lines at 60
        // and 30 become −60 and −30.
        std::sort(found.begin(), found.end());
        std::vector<std::string> amounts;
        for (const auto& entry : found) amounts.push_back(entry.second);
        return amounts;
    }

    // The server's answer to a claim of challenge 15. `extra` goes in just before the closing
    // brace, so it has to begin with its own comma when it isn't empty.
    static std::string rewardAnswer(const std::string& extra = "") {
        return "{\"exception\":0,\"gold\":1500,\"diamond\":12,\"total_experience\":900,\"pra_ids_0\":15" + extra + "}";
    }
};

TEST_F(ListsTest, SpecialRowsShowOnlyWhileClearedAndUnclaimed) {
    // Covers the three states: 15 is cleared and unclaimed, 16 is cleared and already claimed, 14
    // and 19 are not cleared. This is set before opening because the list doesn't exist until
    // then.
    player()->clearAchievement(15);
    player()->clearAchievement(16);
    player()->receivedAchievement(16);
    openPanel();
    EXPECT_NE(rowOf(15), nullptr);
    for (int hidden : {14, 16, 19}) EXPECT_EQ(rowOf(hidden), nullptr) << hidden;
    const unsigned rows = panel->getChallengeList()->getRows()->count();
    // 384 packaged rows less the hidden 14, 16 and 19.
    EXPECT_EQ(rows, 381u);
    const float height = rowOf(1)->getContentSize().height;
    // Each of the 380 joints between 381 rows saves 14, so the content is 381 row heights less
    // 5320.
    EXPECT_FLOAT_EQ(panel->getChallengeList()->getListContentSize().height, rows * height - (rows - 1) * 14.f);
    // Rows follow one another in file order, 14 overlapping.
    EXPECT_FLOAT_EQ(rowOf(13)->getPositionY() - rowOf(15)->getPositionY(), height - 14.f);
}

TEST_F(ListsTest, AtMostTwoRewardLinesDiamondsFirst) {
    openPanel();
    // Row 2 rewards 1 diamond, 1000 coins and 50 xp; row 1 500 coins and 20 xp.
    EXPECT_EQ(rewardsOf(rowOf(2)), (std::vector<std::string>{"1", "1000"}));
    // Without diamonds the two lines go to coins and experience; in row 2 the 50 xp came third and
    // was dropped.
    EXPECT_EQ(rewardsOf(rowOf(1)), (std::vector<std::string>{"500", "20"}));
    // Row 17 comes after the hidden rows 14 to 16, so its amounts must follow the rows as drawn
    // and not their places in the file.
    EXPECT_EQ(rewardsOf(rowOf(14 + 3)), (std::vector<std::string>{"500", "20"}));
}

TEST_F(ListsTest, ClaimSendsTheRewardAndTheAnswerTakesTheButtonAway) {
    // Two cleared rows that differ in one thing: 15 can still be claimed and 1 has been. Both
    // carry the cleared look, but only 15 has a button. Row 1 stays listed because claiming hides
    // only the special rows.
    player()->clearAchievement(15);
    player()->clearAchievement(1);
    player()->receivedAchievement(1);
    answer("reward", rewardAnswer());
    openPanel();
    ChallengeBoard* row = rowOf(15);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isCheck());
    ASSERT_NE(row->getChildByTag(ChallengeList::kClaimTag), nullptr);
    EXPECT_TRUE(rowOf(1)->isCheck());
    EXPECT_EQ(rowOf(1)->getChildByTag(ChallengeList::kClaimTag), nullptr) << "already claimed";
    EXPECT_FALSE(rowOf(2)->isCheck());

    // Scrolled out of the window, the button is not there for the player.
    auto* claim = static_cast<MenuButton*>(row->getChildByTag(ChallengeList::kClaimTag));
    // Calls the handler directly, past any touch handling, so the list itself has to turn down a
    // button that is outside its window.
    panel->getChallengeList()->delegateClickedMenuButton(claim);
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty());

    // The tap below goes to the button's place on screen, so the row must first be brought into
    // the window.
    scrollTo(row);
    ASSERT_TRUE(render("panel_claim.png"));
    // Drops what opening the panel logged, so that the comparison below covers the claim alone.
    log.clear();
    tapOn(claim);
    waitForLog(2);
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return log.size() >= 3; }));
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "message:Exchange completed.", "requestSuccess"}));
    ASSERT_EQ(httpsServer->requests().size(), 1u);
    const test_support::ReceivedRequest sent = httpsServer->requests().front();
    EXPECT_NE(sent.body.find("page=reward&"), std::string::npos) << sent.body;
    EXPECT_NE(sent.body.find("&reward_id=15&reward_gold=0&reward_diamond=10&reward_experience=0"), std::string::npos)
        << sent.body;

    EXPECT_TRUE(player()->isReceivedAchievement(15));
    // The total is the 900 from the server's answer.
    EXPECT_EQ(player()->getTotalExperience(), 900);
    // The same row object is checked before and after, so the button is taken off the existing row
    // without the list being built again.
    EXPECT_EQ(row->getChildByTag(ChallengeList::kClaimTag), nullptr);
    EXPECT_TRUE(row->isCheck()) << "the stamp stays";
    EXPECT_GE(hostCallsOf("NativeCodeLauncher.reportScore"), 1);

    // At the next opening its row is gone.
    closePanel();
    openPanel();
    EXPECT_EQ(rowOf(15), nullptr);
    // Now 14, 15, 16 and 19 are all hidden, which leaves 384 − 4 = 380.
    EXPECT_EQ(panel->getChallengeList()->getRows()->count(), 380u);
}

TEST_F(ListsTest, LevelUpAnswerOpensTheBoardBeforeTheMessage) {
    player()->clearAchievement(15);
    // The same answer with the level-up fields added; the leading comma continues the object.
    answer("reward", rewardAnswer(",\"challenge_levelup\":1,\"fish_holder_count\":60"));
    openPanel();
    ChallengeBoard* row = rowOf(15);
    scrollTo(row);
    log.clear();
    tapOn(row->getChildByTag(ChallengeList::kClaimTag));
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return log.size() >= 5; }));
    // The exact order matters: the level-up board is asked for before the exchange message, and
    // "requestSuccess" comes last.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "levelupBoard", "receivedLevelup", "message:Exchange completed.",
                            "requestSuccess"}));
}

TEST_F(ListsTest, ReviewRowClosesThePanelAndOpensTheStorePage) {
    // Row 19 is listed only while cleared and unclaimed, so it has to be cleared before the panel
    // opens.
    player()->clearAchievement(19);
    openPanel();
    ChallengeBoard* row = rowOf(19);
    ASSERT_NE(row, nullptr);
    auto* review = row->getChildByTag(ChallengeList::kReviewTag);
    ASSERT_NE(review, nullptr);
    scrollTo(row);
    log.clear();
    tapOn(review);
    // 0.4 seconds make 24 frames of 1/60 second, enough for the closing to run to its end.
    stepSeconds(0.4f);
    EXPECT_EQ(log, (CallLog{"beganClose", "endedClose"}));
    EXPECT_EQ(hostCallsOf("NativeCodeLauncher.review"), 1);
}

TEST_F(ListsTest, DailyRowsTakeAndLoseTheClearedLook) {
    DailyMission* missions = player()->getDailyMission();
    missions->setMission1(true);
    openPanel();
    engine::Array* rows = panel->getDailyList()->getRows();
    ASSERT_EQ(rows->count(), 6u);
    // Rows are taken by index, which equals the mission id: 1 is feeding and 3 is giving a like.
    auto* fed = static_cast<DailyBoard*>(rows->objectAtIndex(1));
    auto* liked = static_cast<DailyBoard*>(rows->objectAtIndex(3));
    EXPECT_TRUE(fed->isCheck());
    EXPECT_NE(fed->getChildByTag(ChallengeBoard::kStampTag), nullptr);
    EXPECT_FALSE(liked->isCheck());

    // A new day from the server, and a like given today.
    missions->setMission1(false);
    missions->setMission3(true);
    // The pointers taken before this call are used after it, so the reload has to update the rows
    // in place; replacing them would leave `fed` and `liked` out of date.
    panel->reloadDailyList();
    EXPECT_FALSE(fed->isCheck());
    EXPECT_EQ(fed->getChildByTag(ChallengeBoard::kStampTag), nullptr);
    EXPECT_TRUE(liked->isCheck());
    // Switches to the daily tab so that the picture shows these rows.
    tapOn(buttonOf(panel, ChallengeLayer::kDailyTab));
    ASSERT_TRUE(render("panel_daily_cleared.png"));
}

TEST_F(ListsTest, ReloadWhileClosedDoesNothingAndWhileOpenStampsNewClears) {
    // The panel has no list before its first opening, so both reloads must cope with a null list
    // and must not create one.
    panel->reload();
    panel->reloadDailyList();
    EXPECT_EQ(panel->getChallengeList(), nullptr);
    openPanel();
    EXPECT_FALSE(rowOf(3)->isCheck());
    player()->clearAchievement(3);
    panel->reload();
    EXPECT_TRUE(rowOf(3)->isCheck());
    EXPECT_NE(rowOf(3)->getChildByTag(ChallengeList::kClaimTag), nullptr);
    // Challenge 3 is the only one cleared, and the total counts the listed rows, 384 less the
    // hidden 14, 15, 16 and 19, so the label shows 1 of 380.
    EXPECT_EQ(panel->getCountLabel()->getString(),
              PNAtlas::createAtlasIntSlashIntToString(PNAtlas::PNATLAS_TYPE_CHALLENGE_PROGRESS, 1, 380));
}

}  // namespace
}  // namespace challenges_test
