// The mailbox panel: opening and closing, the four tabs, marking notices
// read, receiving presents (against the local server) and the tutorial's
// login bonus, friend buttons and news.
#include <string>
#include <vector>

#include "MailboxFixture.h"
#include "Util/MenuButton.h"
#include "Util/ShopTabButton.h"
#include "Util/TScrollView.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/TextureCache.h"
#include "model/InfoRow.h"
#include "side/FriendBoard.h"
#include "side/InfoAppNewsLayer.h"
#include "side/InfoBoard.h"
#include "side/InfoLayer.h"
#include "side/InfoList.h"
#include "side/NewsBoard.h"
#include "side/PresentBoard.h"

namespace mailboxtest {
namespace {

// Panel events go to a list of their own, apart from the log of server and friend calls, so a test
// can compare their exact order. "close" is the press of the close button or back key, "closed"
// the end of the slide that follows.
class PanelScene : public RecordingScene, public InfoLayerDelegate {
public:
    using RecordingScene::RecordingScene;
    void delegate_openedMailBoxLayer() override { calls.push_back("opened"); }
    void delegate_closedMailBoxLayer() override { calls.push_back("closed"); }
    void delegate_switchPresentTab() override { calls.push_back("presentTab"); }
    void delegate_clickedCloseButton() override { calls.push_back("close"); }
    Log calls;
};

// These are the `extra` parts for notice(): bare key and value pairs that it puts inside the
// braces of an entry.
const std::string kFriend = "\"info_other_member_id\":77,\"info_other_member_name\":\"Mio\"";
const std::string kNews = "\"app_news_id\":12,\"app_news_title\":\"New fish arrived\"";
const std::string kPresent = "\"app_news_title\":\"Spring gift\",\"app_news_coin\":700,\"app_news_diamond\":0";
const std::string kLoginBonus = "\"info_bridge_login_bonus_rank\":1,\"info_bridge_login_bonus_count\":1";

class MailboxPanelTest : public SideScreenTest {
protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        // A failed assertion in the base's SetUp returns only from that function, so without this
        // check the delegates below would be set on a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        // panelScene takes the place of the fixture's plain scene in all three roles. Both write
        // to the same log, so the helpers that read it work as before.
        GameCore::sharedGameCore()->setDelegate(&panelScene);
        Server::sharedServer()->setDelegate(&panelScene);
        FriendCloud::sharedFriendCloud()->setDelegate(&panelScene);
    }

    void TearDown() override {
        // The base names its own scene when it clears the friend service, so panelScene has to be
        // withdrawn here, while it still exists. The server's delegate and the core are dealt with
        // by the base.
        FriendCloud::sharedFriendCloud()->clearDelegate(&panelScene);
        SideScreenTest::TearDown();
    }

    // The panel opened and its slide ended.
    InfoLayer* openPanel() {
        InfoLayer* panel = InfoLayer::create(&panelScene);
        show(panel);
        panel->open();
        // 25 frames of 1/60 s are about 0.42 s. The opening test below finds the slide still
        // running after 5 frames and ended after 25.
        stepFrames(25);
        // ASSERT macros need a void function, so a panel that failed to open is reported here but
        // still returned.
        EXPECT_TRUE(panel->getOpenFlag());
        return panel;
    }

    // The index follows the order given to setNotices, 0 being its first entry. Rows are looked up
    // again at each use, since a new setNotices replaces the player's notices.
    static InfoRow* info(int index) {
        return static_cast<InfoRow*>(GameCore::sharedGameCore()->getPlayer()->getInfos()->objectAtIndex(index));
    }

    // The board of the focused list that shows the notice with that id.
    static InfoBoard* boardOf(InfoLayer* panel, int infoId) {
        // A notice can have a board in the all list and another in the list of its kind; the
        // focused tab decides which one is returned. The result is null when that list doesn't
        // hold the notice.
        InfoList* list = panel->getList(panel->focusedTab());
        for (engine::Ref* object : *list->getBoards()) {
            auto* board = static_cast<InfoBoard*>(object);
            if (board->getInfoRow()->getId() == infoId) return board;
        }
        return nullptr;
    }

