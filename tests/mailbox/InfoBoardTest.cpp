// The mailbox rows and lists: which notice gets which board, what each board
// shows, and how a list stacks them.
#include <string>
#include <vector>

#include "MailboxFixture.h"
#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/InfoRow.h"
#include "side/FriendBoard.h"
#include "side/InfoBoardFactory.h"
#include "side/InfoListAll.h"
#include "side/InfoListFriend.h"
#include "side/InfoListPresent.h"
#include "side/NewsBoard.h"
#include "side/PresentBoard.h"

namespace mailboxtest {
namespace {

// The fields each kind of notice needs, by type.
std::string fieldsOf(int type) {
    // The result is a bare run of key-value pairs without braces or a comma at either end, so the
    // caller can set it into the notice's own JSON object.
    switch (type) {
        // Table 1, day 2 of the login bonus. Tests that check amounts pass their own rank and
        // count instead of these.
        case 9: return "\"info_bridge_login_bonus_rank\":1,\"info_bridge_login_bonus_count\":2";
        case 10:
        case 20:
        case 21: return "\"info_bridge_present_diamond\":3,\"info_bridge_present_coin\":0";
        case 30: return "\"app_news_title\":\"Spring gift\",\"app_news_coin\":700,\"app_news_diamond\":0";
        case 31:
            return "\"info_bridge_favorite_ranking_year\":2026,\"info_bridge_favorite_ranking_month\":11,"
                   "\"info_bridge_favorite_ranking_rank\":2,\"info_bridge_favorite_ranking_gold_ticket\":4";
        case 99: return "\"app_news_id\":12,\"app_news_title\":\"New fish arrived\"";
        // Types 1 and 2 land here, and so does 5, which no case knows. A notice of an unknown kind
        // is therefore well formed and differs from a friend notice by its type alone.
        default: return "\"info_other_member_id\":77,\"info_other_member_name\":\"Mio\"";
    }
}

// Fixture for boards built straight from notices, without a mailbox on screen. A test first fills
// the player with setNotices, then takes rows with row() and hands them to a factory or, through
// listOf, to a list.
class InfoBoardTest : public SideScreenTest {
protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends that function but not this one, so it
        // has to be asked for here before anything else is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // Boards and expectations both look frames up by name in this cache, so the sheet must be
        // in it before the first board is made.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_info.plist"));
    }

    // The cast is unchecked and the row stays the player's: call setNotices first, keep the index
    // below its count, and don't release the result.
    static InfoRow* row(int index) {
        return static_cast<InfoRow*>(GameCore::sharedGameCore()->getPlayer()->getInfos()->objectAtIndex(index));
    }

    // The player holds a received request from member 77.
    void receivedRequestFrom77() {
        // Member id 77 is the one fieldsOf gives a friend notice. That shared number is what ties
        // this friend record to the notice a test builds.
        JsonMap answer = Server::convertPicoJson(
            "{\"friend_0\":{\"friend_id\":9,\"friend_member_id\":77,\"status\":2,\"friend_member_name\":\"Mio\","
            "\"friend_member_total_experience\":10,\"friend_member_sign_in_stamp\":1699990000}}");
        FriendRow* friendRow = FriendHolder::createRow(engine::String::create("friend_0"), answer);
        ASSERT_NE(friendRow, nullptr);
        GameCore::sharedGameCore()->getPlayer()->reloadFriend(friendRow);
        // Entries recorded while the friend was being loaded are dropped, so the test starts with
        // an empty log.
        log.clear();
    }

    // The list of `boards`, laid out at the width of the mailbox's frame.
    template <typename List>
    List* listOf(const std::vector<InfoBoard*>& boards) {
        List* list = List::create();
        // The size is set before generate because the layout uses it: a width of 820 puts the row
        // centres at x = 410.
        list->setScrollViewSize(engine::Size(820, 340));
        engine::Array* array = engine::Array::create();
        for (InfoBoard* board : boards) array->addObject(board);
        list->generate(array);
        return list;
    }

    // Looks at direct children and compares frame pointers, not names. A name the cache doesn't
    // know gives false, so an expected false has meaning only for a frame of the loaded sheet.
    static bool hasChildFrame(const engine::Node* board, const std::string& frame) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        for (engine::Ref* child : *board->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && wanted && sprite->getSpriteFrame() == wanted) return true;
        }
        return false;
    }
};

// Which factory makes a board for a notice of each type, and of which kind (-1: none).
struct Membership {
    const char* name;
    int type;
    // The numbers are getType values: 0 for a friend board, 1 for a present board, 2 for a news
    // board. One column stands for one factory.
    int all, friendTab, presentTab, newsTab;
};

