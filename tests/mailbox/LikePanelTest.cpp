// The like panel and its lists: this month's ranking, last month's result,
// the history of likes received and the own page, filled from the
// "favorite_page" answer of the local server.
#include <string>
#include <vector>

#include "MailboxFixture.h"
#include "Util/MenuButton.h"
#include "Util/PNRecordIO.h"
#include "Util/ShopTabButton.h"
#include "Util/TScrollView.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/FavoriteManager.h"
#include "model/PlayerLevel.h"
#include "side/FavoriteHistoryBoard.h"
#include "side/FavoriteHistoryList.h"
#include "side/FavoriteLayer.h"
#include "side/FavoriteMyPage.h"
#include "side/FavoriteRankingBoard.h"
#include "side/FavoriteRankingList.h"

namespace mailboxtest {
namespace {

// Stands in for the panel's owner. It takes the common log like its base but keeps the panel's
// opening and closing in calls, so a test can compare that sequence as a whole without other
// entries in between.
class LikeScene : public RecordingScene, public FavoriteLayerDelegate {
public:
    using RecordingScene::RecordingScene;
    void delegate_openedFavoriteLayer() override { calls.push_back("opened"); }
    void delegate_beginCloseFavoriteLayer() override { calls.push_back("beginClose"); }
    void delegate_endedCloseFavoriteLayer() override { calls.push_back("endedClose"); }
    Log calls;
};

// One ranking row of the answer.
std::string rankingRow(int index, int rank, int memberId, int point, const std::string& name, int exp) {
    // index is the place in the list and rank the number won; they are separate keys and may
    // differ. The name goes in without escaping, so it must not hold a quote or a backslash.
    return "{\"favo_r_id\":" + std::to_string(index) + ",\"favo_r_rank\":" + std::to_string(rank) +
           ",\"favo_r_mid\":" + std::to_string(memberId) + ",\"favo_r_point\":" + std::to_string(point) +
           ",\"favo_r_name\":\"" + name + "\",\"favo_r_exp\":" + std::to_string(exp) + "}";
}

// One like of the history; `without` names a key left out.
std::string historyRow(int lid, int memberId, const std::string& name, const std::string& without = "") {
    // The values are ready JSON text, which is why the name brings its own quotes. The stamp lies
    // 90000 before the fixture's clock, so it moves along with kNow.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"favo_h_lid", std::to_string(lid)},     {"favo_h_lwb", "2"},
        {"favo_h_mid", std::to_string(memberId)}, {"favo_h_name", "\"" + name + "\""},
        {"favo_h_exp", "300"},                   {"favo_h_stamp", std::to_string(SideScreenTest::kNow - 90000)}};
    std::string text = "{";
    for (const auto& field : fields) {
        // The skip comes before the comma is written. Leaving out the first key or a later one
        // thus yields valid JSON without a stray comma.
        if (field.first == without) continue;
        // A length of 1 means the text is still just the opening brace, so the first field gets no
        // comma.
        if (text.size() > 1) text += ",";
        text += "\"" + field.first + "\":" + field.second;
    }
    return text + "}";
}

// Numbers the rows from 0 and puts a comma before each, so the result can follow an existing key:
// "favo_r_%d" with one row gives ,"favo_r_0":{...}. No rows give an empty text.
std::string listOf(const char* format, const std::vector<std::string>& rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        char key[32];
        // The number in the key is the position in the vector. Where a ranking row ends up is
        // decided by its favo_r_id instead.
        std::snprintf(key, sizeof key, format, static_cast<int>(i));
        text += ",\"" + std::string(key) + "\":" + rows[i];
    }
    return text;
}

// A "favorite_page" answer: November 2026, its rows, the result rows and the history.
std::string pageAnswer(const std::vector<std::string>& ranking, const std::vector<std::string>& result,
                       const std::vector<std::string>& history, const std::string& more = "") {
    // The fixed keys come first, so the appended parts can start with their commas. The same holds
    // for more: it must be empty or begin with a comma.
    return "{\"exception\":0,\"favo_y\":2026,\"favo_m\":11,\"favo_gt\":1700000100,\"favo_rgt\":1700000200" +
           listOf("favo_r_%d", ranking) + listOf("favo_rr_%d", result) + listOf("favo_h_%d", history) + more + "}";
}