    // A tap on a board's icon, away from its buttons.
    void tapRow(InfoBoard* board) {
        ASSERT_NE(board, nullptr);
        const engine::Vec2 point = board->convertToWorldSpace(engine::Vec2(60, board->getContentSize().height / 2));
        touches()->tap(point.x, point.y);
        stepFrames(1);
    }

    std::vector<std::string> logOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& entry : log) {
            // compare() cuts the range at the entry's end, so entries shorter than the prefix
            // simply don't match. Only the start counts: "indicator" does not find
            // "stopIndicator".
            if (entry.compare(0, prefix.size(), prefix) == 0) found.push_back(entry);
        }
        return found;
    }

    // `log` belongs to the base class, so it is built before this scene takes its reference and
    // destroyed after it.
    PanelScene panelScene{log};
};

TEST_F(MailboxPanelTest, OpeningSlidesInLockedAndReportsOnlyWhenTheSlideHasEnded) {
    setNotices({notice(1, 99, 0, kNews)});
    InfoLayer* panel = InfoLayer::create(&panelScene);
    show(panel);
    panel->open();
    stepFrames(5);
    // Five frames in, the panel is still below its final place: y is negative and rises to 0.
    // Until then the buttons are locked and the delegate has heard nothing.
    EXPECT_TRUE(panelScene.calls.empty());
    EXPECT_FALSE(panel->getReadAllButton()->canTouch());
    EXPECT_LT(panel->getPositionY(), 0.f);
    // The back key during the slide does nothing.
    panel->keyBackClickedForLayer();
    stepFrames(20);
    // With the 5 frames above this makes 25, enough for the slide to end. The exact comparison
    // also covers the back key: had it worked during the slide, "close" would stand in the list.
    EXPECT_EQ(panelScene.calls, Log({"opened"}));
    EXPECT_EQ(panel->getPositionY(), 0.f);
    EXPECT_TRUE(panel->getReadAllButton()->canTouch());
    EXPECT_EQ(panel->focusedTab(), InfoLayer::kTabAll);
    for (int tab = 0; tab < InfoLayer::kTabCount; ++tab) {
        EXPECT_EQ(panel->getScrollView(tab)->isVisible(), tab == InfoLayer::kTabAll) << tab;
    }
    EXPECT_EQ(hostCalls("NativeCodeAD.displayADynamic").back().arguments, std::vector<std::string>({"true"}));

    engine::Image picture;
    ASSERT_TRUE(renderPicture("mailbox_one_news", &picture));
}