TEST_F(InfoBoardTest, EachTabTakesTheNoticesOfItsTypes) {
    // Type 5 is the case to watch: the list of everything still shows it, as a news board (2),
    // while the three narrower tabs leave it out. News itself, type 99, gets a 2 in both places.
    const Membership cases[] = {
        {"friend request", 1, 0, 0, -1, -1},  {"cleaning", 2, 0, 0, -1, -1},
        {"login bonus", 9, 1, -1, 1, -1},     {"share bonus", 10, 1, -1, 1, -1},
        {"friend code", 20, 1, -1, 1, -1},    {"friend code 2", 21, 1, -1, 1, -1},
        {"titled present", 30, 1, -1, 1, -1}, {"ranking reward", 31, 1, -1, 1, -1},
        {"news", 99, 2, -1, -1, 2},           {"unknown kind", 5, 2, -1, -1, -1},
    };
    for (const Membership& c : cases) {
        SCOPED_TRACE(c.name);
        setNotices({notice(1, c.type, 0, fieldsOf(c.type))});
        // A count of one shows that setNotices replaced the notice of the previous case, so row(0)
        // is the one under test.
        ASSERT_EQ(GameCore::sharedGameCore()->getPlayer()->getInfos()->count(), 1u);
        InfoRow* notice = row(0);
        const int expected[] = {c.all, c.friendTab, c.presentTab, c.newsTab};
        // The order must match expected, since one index walks both arrays. The factories can
        // share an array because their signatures are the same.
        InfoBoard* (*const factories[])(MenuButtonDelegate*, InfoRow*) = {
            &InfoBoardFactory::factory, &InfoBoardFactory::factoryFriend, &InfoBoardFactory::factoryPresent,
            &InfoBoardFactory::factoryNews};
        for (int tab = 0; tab < 4; ++tab) {
            // No button is tapped here, so a null delegate will do. A missing board is turned into
            // -1 to compare with the table.
            InfoBoard* board = factories[tab](nullptr, notice);
            EXPECT_EQ(board ? board->getType() : -1, expected[tab]) << "tab " << tab;
        }
    }
}

// The type number alone is not enough for a factory; the row must also be the record class that
// carries the fields. A plain InfoRow with a present or news type is refused with null.
TEST_F(InfoBoardTest, APresentTypeWithoutItsRecordGetsNoBoard) {
    // A login-bonus type whose entry lacks its fields becomes a plain row, not a login-bonus record.
    InfoRow* plain = new InfoRow();
    plain->setType(InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS);
    EXPECT_EQ(InfoBoardFactory::factoryPresent(nullptr, plain), nullptr);
    EXPECT_EQ(InfoBoardFactory::factory(nullptr, plain), nullptr);
    plain->setType(InfoRow::INFO_TABLE_TYPE_NEWS);
    EXPECT_EQ(InfoBoardFactory::factoryNews(nullptr, plain), nullptr);
    // The row was made with new, so the test holds a reference of its own and has to give it back.
    plain->release();
}

TEST_F(InfoBoardTest, AWaitingRequestOffersApproveAndDeclineAboveTheMiddle) {
    // The friend is loaded before the boards are made, so that the first one can find member 77
    // among the received requests.
    receivedRequestFrom77();
    // Both notices have type 1 and status 0. What tells them apart is the other member: 77 is a
    // known received request, 78 has no friend record.
    setNotices({notice(1, 1, 0, fieldsOf(1)), notice(2, 1, 0,
                                                     "\"info_other_member_id\":78,\"info_other_member_name\":\"Ren\"")});
    auto* waiting = dynamic_cast<FriendBoard*>(InfoBoardFactory::factory(nullptr, row(0)));
    auto* answered = dynamic_cast<FriendBoard*>(InfoBoardFactory::factory(nullptr, row(1)));
    ASSERT_TRUE(waiting && answered);
    const float w = waiting->getContentSize().width;
    const float h = waiting->getContentSize().height;
    ASSERT_TRUE(waiting->getApproveButton() && waiting->getDeclineButton());
    EXPECT_EQ(waiting->getVisitButton()->getPosition(),
              engine::Vec2(w - WindowUtility::resizeX(100), h / 2 + WindowUtility::resizeY(15)));
    EXPECT_EQ(waiting->getApproveButton()->getPosition(),
              engine::Vec2(w - WindowUtility::resizeX(217), h / 2 + WindowUtility::resizeY(15)));
    EXPECT_EQ(waiting->getDeclineButton()->getPosition(),
              engine::Vec2(w - WindowUtility::resizeX(336), h / 2 + WindowUtility::resizeY(15)));
    // The tags tell the two answers apart when a button reports its tap, so swapping them would
    // turn an approval into a refusal.
    EXPECT_EQ(waiting->getApproveButton()->getTag(), InfoBoard::kTagApprove);
    EXPECT_EQ(waiting->getDeclineButton()->getTag(), InfoBoard::kTagDecline);
    // Ren is no longer a received request: only the visit button, in the middle of the row.
    EXPECT_EQ(answered->getApproveButton(), nullptr);
    EXPECT_EQ(answered->getDeclineButton(), nullptr);
    EXPECT_EQ(answered->getVisitButton()->getPosition(), engine::Vec2(w - WindowUtility::resizeX(100), h / 2));
    ASSERT_NE(answered->getName(), nullptr);
    EXPECT_TRUE(hasChildFrame(answered, "letter_txt_friend.png"));
}