// Fixture for tests that run the whole panel against the local server. Its scene takes the place
// of the base's as delegate, so answers, failures and friend actions are recorded through
// likeScene.
class LikeTest : public SideScreenTest {
protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameCore::sharedGameCore()->setDelegate(&likeScene);
        Server::sharedServer()->setDelegate(&likeScene);
        FriendCloud::sharedFriendCloud()->setDelegate(&likeScene);
    }

    void TearDown() override {
        // likeScene belongs to this fixture and dies with it, while the friend service is shared,
        // so its pointer is taken back before the base cleans up.
        FriendCloud::sharedFriendCloud()->clearDelegate(&likeScene);
        SideScreenTest::TearDown();
    }

    // The lists' rows from an answer, as the panel fills them.
    template <typename List>
    void fill(List* list, const std::string& answer) {
        // The manager reads the answer before the list does, as the list is then filled from the
        // same map. Calling this again on one list replaces its rows.
        const JsonMap map = Server::convertPicoJson(answer);
        GameCore::sharedGameCore()->getFavoriteManager()->initRanking(map);
        list->setScrollViewSize(engine::Size(838, 380));
        list->generate(map);
    }

    // Searches by place, because the order of the boards in the array needn't be the order on
    // screen. The cast is unchecked, so pass ranking lists only; null means no board has that
    // index.
    static FavoriteRankingBoard* rankingBoard(FavoriteList* list, int index) {
        for (engine::Ref* object : *list->getBoards()) {
            auto* board = static_cast<FavoriteRankingBoard*>(object);
            if (board->getIndex() == index) return board;
        }
        return nullptr;
    }

    // The list's labels whose centre lies on the row's line, right of x.
    static engine::LabelAtlas* likesLabelOf(FavoriteList* list, FavoriteBoard* board) {
        // Labels are children of the list and carry no link to their row, so the likes are
        // recognised by layout: anchored at the right middle and one unit below the row's centre.
        // Moving that label in the list means changing this search too.
        for (engine::Ref* object : *list->getChildren()) {
            auto* label = dynamic_cast<engine::LabelAtlas*>(object);
            if (label && label->getAnchorPoint() == engine::Vec2(1.f, 0.5f) &&
                label->getPosition().y == board->getPosition().y - 1) {
                return label;
            }
        }
        return nullptr;
    }

    // Collects the texts drawn with a font. Numbers are LabelAtlas objects and don't appear in the
    // result, nor does anything deeper than the direct children.
    static std::vector<std::string> textLabels(engine::Node* node) {
        std::vector<std::string> texts;
        for (engine::Ref* object : *node->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(object)) texts.push_back(label->getString());
        }
        return texts;
    }

    static bool hasFrame(const engine::Node* node, const std::string& frame) {
        // The cache gives out one frame object per name, so comparing pointers is enough. An
        // unknown name leaves wanted null and the answer false.
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        for (engine::Ref* child : *node->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (wanted && sprite && sprite->getSpriteFrame() == wanted) return true;
        }
        return false;
    }

    // The panel opened, with its page answered.
    FavoriteLayer* openPanel(const std::string& answer) {
        // The parameter hides the fixture's function of the same name, hence this->. The answer
        // has to be in place before open, which leads to the request.
        this->answer("favorite_page", answer);
        FavoriteLayer* panel = FavoriteLayer::create(&likeScene);
        show(panel);
        panel->open();
        // EXPECT is used because ASSERT can't return from a function with a result. The wait ends
        // at the first delegate call, which is "opened" after a good answer and "beginClose" after
        // a failed one.
        EXPECT_TRUE(stepUntil([&] { return !likeScene.calls.empty(); }));
        stepFrames(2);
        return panel;
    }

    LikeScene likeScene{log};
};

// These tests build a list by itself, without a panel, so the sheet with the row frames has to be
// loaded here.
class LikeListTest : public LikeTest {
protected:
    void SetUp() override {
        LikeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_info.plist"));
    }
};