TEST_F(MailboxPanelTest, WithoutNoticesEveryTabShowsTheZeroMessageAndReadAllSendsNothing) {
    InfoLayer* panel = openPanel();
    for (int tab = 0; tab < InfoLayer::kTabCount; ++tab) {
        SCOPED_TRACE(tab);
        tapOn(panel->getTab(tab));
        EXPECT_EQ(panel->focusedTab(), tab);
        EXPECT_TRUE(panel->getZeroMessage()->isVisible());
        EXPECT_EQ(panel->getList(tab)->getListContentSize(), engine::Size(0, 0));
    }
    tapOn(panel->getReadAllButton());
    // A request sent by mistake would not show up at once, so a few frames pass before the server
    // is asked.
    stepFrames(5);
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(MailboxPanelTest, EachTabShowsItsNoticesAndThePresentTabIsReported) {
    setNotices({notice(1, 1, 0, kFriend), notice(2, 30, 0, kPresent), notice(3, 99, 0, kNews),
                notice(4, 5, 0, kFriend)});
    InfoLayer* panel = openPanel();
    // The all tab holds the four notices. Types 1, 30 and 99 each fill one other tab, while type 5
    // belongs to none of them and counts in the all tab alone.
    const unsigned expected[] = {4, 1, 1, 1};
    for (int tab = 0; tab < InfoLayer::kTabCount; ++tab) {
        EXPECT_EQ(panel->getList(tab)->getBoards()->count(), expected[tab]) << tab;
    }
    // The first notice stands at the top of the all list.
    InfoList* all = panel->getList(InfoLayer::kTabAll);
    // The boards are held from bottom to top, so the last object is the one for the first notice.
    EXPECT_EQ(static_cast<InfoBoard*>(all->getBoards()->lastObject())->getInfoRow()->getId(), 1);
    // A kind without a board of its own reads as news in the all tab.
    EXPECT_NE(dynamic_cast<NewsBoard*>(boardOf(panel, 4)), nullptr);

    tapOn(panel->getTab(InfoLayer::kTabPresent));
    EXPECT_EQ(panelScene.calls, Log({"opened", "presentTab"}));
    EXPECT_EQ(panel->focusedTab(), InfoLayer::kTabPresent);
    EXPECT_FALSE(panel->getZeroMessage()->isVisible());
    EXPECT_TRUE(panel->getScrollView(InfoLayer::kTabPresent)->isVisible());
    EXPECT_FALSE(panel->getScrollView(InfoLayer::kTabAll)->isVisible());

    engine::Image picture;
    tapOn(panel->getTab(InfoLayer::kTabAll));
    stepFrames(20);
    ASSERT_TRUE(renderPicture("mailbox_all", &picture));
}

TEST_F(MailboxPanelTest, ATapMarksAnUnreadNoticeReadAtOnce) {
    setNotices({notice(5, 99, 0, kNews), notice(6, 99, 1, kNews)});
    answer("info_already_read", "{\"exception\":0}");
    InfoLayer* panel = openPanel();
    tapRow(boardOf(panel, 5));
    // The row is already read here, before the test has waited for the server: the panel changes
    // the notice on the tap and sends the request alongside.
    EXPECT_EQ(info(0)->getStatus(), InfoRow::INFO_TABLE_STATUS_READ);
    EXPECT_TRUE(boardOf(panel, 5)->isReadLook());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(httpsServer->requests()[0].field("page"), "info_already_read");
    EXPECT_EQ(httpsServer->requests()[0].field("info_id"), "5");
    // A notice already read sends nothing.
    tapRow(boardOf(panel, 6));
    stepFrames(5);
    EXPECT_EQ(httpsServer->requests().size(), 1u);
    // Marking a notice runs in the background, without the request indicator that would show the
    // player a wait.
    EXPECT_TRUE(logOf("indicator").empty());
}

TEST_F(MailboxPanelTest, ATapWhileOfflineLeavesTheNoticeUnreadAndSaysSoOnce) {
    setNotices({notice(5, 99, 0, kNews)});
    InfoLayer* panel = openPanel();
    // The connection goes away after the panel has opened, so the single offline message can only
    // come from the tap.
    setOnline(false);
    tapRow(boardOf(panel, 5));
    stepFrames(3);
    EXPECT_EQ(info(0)->getStatus(), InfoRow::INFO_TABLE_STATUS_UNREAD);
    EXPECT_FALSE(boardOf(panel, 5)->isReadLook());
    EXPECT_EQ(logOf("offline:"), std::vector<std::string>({"offline:" + text(43)}));
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(MailboxPanelTest, AFailedTransferTurnsTheNoticeBackToUnreadButATimeOutKeepsItRead) {
    struct Case {
        const char* name;
        int64_t secondsLater;
        int status;
        std::size_t offlineMessages;
    };
    // Both cases get the same connection reset and differ in the uptime alone. At 100 s the
    // failure counts as a failed transfer: the notice turns unread again and one message appears.
    // At 130 s it counts as a time-out, after which the server may well have stored the mark, so
    // the notice stays read and nothing is said.
    const Case cases[] = {{"transfer failed", 0, InfoRow::INFO_TABLE_STATUS_UNREAD, 1},
                          {"timed out", 30, InfoRow::INFO_TABLE_STATUS_READ, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        setNotices({notice(5, 99, 0, kNews)});
        httpsServer->answerPage(kRoute, "info_already_read", test_support::ServerAnswer::connectionReset());
        setUptime(100);
        InfoLayer* panel = openPanel();
        // The server keeps its requests from one case to the next. waitForRequests(1) would be
        // satisfied at once in the second case, so the test waits for the number to grow beyond
        // this one.
        const std::size_t before = httpsServer->requests().size();
        tapRow(boardOf(panel, 5));
        EXPECT_EQ(info(0)->getStatus(), InfoRow::INFO_TABLE_STATUS_READ);
        // The uptime moves after the tap has sent the request and before the wait for its failure,
        // so the client sees 30 s pass between 100 and 130 without the test really waiting.
        setUptime(100 + c.secondsLater);
        ASSERT_TRUE(stepUntil([&] { return httpsServer->requests().size() > before; }));
        engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20));
        stepFrames(2);
        EXPECT_EQ(info(0)->getStatus(), c.status);
        EXPECT_EQ(boardOf(panel, 5)->isReadLook(), c.status == InfoRow::INFO_TABLE_STATUS_READ);
        EXPECT_EQ(logOf("offline:").size(), c.offlineMessages);
    }
}

TEST_F(MailboxPanelTest, DraggingTheListAndReleasingOverANoticeMarksNothing) {
    std::vector<std::string> notices;
    for (int id = 1; id <= 6; ++id) notices.push_back(notice(id, 99, 0, kNews));
    setNotices(notices);
    InfoLayer* panel = openPanel();
    InfoBoard* board = boardOf(panel, 3);
    TScrollView* view = panel->getScrollView(InfoLayer::kTabAll);
    const float offsetBefore = view->getContentOffset().y;
    const engine::Vec2 start = board->convertToWorldSpace(engine::Vec2(60, board->getContentSize().height / 2));
    touches()->injectTouchBegan(1, start.x, start.y);
    // Ten moves of 10 points, a frame after each, drag the list by 100 points. The touch then ends
    // where the last move left it, so the release adds no jump.
    for (int step = 1; step <= 10; ++step) {
        touches()->injectTouchMoved(1, start.x, start.y + step * 10);
        stepFrames(1);
    }
    touches()->injectTouchEnded(1, start.x, start.y + 100);
    // This shows that the drag really scrolled the list; without it, the unread notices below
    // could also mean that the touch never arrived.
    EXPECT_NE(view->getContentOffset().y, offsetBefore);
    stepFrames(30);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(info(i)->getStatus(), InfoRow::INFO_TABLE_STATUS_UNREAD) << i;
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(MailboxPanelTest, ReadAllMarksEveryNoticeAndTheOtherTabsShowItWhenChosen) {
    setNotices({notice(1, 1, 0, kFriend), notice(2, 99, 0, kNews), notice(3, 99, 0, kNews)});
    answer("info_already_read_all", "{\"exception\":0}");
    InfoLayer* panel = openPanel();
    // The news tab shows notices 2 and 3 only. Notice 1 is a friend notice outside the chosen tab,
    // and the loop below still expects it to be read.
    tapOn(panel->getTab(InfoLayer::kTabNews));
    tapOn(panel->getReadAllButton());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(httpsServer->requests()[0].field("page"), "info_already_read_all");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(info(i)->getStatus(), InfoRow::INFO_TABLE_STATUS_READ) << i;
    EXPECT_TRUE(boardOf(panel, 2)->isReadLook());
    tapOn(panel->getTab(InfoLayer::kTabAll));
    for (int id = 1; id <= 3; ++id) EXPECT_TRUE(boardOf(panel, id)->isReadLook()) << id;
}

TEST_F(MailboxPanelTest, APresentIsReceivedFromTheServerAndLeavesTheLists) {
    setNotices({notice(7, 30, 0, kPresent), notice(8, 99, 0, kNews)});
    // The player is expected to hold the answer's gold, 1700, afterwards. The numbered key lists
    // the notices that were received; here it names 7, which is the one that must leave the lists.
    answer("receive_present", "{\"exception\":0,\"gold\":1700,\"received_present_info_ids_0\":7}");
    InfoLayer* panel = openPanel();
    tapOn(panel->getTab(InfoLayer::kTabPresent));
    auto* present = dynamic_cast<PresentBoard*>(boardOf(panel, 7));
    ASSERT_NE(present, nullptr);
    tapOn(present->getButton());
    ASSERT_TRUE(waitForRequests(1));
    // The request having been handled is not taken as proof that the message is out, so the test
    // steps on until the log has it and then checks the results.
    ASSERT_TRUE(stepUntil([&] { return !logOf("message:").empty(); }));
    EXPECT_EQ(httpsServer->requests()[0].field("page"), "receive_present");
    EXPECT_EQ(httpsServer->requests()[0].field("receive_present_info_id"), "7");
    Player* player = GameCore::sharedGameCore()->getPlayer();
    EXPECT_EQ(player->getSystemGold(), 1700);
    EXPECT_EQ(player->searchInfo(7), nullptr);
    EXPECT_EQ(logOf("message:"), std::vector<std::string>({"message:0:" + text(1)}));
    EXPECT_EQ(panel->getList(InfoLayer::kTabPresent)->getBoards()->count(), 0u);
    // The news notice 8 stays in the all list. The present tab is the focused one and has just
    // lost its last board, so the zero message shows.
    EXPECT_EQ(panel->getList(InfoLayer::kTabAll)->getBoards()->count(), 1u);
    EXPECT_TRUE(panel->getZeroMessage()->isVisible());
}

TEST_F(MailboxPanelTest, TheTutorialsLoginBonusIsAnsweredWithTheFirstDayOfTheFirstTable) {
    // The tutorial state is set before the panel is created, so the panel opens in its tutorial
    // form.
    setTutorialFinished(false);
    setNotices({notice(1, 9, 0, kLoginBonus)});
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // The starting amounts are fixed so that the bonus can be read off: 1000 + 100 gives 1100
    // gold, and 5 diamonds stay 5.
    player->save(Server::convertPicoJson("{\"gold\":1000,\"diamond\":5}"));
    InfoLayer* panel = openPanel();
    // The banner stays off during the tutorial.
    EXPECT_TRUE(hostCalls("NativeCodeAD.displayDovucon").empty());
    tapOn(panel->getTab(InfoLayer::kTabPresent));
    EXPECT_FALSE(panel->getInfoLoginBonusButtonRect().size.width == 0.f);
    auto* bonus = dynamic_cast<PresentBoard*>(boardOf(panel, 1));
    ASSERT_NE(bonus, nullptr);
    tapOn(bonus->getButton());
    // Day 1 of the first table gives 100 coins and no diamonds.
    EXPECT_EQ(player->getSystemGold(), 1100);
    EXPECT_EQ(player->getSystemDiamond(), 5);
    EXPECT_EQ(player->searchInfo(1), nullptr);
    EXPECT_EQ(logOf("message:"), std::vector<std::string>({"message:20:" + text(1)}));
    // The bonus has been paid out on the device alone; the extra frames would let a request go out
    // if there were one.
    stepFrames(5);
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(MailboxPanelTest, AFriendNoticesVisitButtonGoesToTheFriendActionService) {
    setNotices({notice(1, 2, 0, kFriend)});
    InfoLayer* panel = openPanel();
    auto* board = dynamic_cast<FriendBoard*>(boardOf(panel, 1));
    ASSERT_NE(board, nullptr);
    tapOn(board->getVisitButton());
    // The press goes from the board to the friend service, which calls delegate_visit on
    // panelScene with a row. The row carries the 77 of info_other_member_id, which shows that the
    // right friend was passed on.
    EXPECT_EQ(logOf("visit:"), std::vector<std::string>({"visit:77"}));
}

TEST_F(MailboxPanelTest, ARowButtonWhoseCentreLiesBelowTheListFrameDoesNothing) {
    std::vector<std::string> notices;
    for (int id = 1; id <= 6; ++id) notices.push_back(notice(id, 2, 0, kFriend));
    setNotices(notices);
    InfoLayer* panel = openPanel();
    TScrollView* view = panel->getScrollView(InfoLayer::kTabAll);
    auto* board = dynamic_cast<FriendBoard*>(boardOf(panel, 6));
    ASSERT_NE(board, nullptr);
    MenuButton* visit = board->getVisitButton();
    const float frameBottom = panel->getList(InfoLayer::kTabAll)->getBottomY();
    struct Case {
        const char* name;
        float centreAboveBottom;  // where the button's centre is brought, from the frame's bottom
        std::size_t visits;
    };
    const Case cases[] = {{"centre below the frame", -5.f, 0}, {"centre inside the frame", 30.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const float centre = centreOf(visit).y;
        const engine::Vec2 offset = view->getContentOffset();
        // The list is shifted by the wanted height minus the present one. With the frame's bottom
        // at 100 and the button's centre at 60, the first case wants 95, so the offset grows by
        // 100 - 5 - 60 = 35.
        view->setContentOffset(engine::Vec2(offset.x, offset.y + frameBottom + c.centreAboveBottom - centre), false);
        stepFrames(2);
        // Had the list stopped short of the wanted place, the count of visits would say nothing
        // about the rule, so the position is checked first.
        ASSERT_NEAR(centreOf(visit).y, frameBottom + c.centreAboveBottom, 0.5f);
        // A point of the button that lies inside the frame.
        touches()->tap(centreOf(visit).x, frameBottom + 12.f);
        stepFrames(1);
        EXPECT_EQ(logOf("visit:").size(), c.visits);
    }
}

TEST_F(MailboxPanelTest, ANewsRowOpensThePageAndTheBackKeyClosesOnlyThePage) {
    setNotices({notice(1, 99, 0, kNews)});
    answer("info_already_read", "{\"exception\":0}");
    InfoLayer* panel = openPanel();
    auto* news = dynamic_cast<NewsBoard*>(boardOf(panel, 1));
    ASSERT_NE(news, nullptr);
    tapOn(news->getReadButton());
    EXPECT_TRUE(panel->getNewsLayer()->isVisible());
    // The one press does both: it opens the page and marks the notice read.
    EXPECT_EQ(info(0)->getStatus(), InfoRow::INFO_TABLE_STATUS_READ);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.openCustomWebView").size(), 1u);
    engine::Image picture;
    ASSERT_TRUE(renderPicture("mailbox_news_page", &picture));

    // The back key acts on the topmost thing. The first press hides the page and leaves the panel
    // open; the second is reported as "close" at once, and "closed" follows when the slide has
    // ended.
    panel->keyBackClickedForLayer();
    EXPECT_FALSE(panel->getNewsLayer()->isVisible());
    EXPECT_TRUE(panel->getOpenFlag());
    panel->keyBackClickedForLayer();
    EXPECT_EQ(panelScene.calls, Log({"opened", "close"}));
    stepFrames(25);
    EXPECT_EQ(panelScene.calls, Log({"opened", "close", "closed"}));
    EXPECT_FALSE(panel->isVisible());
    // A closed panel gives back what it held: its children are gone and its sheet is no longer in
    // the texture cache.
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("sheet_info.png"), nullptr);
}

TEST_F(MailboxPanelTest, TheReadButtonOfANoticeOfAnotherKindDoesNothing) {
    // Type 5 is shown on a news board for want of one of its own, but it has no page to open. The
    // notice starts as read, so the press has no mark to send either.
    setNotices({notice(1, 5, 1, kFriend)});
    InfoLayer* panel = openPanel();
    auto* board = dynamic_cast<NewsBoard*>(boardOf(panel, 1));
    ASSERT_NE(board, nullptr);
    tapOn(board->getReadButton());
    EXPECT_FALSE(panel->getNewsLayer()->isVisible());
    EXPECT_TRUE(hostCalls("NativeCodeLauncher.openCustomWebView").empty());
}

TEST_F(MailboxPanelTest, AnUnreadNewsRowOpensNoPageWhileOffline) {
    setNotices({notice(1, 99, 0, kNews)});
    InfoLayer* panel = openPanel();
    // An unread notice has to be marked before its page opens. Offline the mark is refused, so the
    // page stays shut and the notice stays unread.
    setOnline(false);
    tapOn(static_cast<NewsBoard*>(boardOf(panel, 1))->getReadButton());
    EXPECT_FALSE(panel->getNewsLayer()->isVisible());
    EXPECT_EQ(info(0)->getStatus(), InfoRow::INFO_TABLE_STATUS_UNREAD);
}

}  // namespace
}  // namespace mailboxtest