// The icon and the amount come from one choice. Login bonuses look it up by table and day,
// diamonds go before coins when both are given, and a ranking reward shows its gold tickets.
TEST_F(InfoBoardTest, PresentAmountsShowTheMoneyTheyGive) {
    struct Case {
        const char* name;
        int type;
        std::string fields;
        const char* icon;  // null: no icon and no amount
        const char* amount;
    };
    // The "diamonds" case gives 3 diamonds and 900 coins and expects the diamond icon with 3. With
    // both at zero the choice falls to coins, showing 0. Day 40 is not in the table, which leaves
    // the board without icon and amount.
    const Case cases[] = {
        // The packaged tables: day 3 of the first gives 300 coins, day 6 one diamond, day 3 of the second 400.
        {"login bonus of a coin day", 9, "\"info_bridge_login_bonus_rank\":1,\"info_bridge_login_bonus_count\":3",
         "i_coin_challenge.png", "300"},
        {"login bonus of a diamond day", 9, "\"info_bridge_login_bonus_rank\":1,\"info_bridge_login_bonus_count\":6",
         "i_diamond_challenge.png", "1"},
        {"second table", 9, "\"info_bridge_login_bonus_rank\":2,\"info_bridge_login_bonus_count\":3",
         "i_coin_challenge.png", "400"},
        {"a day the table lacks", 9, "\"info_bridge_login_bonus_rank\":1,\"info_bridge_login_bonus_count\":40",
         nullptr, nullptr},
        {"diamonds", 10, "\"info_bridge_present_diamond\":3,\"info_bridge_present_coin\":900",
         "i_diamond_challenge.png", "3"},
        {"nothing at all", 20, "\"info_bridge_present_diamond\":0,\"info_bridge_present_coin\":0",
         "i_coin_challenge.png", "0"},
        {"ranking reward", 31, fieldsOf(31), "diamond_gold.png", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNotices({notice(1, c.type, 0, c.fields)});
        auto* board = dynamic_cast<PresentBoard*>(InfoBoardFactory::factory(nullptr, row(0)));
        ASSERT_NE(board, nullptr);
        for (const char* icon : {"i_coin_challenge.png", "i_diamond_challenge.png", "diamond_gold.png"}) {
            // Testing three icons in turn also catches a board that wears two at once. The null
            // check comes first because a std::string must not be built from a null pointer.
            EXPECT_EQ(hasChildFrame(board, icon), c.icon && std::string(c.icon) == icon) << icon;
        }
        if (c.amount) {
            ASSERT_NE(board->getDetailAtlas(), nullptr);
            EXPECT_EQ(board->getDetailAtlas()->getString(), c.amount);
        } else {
            EXPECT_EQ(board->getDetailAtlas(), nullptr);
        }
        // The receive button is expected even on the board without an amount.
        EXPECT_EQ(board->getButton()->getTag(), InfoBoard::kTagReceive);
    }
}

TEST_F(InfoBoardTest, ATitledPresentShowsItsTitleAboveTheAmountAndItsTimeLower) {
    setNotices({notice(1, 30, 0, fieldsOf(30)), notice(2, 10, 0, fieldsOf(10))});
    auto* titled = dynamic_cast<PresentBoard*>(InfoBoardFactory::factoryPresent(nullptr, row(0)));
    auto* plain = dynamic_cast<PresentBoard*>(InfoBoardFactory::factoryPresent(nullptr, row(1)));
    ASSERT_TRUE(titled && plain);
    ASSERT_NE(titled->getTitle(), nullptr);
    EXPECT_EQ(plain->getTitle(), nullptr);
    // The list has to be generated before positions are read: it places the boards and their
    // labels, and the labels are its own children, in its coordinates.
    InfoListPresent* list = listOf<InfoListPresent>({titled, plain});
    const engine::Vec2 titledCentre = titled->getPosition();
    const engine::Vec2 plainCentre = plain->getPosition();
    EXPECT_EQ(titled->getTitle()->getPosition(),
              titledCentre + engine::Vec2(-WindowUtility::resizeX(244), WindowUtility::resizeY(10)));
    EXPECT_GT(titled->getTitle()->getPosition().y, titled->getDetailAtlas()->getPosition().y);
    // The title takes the upper half, so the amount moves from 22 above the middle to 21 below it,
    // and the time from 10 above to 32 below.
    EXPECT_EQ(titled->getDetailAtlas()->getPosition().y - titledCentre.y, -WindowUtility::resizeY(21));
    EXPECT_EQ(plain->getDetailAtlas()->getPosition().y - plainCentre.y, WindowUtility::resizeY(22));
    EXPECT_EQ(titled->getTimeAtlas()->getPosition().y - titledCentre.y, -WindowUtility::resizeY(32));
    EXPECT_EQ(plain->getTimeAtlas()->getPosition().y - plainCentre.y, WindowUtility::resizeY(10));
    EXPECT_EQ(titled->getTitle()->getParent(), list);
}

TEST_F(InfoBoardTest, AListStacksItsBoardsOverlappingFromTheBottom) {
    // Two news notices, one of them with status 1, and a cleaning notice: rows of different kinds
    // and looks must still stack with the same step.
    setNotices({notice(1, 99, 0, fieldsOf(99)), notice(2, 99, 1, fieldsOf(99)), notice(3, 2, 0, fieldsOf(2))});
    std::vector<InfoBoard*> boards;
    for (int i = 0; i < 3; ++i) boards.push_back(InfoBoardFactory::factory(nullptr, row(i)));
    InfoListAll* list = listOf<InfoListAll>(boards);
    const float h = boards[0]->getContentSize().height;
    const float g = WindowUtility::resizeY(14);
    // Three rows of height h with two overlaps of g between them give 3h - 2g.
    EXPECT_EQ(list->getListContentSize(), engine::Size(820, 3 * h - 2 * g));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Row 0 is the lowest, at h / 2. Row 2 has its centre at 2.5h - 2g and so its top edge at
        // 3h - 2g, exactly the content height.
        EXPECT_EQ(boards[i]->getPosition(), engine::Vec2(410, (i + 0.5f) * h - i * g));
        // The boards go into the batch node while their labels hang on the list itself, so a label
        // can't be found among a board's children.
        EXPECT_EQ(boards[i]->getParent(), list->getBatchNode());
    }
    EXPECT_EQ(list->getBoards()->count(), 3u);
    // Each kind's labels: the news title, the cleaning notice's time in the middle of its row.
    auto* news = static_cast<NewsBoard*>(boards[0]);
    EXPECT_EQ(news->getTitle()->getPosition(),
              boards[0]->getPosition() + engine::Vec2(-WindowUtility::resizeX(244), -WindowUtility::resizeY(9)));
    EXPECT_EQ(boards[2]->getTimeAtlas()->getPosition(), boards[2]->getPosition() + engine::Vec2(0, WindowUtility::resizeY(5)));

    // Rebuilt without boards: no row, no label, and nothing left to scroll.
    list->generate(engine::Array::create());
    EXPECT_EQ(list->getBoards()->count(), 0u);
    EXPECT_EQ(list->getBatchNode()->getChildrenCount(), 0u);
    EXPECT_EQ(list->getChildrenCount(), 1u);
    EXPECT_EQ(list->getListContentSize(), engine::Size(0, 0));
}

TEST_F(InfoBoardTest, TheReadLookFollowsTheNoticeStatus) {
    setNotices({notice(1, 99, 0, fieldsOf(99))});
    InfoBoard* board = InfoBoardFactory::factory(nullptr, row(0));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(board->getSpriteFrame(), frames->spriteFrameByName("bg_letter_pink.png"));
    // The board gets no status as an argument; it reads the row it was built from. The row must
    // therefore change first, and the call then has to work in both directions.
    row(0)->setStatus(InfoRow::INFO_TABLE_STATUS_READ);
    board->changeAlreadyReadTexture();
    EXPECT_TRUE(board->isReadLook());
    EXPECT_EQ(board->getSpriteFrame(), frames->spriteFrameByName("bg_letter_off.png"));
    row(0)->setStatus(InfoRow::INFO_TABLE_STATUS_UNREAD);
    board->changeAlreadyReadTexture();
    EXPECT_FALSE(board->isReadLook());
    EXPECT_EQ(board->getSpriteFrame(), frames->spriteFrameByName("bg_letter_pink.png"));
}

}  // namespace
}  // namespace mailboxtest