TEST_F(LikeListTest, TheTopThreeWearTheirMedalsAndTheOwnRowHasNoVisitButton) {
    const int bigExp = 100000000;
    // The check on small level labels further down needs a level of three digits; this stops the
    // test early if the experience table no longer gives one.
    ASSERT_GE(PlayerLevel::calculateLevel(bigExp), 100);
    FavoriteRankingList* list = FavoriteRankingList::create(nullptr, FavoriteRankingList::kTypeThisMonth);
    // The likes have 7, 6, 5 and 1 digits, and the second row belongs to the player. One answer
    // thus covers the label sizes, the medals and the missing visit button.
    fill(list, pageAnswer({rankingRow(1, 1, 11, 1234567, "Ai", 10), rankingRow(2, 2, kPlayerId, 123456, "Me", 10),
                           rankingRow(3, 3, 13, 12345, "Sora", bigExp), rankingRow(4, 4, 14, 9, "Kai", 10)},
                          {}, {}));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    struct Row {
        int index;
        const char* frame;
        const char* medal;
        bool visit;
        float likesScale;
    };
    // The scale follows the length of the number: 1234567 is drawn at 0.8, 123456 at 0.95, and
    // 12345 or shorter at full size. The frame turns blue from the fourth place on.
    const Row rows[] = {{1, "bg_rank_yellow.png", "icon_rank1.png", true, 0.8f},
                        {2, "bg_rank_yellow.png", "icon_rank2.png", false, 0.95f},
                        {3, "bg_rank_yellow.png", "icon_rank3.png", true, 1.f},
                        {4, "bg_rank_blue.png", nullptr, true, 1.f}};
    // Starts higher than a row can lie, then carries the last row's height, so the loop proves
    // that the places run downwards without gaps in the order.
    float above = 1e9f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        FavoriteRankingBoard* board = rankingBoard(list, row.index);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getSpriteFrame(), frames->spriteFrameByName(row.frame));
        for (const char* medal : {"icon_rank1.png", "icon_rank2.png", "icon_rank3.png"}) {
            EXPECT_EQ(hasFrame(board, medal), row.medal && std::string(row.medal) == medal) << medal;
        }
        EXPECT_EQ(board->getVisitButton() != nullptr, row.visit);
        engine::LabelAtlas* likes = likesLabelOf(list, board);
        ASSERT_NE(likes, nullptr);
        EXPECT_FLOAT_EQ(likes->getScale(), row.likesScale);
        // Index 1 is the top row.
        EXPECT_LT(board->getPosition().y, above);
        above = board->getPosition().y;
    }
    // A level of 100 and more is drawn smaller.
    int smallLevels = 0;
    for (engine::Ref* object : *list->getChildren()) {
        auto* label = dynamic_cast<engine::LabelAtlas*>(object);
        if (label && label->getString() == std::to_string(PlayerLevel::calculateLevel(bigExp))) {
            EXPECT_FLOAT_EQ(label->getScale(), 0.9f);
            ++smallLevels;
        }
    }
    EXPECT_EQ(smallLevels, 1);
    const std::vector<std::string> names = textLabels(list);
    // The heading is made from favo_y and favo_m of the answer, here 2026 and 11.
    EXPECT_NE(std::find(names.begin(), names.end(), "2026年11月分"), names.end());
    // Four rows of height e overlapping by 3, the refresh note and the plate.
    const float e = rankingBoard(list, 1)->getContentSize().height;
    const float g = engine::SpriteFrameCache::getInstance()->spriteFrameByName("txt_rank_reload.png")->getOriginalSize().height;
    // The fifth e is the plate, which is counted like one more row and overlaps too, hence four
    // times -3. With e = 100 and g = 20 the height is 20 - 12 + 500 + 10 = 518.
    EXPECT_FLOAT_EQ(list->getListContentSize().height, g + 4 * -3.f + 5 * e + 10);
}

TEST_F(LikeListTest, APlaceOutsideTheListOrTakenTwiceIsLeftOut) {
    FavoriteRankingList* list = FavoriteRankingList::create(nullptr, FavoriteRankingList::kTypeThisMonth);
    // Three rows make three places. "Twin" asks for place 1, which "Ai" has taken, and "Far" asks
    // for place 7, beyond the end.
    fill(list, pageAnswer({rankingRow(1, 1, 11, 5, "Ai", 10), rankingRow(1, 1, 12, 5, "Twin", 10),
                           rankingRow(7, 7, 13, 5, "Far", 10)},
                          {}, {}));
    EXPECT_EQ(list->getBoards()->count(), 3u);
    // The boards array still holds a board for each row of the answer, so its count can't show
    // what was left out. Having a parent is what marks a board as placed.
    unsigned shown = 0;
    for (engine::Ref* object : *list->getBoards()) {
        if (static_cast<engine::Node*>(object)->getParent()) ++shown;
    }
    EXPECT_EQ(shown, 1u);
}

TEST_F(LikeListTest, LastMonthsResultHasNoRefreshNoteAndItsTitleStandsRightAboveTheRows) {
    FavoriteRankingList* list = FavoriteRankingList::create(nullptr, FavoriteRankingList::kTypeLastMonth);
    fill(list, pageAnswer({}, {rankingRow(1, 1, 11, 5, "Ai", 10), rankingRow(2, 2, 12, 4, "Ren", 10)}, {}));
    ASSERT_EQ(list->getBoards()->count(), 2u);
    // The note is a sprite in the batch node, so that is where to look, not among the list's own
    // children.
    EXPECT_FALSE(hasFrame(list->getBatchNode(), "txt_rank_reload.png"));
    const float e = rankingBoard(list, 1)->getContentSize().height;
    bool plate = false;
    engine::SpriteFrame* plateFrame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("bg_ttl_rank.png");
    for (engine::Ref* object : *list->getBatchNode()->getChildren()) {
        auto* sprite = static_cast<engine::Sprite*>(object);
        if (sprite->getSpriteFrame() != plateFrame) continue;
        plate = true;
        // With e = 100 the plate's centre is at -6 + 250 = 244 and its lower edge at 194, the top
        // of the two rows less the overlap. A gap left for the refresh note would push it higher.
        EXPECT_FLOAT_EQ(sprite->getPosition().y, 2 * -3.f + 2.5f * e);
    }
    // Without this flag a missing plate would skip the position check silently.
    EXPECT_TRUE(plate);
    const std::vector<std::string> titles = textLabels(list);
    // The answer says month 11; the result list heads itself with the month before it.
    EXPECT_NE(std::find(titles.begin(), titles.end(), "2026年10月分"), titles.end());
    EXPECT_FLOAT_EQ(list->getListContentSize().height, 2 * -3.f + 3 * e + 10);
}

TEST_F(LikeListTest, AHistoryObjectMissingAKeyIsLeftOutAndTheRestKeepTheirOrder) {
    FavoriteHistoryList* list = FavoriteHistoryList::create(nullptr);
    // The faulty object sits in the middle, under the key favo_h_1. The reader must drop it and
    // still go on to favo_h_2 rather than take the gap for the end.
    fill(list, pageAnswer({}, {},
                          {historyRow(1, 21, "First"), historyRow(2, 22, "Second", "favo_h_stamp"),
                           historyRow(3, 23, "Third")}));
    ASSERT_EQ(list->getBoards()->count(), 2u);
    auto* top = static_cast<FavoriteHistoryBoard*>(list->getBoards()->objectAtIndex(0));
    auto* bottom = static_cast<FavoriteHistoryBoard*>(list->getBoards()->objectAtIndex(1));
    EXPECT_EQ(top->getLid(), 1);
    EXPECT_EQ(bottom->getLid(), 3);
    EXPECT_GT(top->getPosition().y, bottom->getPosition().y);
    EXPECT_NE(top->getVisitButton(), nullptr);
    EXPECT_NE(bottom->getVisitButton(), nullptr);
    // The number comes from favo_h_lwb, which historyRow sets to 2.
    EXPECT_EQ(top->getWaterBoxNo(), 2);
    const float e = top->getContentSize().height;
    // With e = 100 this is -9 + 200 + 46 = 237.
    EXPECT_FLOAT_EQ(list->getListContentSize().height, 3 * -3.f + 2 * e + 46);

    // An answer without likes leaves nothing, and nothing to scroll.
    fill(list, pageAnswer({}, {}, {}));
    // The same list object is used again, so this also shows that generate clears the earlier rows
    // and their sprites before it finds nothing to add.
    EXPECT_EQ(list->getBoards()->count(), 0u);
    EXPECT_EQ(list->getBatchNode()->getChildrenCount(), 0u);
    EXPECT_EQ(list->getListContentSize(), engine::Size(0, 0));
}

TEST_F(LikeTest, OpeningShowsTheOwnPageAndAsksForThePageOnlyAfterTheSlide) {
    // The last seen like is read from this record for the request, so it is written before the
    // panel exists and comes back below as favo_l_latest_id.
    PNRecordIO::write(engine::String::create("history_latest_id"), 40);
    answer("favorite_page", pageAnswer({rankingRow(1, 1, 11, 5, "Ai", 10)}, {}, {historyRow(1, 21, "First")},
                                       ",\"favo_m_p_m\":7,\"favo_m_p_t\":31,\"favo_m_r\":12"));
    FavoriteLayer* panel = FavoriteLayer::create(&likeScene);
    show(panel);
    panel->open();
    stepFrames(10);
    // Ten frames in, the slide is still running. A request already sent by now would mean loading
    // competes with the movement.
    EXPECT_TRUE(httpsServer->requests().empty());
    ASSERT_TRUE(stepUntil([&] { return !likeScene.calls.empty(); }));
    EXPECT_EQ(likeScene.calls, Log({"opened"}));
    ASSERT_EQ(httpsServer->requests().size(), 1u);
    const auto sent = httpsServer->requests()[0];
    EXPECT_EQ(sent.field("page"), "favorite_page");
    // No page has been received yet, so both stamps of earlier answers go out as 0.
    EXPECT_EQ(sent.field("favo_lgt"), "0");
    EXPECT_EQ(sent.field("favo_lrgt"), "0");
    EXPECT_EQ(sent.field("favo_l_latest_id"), "40");
    EXPECT_EQ(panel->activeTab(), FavoriteLayer::kTabMyPage);
    EXPECT_TRUE(panel->getMyPage()->isVisible());
    EXPECT_EQ(panel->getBoard()->getContentSize(), panel->getPageBoardSize());
    // A 640-unit window: the list board is as large as the page board.
    EXPECT_EQ(panel->getListBoardSize(), engine::Size(838, 502));
    std::vector<std::string> numbers;
    for (engine::Ref* object : *panel->getMyPage()->getPicture()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(object)) numbers.push_back(label->getString());
    }
    // The last three are favo_m_p_m, favo_m_p_t and favo_m_r of the answer, in the order they were
    // added to the picture. The comparison is by order, so adding a number label to the page
    // changes it.
    EXPECT_EQ(numbers, std::vector<std::string>({"0", "7", "31", "12"}));
    engine::Image picture;
    ASSERT_TRUE(renderPicture("likes_own_page", &picture));

    tapOn(panel->getTab(FavoriteLayer::kTabRanking));
    EXPECT_EQ(panel->activeTab(), FavoriteLayer::kTabRanking);
    EXPECT_TRUE(panel->getScrollView(FavoriteLayer::kTabRanking)->isVisible());
    // The empty picture depends on the chosen tab: the ranking got one row and hides it, the
    // result got none and shows it after the next tap.
    EXPECT_FALSE(panel->getEmptyPicture()->isVisible());
    stepFrames(20);
    ASSERT_TRUE(renderPicture("likes_ranking", &picture));
    tapOn(panel->getTab(FavoriteLayer::kTabResult));
    EXPECT_TRUE(panel->getEmptyPicture()->isVisible());
}

TEST_F(LikeTest, AMissingRankShowsADash) {
    FavoriteLayer* panel = openPanel(pageAnswer({}, {}, {}));
    std::vector<std::string> numbers;
    for (engine::Ref* object : *panel->getMyPage()->getPicture()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(object)) numbers.push_back(label->getString());
    }
    // The answer leaves out favo_m_r as well as the points. A missing count reads as 0, but a
    // missing rank becomes a dash, since 0 would look like a place.
    EXPECT_EQ(numbers, std::vector<std::string>({"0", "0", "0", "-"}));
    tapOn(panel->getTab(FavoriteLayer::kTabRanking));
    EXPECT_TRUE(panel->getEmptyPicture()->isVisible());
}

TEST_F(LikeTest, TheHistoryTabClearsTheUnseenLikes) {
    // The seen id is 40 and the answer reports 45 with 3 new likes, which is what lights the
    // badge. Choosing the tab must store 45 and set the count to 0; if one of them stayed, the
    // likes would count as unseen again.
    PNRecordIO::write(engine::String::create("history_latest_id"), 40);
    FavoriteLayer* panel =
        openPanel(pageAnswer({}, {}, {historyRow(1, 21, "First")}, ",\"favo_latest_id\":45,\"favo_cup\":3"));
    FavoriteManager* likes = GameCore::sharedGameCore()->getFavoriteManager();
    // The manager hands out a badge that lives in the panel, so it exists only while the panel is
    // open. The check protects the calls after it.
    ASSERT_NE(likes->getFavoriteLayerFavoHistoryBadge(), nullptr);
    EXPECT_TRUE(likes->getFavoriteLayerFavoHistoryBadge()->isVisible());
    EXPECT_EQ(likes->getHistoryBadgeCountPlist(), 3);
    tapOn(panel->getTab(FavoriteLayer::kTabHistory));
    EXPECT_EQ(likes->getHistoryBadgeCountPlist(), 0);
    EXPECT_EQ(likes->getHistoryLatestIdPlist(), 45);
    EXPECT_FALSE(likes->getFavoriteLayerFavoHistoryBadge()->isVisible());
    engine::Image picture;
    stepFrames(20);
    ASSERT_TRUE(renderPicture("likes_history", &picture));
}

TEST_F(LikeTest, ARankingRowsVisitButtonGoesToTheFriendActionService) {
    FavoriteLayer* panel = openPanel(pageAnswer({rankingRow(1, 1, 11, 5, "Ai", 10)}, {}, {}));
    tapOn(panel->getTab(FavoriteLayer::kTabRanking));
    // The list gets time to come to rest, so that the tap lands where the button is drawn.
    stepFrames(20);
    auto* list = static_cast<FavoriteRankingList*>(panel->getList(FavoriteLayer::kTabRanking));
    FavoriteRankingBoard* board = rankingBoard(list, 1);
    ASSERT_TRUE(board && board->getVisitButton());
    tapOn(board->getVisitButton());
    // 11 is the member id of the row, not its place, which is 1. The log also holds other entries,
    // so the visit is counted instead of comparing the whole log.
    EXPECT_EQ(std::count(log.begin(), log.end(), "visit:11"), 1);
}

TEST_F(LikeTest, OfflineThePanelSlidesInAndOutWithoutAMessage) {
    setOnline(false);
    FavoriteLayer* panel = FavoriteLayer::create(&likeScene);
    show(panel);
    panel->open();
    // A fixed number of frames is used because both slides have to fit in: the panel comes in,
    // finds no connection and leaves on its own.
    stepFrames(45);
    // "opened" is missing on purpose: the owner hears of an opening only when the page could be
    // loaded.
    EXPECT_EQ(likeScene.calls, Log({"beginClose", "endedClose"}));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    // Searching backwards from position 0 can match only at the start, so npos means the entry
    // doesn't begin with "offline:".
    for (const std::string& entry : log) EXPECT_EQ(entry.rfind("offline:", 0), std::string::npos) << entry;
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(LikeTest, AFailedPageShowsTheFailureAndCloses) {
    FavoriteLayer* panel = openPanel("{\"exception\":1,\"exception_message\":\"busy\"}");
    // openPanel came back at "beginClose", so these frames let the slide out finish and
    // "endedClose" arrive.
    stepFrames(25);
    EXPECT_EQ(likeScene.calls, Log({"beginClose", "endedClose"}));
    // Exactly one message, carrying the text of exception_message. A panel that reported the
    // failure again while closing would give two.
    EXPECT_EQ(std::count(log.begin(), log.end(), "failed:busy"), 1);
    EXPECT_FALSE(panel->getOpened());
}

TEST_F(LikeTest, TheBackKeyClosesOnlyAnOpenPanel) {
    FavoriteLayer* panel = FavoriteLayer::create(&likeScene);
    answer("favorite_page", pageAnswer({}, {}, {}));
    show(panel);
    panel->open();
    stepFrames(3);
    // Three frames in, the panel is still sliding. The key must be dropped and not remembered, or
    // a "beginClose" would follow "opened" by itself.
    panel->keyBackClickedForLayer();
    ASSERT_TRUE(stepUntil([&] { return !likeScene.calls.empty(); }));
    EXPECT_EQ(likeScene.calls, Log({"opened"}));
    panel->keyBackClickedForLayer();
    stepFrames(25);
    EXPECT_EQ(likeScene.calls, Log({"opened", "beginClose", "endedClose"}));
    // The badge goes away with the panel's contents, so the manager must forget its pointer;
    // otherwise the next update of the count would reach a dead node.
    EXPECT_EQ(GameCore::sharedGameCore()->getFavoriteManager()->getFavoriteLayerFavoHistoryBadge(), nullptr);
}

TEST_F(LikeTest, TheCloseButtonClosesOnceEvenWhenTappedAgainDuringTheSlide) {
    FavoriteLayer* panel = openPanel(pageAnswer({}, {}, {}));
    MenuButton* close = panel->getCloseButton();
    ASSERT_NE(close, nullptr);
    // The button's hit box stays where it was when the panel opened.
    const engine::Vec2 where = centreOf(close);
    tapOn(close);
    stepFrames(3);
    touches()->tap(where.x, where.y);
    // Long enough for the slide to end and for a second "beginClose" or "endedClose" to show up,
    // had the second tap been accepted.
    stepFrames(30);
    EXPECT_EQ(likeScene.calls, Log({"opened", "beginClose", "endedClose"}));
}

}  // namespace
}  // namespace mailboxtest
