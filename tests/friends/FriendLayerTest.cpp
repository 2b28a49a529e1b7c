// The friend panel on the real engine: its slide, the first-time help, the
// tabs and their lists, the code copy, the friend count, the search chooser,
// reloads, row culling, the back key and the clean-up on closing.
#include "ScreenFixture.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "bridge/GameApp.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/LabelAtlas.h"
#include "shop/PurchaseLayer.h"
#include "side/FriendLayer.h"
#include "side/FriendListBase.h"
#include "side/SelectSearchLayer.h"

namespace friendstest {
namespace {

// Opens the friend panel in a rendered scene and drives it by taps, the back key and stepped
// frames. SetUp() attaches a closed panel; most cases then mark the help as shown, set up the
// friends and call openPanel(), which also waits for the slide. That order matters, because
// helpAlreadyShown() replaces the game core and with it the player. The panel's owner, the friend
// service and the player's messages write to one log, which the cases compare along with the touch
// state of the three lists and the calls made to the host platform.
constexpr int kSent = OtherPlayerInfo::STATUS_REQUEST_SENT;
constexpr int kReceived = OtherPlayerInfo::STATUS_REQUEST_RECEIVED;
constexpr int kFriend = OtherPlayerInfo::STATUS_FRIEND;

// The home scene as the panel reports to it.
class PanelOwner : public FriendLayerDelegate, public PurchaseLayerDelegate {
public:
    // Keeps a reference to the fixture's log, so owner callbacks line up in order with the entries
    // written there by others.
    explicit PanelOwner(CallLog& log) : _log(log) {}
    void delegate_openedFriendLayer() override { _log.push_back("opened"); }
    void delegate_willCloseFriendLayer() override { _log.push_back("willClose"); }
    void delegate_closedFriendLayer() override { _log.push_back("closed"); }
    void delegate_clickedOpenHolderPurchaseButton() override { _log.push_back("holderPurchase"); }

private:
    CallLog& _log;
};

// An application object of the chosen language, as the launch makes it.
class LanguageApp : public GameApp {
public:
    // The language is fixed when the object is made; a case keeps the object alive while the panel
    // builds its texts.
    explicit LanguageApp(bool japanese) { _appJapanese = japanese; }
};

// A receiver without the purchase side.
class PlainOwner : public FriendLayerDelegate {};

class FriendLayerTest : public FriendScreenTest {
protected:
    void SetUp() override {
        FriendScreenTest::SetUp();
        // A skip or fatal failure in the base only leaves the base's SetUp(), so it has to be
        // asked for here before the player is used.
        if (IsSkipped() || HasFatalFailure()) return;
        player()->setFriendCode("AB12CD34");
        panel = FriendLayer::create(&owner);
        ASSERT_NE(panel, nullptr);
        // The stage holds the panel from here on. `panel` is a plain pointer and has to be reset
        // by a case that removes the panel.
        stage->addChild(panel);
    }

    // The help counts as shown before the core is made.
    void helpAlreadyShown() {
        // Written before the core is released, so that the next core starts with the record in
        // place. That core has no scene and no player, so the delegate, the sign-in and the friend
        // code are set again. Friends set up earlier are lost.
        PNRecordIO::write(PNRecordKeys::kFriendHelp, 1);
        GameCore::releaseGameCore();
        GameCore::sharedGameCore()->setDelegate(&scene);
        signedInPlayer(77, "c77", "Mio");
        player()->setFriendCode("AB12CD34");
    }

    // Opens the panel and lets the slide end.
    void openPanel() {
        panel->open();
        // Enough frames for the whole slide; after 5 the panel is still moving, as the first test
        // shows.
        frame(25);
    }

    void closeWithButton() {
        tapOn(panel->getCloseButton());
        frame(25);
    }

    // The panel's own button of that tag; null when it has none.
    MenuButton* panelButton(int tag) const {
        for (engine::Ref* object : *panel->getMenuButtonList()) {
            auto* button = static_cast<MenuButton*>(object);
            if (button->getTag() == tag) return button;
        }
        return nullptr;
    }

    static std::vector<std::string> hostCalls(const std::string& method) {
        std::vector<std::string> calls;
        for (const auto& call : testsupport::HostRecord::calls()) {
            // Only the first argument is kept. A call without arguments gives an empty text, so
            // the size of the list still counts the calls.
            if (call.method == method) calls.push_back(call.arguments.empty() ? "" : call.arguments[0]);
        }
        return calls;
    }

    // Which list accepts touches: its view on and shown, and its buttons unlocked.
    std::vector<bool> listsOn() const {
        std::vector<bool> on;
        for (int i = 0; i < 3; ++i) {
            // A panel whose content is not built has no view, which counts as off.
            engine::ScrollView* view = panel->getScrollView(i);
            on.push_back(view && view->isTouchEnabled() && view->isVisible());
        }
        return on;
    }

    static bool buttonsUnlocked(const MasterLayer* layer) {
        for (engine::Ref* object : *layer->getMenuButtonList()) {
            if (!static_cast<MenuButton*>(object)->canTouch()) return false;
        }
        // An empty list gives false, so "unlocked" always means that at least one button was
        // looked at.
        return layer->getMenuButtonList()->count() > 0;
    }

    static MenuButton* firstRowButton(FriendListBase* list, int tag) {
        for (engine::Ref* object : *list->getMenuButtonList()) {
            auto* button = static_cast<MenuButton*>(object);
            auto* row = static_cast<VisitRow*>(button->getUserObject());
            // The buttons of a row share its record as user object, so the tag picks the kind of
            // button and the record picks the row.
            if (button->getTag() == tag && row == firstRowOf(list)) return button;
        }
        return nullptr;
    }

    // The record of the top row.
    static VisitRow* firstRowOf(FriendListBase* list) {
        VisitRow* top = nullptr;
        float topY = -1e9f;
        for (engine::Ref* object : *list->getMenuButtonList()) {
            auto* button = static_cast<MenuButton*>(object);
            // The height is read from the button's parent, the row, because the button's own
            // position is relative to it. y grows upwards, so the largest value is the top row.
            if (button->getParent()->getPositionY() > topY) {
                topY = button->getParent()->getPositionY();
                top = static_cast<VisitRow*>(button->getUserObject());
            }
        }
        return top;
    }

    // The log belongs to the base class and so exists before the owner takes its reference.
    PanelOwner owner{log};
    FriendLayer* panel = nullptr;
};

TEST_F(FriendLayerTest, TheFirstOpeningShowsTheHelpAndItsCloseOpensTheFriendsTab) {
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}});
    EXPECT_FALSE(panel->isVisible());
    panel->open();
    EXPECT_TRUE(panel->isVisible());
    // refresh() is refused while the panel slides in, and accepted once it has arrived.
    EXPECT_FALSE(panel->refresh()) << "still below the screen";
    frame(5);
    panel->keyBackClickedForLayer();
    EXPECT_TRUE(log.empty()) << "the back key waits for the slide";
    frame(20);
    EXPECT_TRUE(panel->refresh());
    EXPECT_EQ(log, (CallLog{"opened"}));
    // "opened" has been reported, but the panel does not count as fully opened until the help is
    // gone.
    EXPECT_FALSE(panel->isFullyOpened());
    engine::Node* help = panel->getChildByTag(FriendLayer::TAG_HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(listsOn(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(panel->getCloseButton()->canTouch());
    panel->keyBackClickedForLayer();
    EXPECT_EQ(log, (CallLog{"opened"})) << "the back key waits for the help";

    renderScene("friend_panel_help.png");
    // The help's own close button lies where the panel's close button is drawn.
    MenuButton* helpClose = nullptr;
    for (engine::Ref* child : *help->getChildren()) {
        if (auto* button = dynamic_cast<MenuButton*>(child)) helpClose = button;
    }
    ASSERT_NE(helpClose, nullptr);
    // The help covers the panel, so its close button has to sit exactly on the locked one that it
    // stands in for.
    EXPECT_EQ(centreOf(helpClose).x, centreOf(panel->getCloseButton()).x);
    EXPECT_EQ(centreOf(helpClose).y, centreOf(panel->getCloseButton()).y);
    tapOn(helpClose);
    EXPECT_EQ(panel->getChildByTag(FriendLayer::TAG_HELP), nullptr);
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kFriendHelp), 1);
    // The core's own flag has to change along with the stored record, or the help would come again
    // in the same run.
    EXPECT_TRUE(GameCore::sharedGameCore()->haveShowedFriendHelp());
    // The owner hears "opened" twice on a first opening: at the end of the slide and again when
    // the help closes.
    EXPECT_EQ(log, (CallLog{"opened", "opened"}));
    EXPECT_TRUE(panel->isFullyOpened());
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(buttonsUnlocked(panel));
}

TEST_F(FriendLayerTest, LaterOpeningsGoStraightToTheFriendsTabWithTheBanner) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}, {3, 503, kReceived}});
    // Reset before opening, so that the banner calls below can come only from this opening.
    testsupport::HostRecord::reset();
    openPanel();
    EXPECT_EQ(log, (CallLog{"opened"}));
    EXPECT_TRUE(panel->isFullyOpened());
    EXPECT_EQ(panel->getChildByTag(FriendLayer::TAG_HELP), nullptr);
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
    // The first call is compared by its argument, the second just by its number.
    EXPECT_EQ(hostCalls("NativeCodeAD.displayADynamic"), (std::vector<std::string>{"true"}));
    EXPECT_EQ(hostCalls("NativeCodeAD.displayDovucon").size(), 1u);
    renderScene("friend_panel_friends.png");
}

// The texts of the status strip, in order.
std::vector<std::string> stripTexts(FriendLayer* panel) {
    std::vector<std::string> texts;
    // Relies on the status strip being the first child added to the background.
    engine::Node* strip = static_cast<engine::Node*>(panel->getBackground()->getChildren()->objectAtIndex(0));
    for (engine::Ref* child : *strip->getChildren()) {
        // Children of other classes are passed over, so the expected lists hold just the plain
        // text labels.
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

TEST_F(FriendLayerTest, TheCodeLineEndsInJapaneseOnly) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}});
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        // Made before the panel opens and destroyed at the end of the pass, after the panel has
        // closed. Each opening builds the texts again, so the second pass sees the other language.
        LanguageApp app(japanese);
        openPanel();
        // English ends after the player's name; Japanese adds one closing text behind it.
        std::vector<std::string> expected = {Language::lan(88), "Mio"};
        if (japanese) expected.push_back(Language::lan(89));
        EXPECT_EQ(stripTexts(panel), expected);
        if (japanese) renderScene("friend_panel_japanese.png");
        closeWithButton();
    }
}

TEST_F(FriendLayerTest, TabsBringTheirFrameForwardAndTheirListOn) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}, {3, 503, kReceived}});
    openPanel();
    struct TabCase {
        int tab;
        std::vector<bool> on;
    };
    // Starts with the two tabs that are not showing and ends on tab 0, so each tap really changes
    // the tab.
    const TabCase cases[] = {{1, {false, true, false}}, {2, {false, false, true}}, {0, {true, false, false}}};
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.tab);
        // The tab of a frame behind peeks out above the front frame.
        engine::Node* frame = panel->getFrame(c.tab);
        // The tab tags have to follow each other in frame order: friends 0, requests 1, approval
        // 2.
        MenuButton* tab = static_cast<MenuButton*>(frame->getChildByTag(FriendLayer::TAG_TAB_FRIEND + c.tab));
        ASSERT_NE(tab, nullptr);
        tapOn(tab);
        // Exactly one frame is in front, with order 1; the other two share 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->getFrame(i)->getZOrder(), i == c.tab ? 1 : 0) << i;
        EXPECT_EQ(listsOn(), c.on);
        // Checks the row buttons as well as the views: a hidden list with unlocked buttons could
        // still take a tap. Each list needs a row for this, hence one friend of each kind.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(buttonsUnlocked(panel->getList(i)), i == c.tab) << i;
    }
    // The loop ended on tab 0, so another tab is chosen before closing; otherwise the reopening
    // below would prove nothing.
    tapOn(panel->getFrame(2)->getChildByTag(FriendLayer::TAG_TAB_APPROVAL));
    renderScene("friend_panel_received.png");

    // Closing and opening again starts on the friends tab.
    closeWithButton();
    openPanel();
    EXPECT_EQ(panel->getFrame(0)->getZOrder(), 1);
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
}

TEST_F(FriendLayerTest, ARowButtonOfTheShownListReachesTheService) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}});
    openPanel();
    log.clear();
    FriendListBase* friends = panel->getList(0);
    MenuButton* visit = firstRowButton(friends, FriendListBase::TAG_VISIT);
    ASSERT_NE(visit, nullptr);
    tapOn(visit);
    // 501 is the member of the top row and 3 the friend status.
    EXPECT_EQ(log, (CallLog{"visit:501:3"}));

    // The same place on another tab reaches that tab's row.
    tapOn(panel->getFrame(1)->getChildByTag(FriendLayer::TAG_TAB_REQUEST));
    log.clear();
    // The button belongs to the list that is now off; only its place on the screen is used. The
    // tap must reach row 502 of the requests tab, with status 1, and not the friend behind it.
    tapOn(visit);
    EXPECT_EQ(log, (CallLog{"visit:502:1"}));
}

TEST_F(FriendLayerTest, TheCodeIsCopiedAndOnlyASuccessIsTold) {
    helpAlreadyShown();
    setUpFriends({});
    openPanel();
    MenuButton* copy = panelButton(FriendLayer::TAG_COPY_CODE);
    ASSERT_NE(copy, nullptr);
    const std::pair<const char*, CallLog> cases[] = {{"true", {message(13)}}, {"false", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Reset first, so that each pass sees its single copy call, then the answer for this pass
        // is set.
        testsupport::HostRecord::reset();
        testsupport::HostRecord::answer("NativeCodeLauncher.copyClipBoard", c.first);
        log.clear();
        tapOn(copy);
        // The host is asked in both passes; its answer decides only whether message 13 follows.
        EXPECT_EQ(hostCalls("NativeCodeLauncher.copyClipBoard"), (std::vector<std::string>{"AB12CD34"}));
        EXPECT_EQ(log, c.second);
        EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
    }
}

TEST_F(FriendLayerTest, TheFriendCountOpensTheHolderPurchaseAndFollowsTheFriends) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}, {2, 502, kFriend}, {3, 503, kSent}}, 12);
    openPanel();
    MenuButton* count = panelButton(FriendLayer::TAG_FRIEND_COUNT);
    ASSERT_NE(count, nullptr);
    engine::LabelAtlas* label = nullptr;
    // Each pass overwrites the label, so the count label has to be the last child of the button.
    for (engine::Ref* child : *count->getChildren()) label = dynamic_cast<engine::LabelAtlas*>(child);
    ASSERT_NE(label, nullptr);
    // Shows 2 of 12: the sent request is not counted as a friend.
    EXPECT_EQ(label->getString(), PNAtlas::createAtlasIntSlashIntToString(PNAtlas::PNATLAS_TYPE_FRIEND_COUNT, 2, 12));
    player()->removeFriend(2);
    // The label changes with the player's list at once, without a reload of the panel.
    EXPECT_EQ(label->getString(), PNAtlas::createAtlasIntSlashIntToString(PNAtlas::PNATLAS_TYPE_FRIEND_COUNT, 1, 12));

    log.clear();
    tapOn(count);
    EXPECT_EQ(log, (CallLog{"holderPurchase"}));
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false})) << "the panel itself does not change";
}

TEST_F(FriendLayerTest, AnOwnerWithoutThePurchaseSideGetsNothingFromTheCount) {
    helpAlreadyShown();
    setUpFriends({});
    PlainOwner plain;
    FriendLayer* other = FriendLayer::create(&plain);
    // The fixture's panel is replaced and `panel` points to the new one, so that the helpers work
    // on it.
    panel->removeFromParentAndCleanup(true);
    panel = other;
    stage->addChild(panel);
    openPanel();
    MenuButton* count = panelButton(FriendLayer::TAG_FRIEND_COUNT);
    ASSERT_NE(count, nullptr);
    tapOn(count);
    // This owner implements only the panel's callbacks and logs none of them, so any entry would
    // come from a purchase call that found another receiver.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(panel->isFullyOpened());
}

TEST_F(FriendLayerTest, APanelTornDownWhileOpenLetsGoOfItsCountLabel) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}});
    openPanel();
    MenuButton* count = panelButton(FriendLayer::TAG_FRIEND_COUNT);
    ASSERT_NE(count, nullptr);
    auto* label = static_cast<engine::LabelAtlas*>(count->getChildren()->objectAtIndex(0));
    // Keeps the label alive after its panel is gone, so that its count and text can still be read.
    label->retain();
    panel->removeFromParentAndCleanup(true);
    panel = nullptr;
    // A frame passes so that references waiting for release are dropped before the count is read.
    frame();
    EXPECT_EQ(label->getReferenceCount(), 1u) << "only this test holds it";
    const std::string shown = label->getString();
    player()->removeFriend(1);
    // The text must not change when a friend goes, which shows that the player's list no longer
    // reaches the label.
    EXPECT_EQ(label->getString(), shown) << "no longer kept current";
    label->release();
}

TEST_F(FriendLayerTest, TheSearchChooserTurnsTheListsOffAndTheBackKeyClosesItFirst) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}});
    openPanel();
    tapOn(panel->getSearchButton());
    SelectSearchLayer* chooser = panel->getSelectSearchLayer();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(listsOn(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(panel->getCloseButton()->canTouch());
    // The chooser has a button lock of its own: its close button works while the panel's is
    // locked.
    EXPECT_TRUE(chooser->getCloseButton()->canTouch());
    renderScene("friend_panel_search.png");

    // A reload meanwhile keeps every list off.
    setUpFriends({{1, 501, kFriend}, {4, 504, kFriend}});
    // Reloading rebuilds the friends list, which would normally be on. While the chooser is up it
    // has to stay off until closing restores it.
    panel->reloadFriendList();
    EXPECT_EQ(listsOn(), (std::vector<bool>{false, false, false}));

    log.clear();
    panel->keyBackClickedForLayer();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(log.empty()) << "the panel stays open";
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(panel->getCloseButton()->canTouch());

    // The chooser's own close button does the same.
    tapOn(panel->getSearchButton());
    tapOn(chooser->getCloseButton());
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
}

TEST_F(FriendLayerTest, ReloadsKeepTheOffsetOfAnUnchangedListAndShowTheEmptyPicture) {
    helpAlreadyShown();
    // Kept in a variable so that the second setup can change one value and leave the number of
    // rows alone.
    std::vector<FriendEntry> many = entries(8, kFriend, 100);
    setUpFriends(many);
    panel->reloadFriendList();  // closed: nothing happens
    // No list exists before the first opening, so a reload has nothing to fill.
    EXPECT_EQ(panel->getList(0), nullptr);

    openPanel();
    engine::ScrollView* view = panel->getScrollView(0);
    engine::Node* empty = panel->getFrame(0)->getChildByTag(FriendLayer::TAG_EMPTY_LIST);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible());
    // The offset places the bottom of the content, so the top shows at view height minus content
    // height. With a view of 500 and content of 800 that is -300, and adding 150 scrolls down by
    // 150.
    const float top = view->getViewSize().height - view->getContentSize().height;
    EXPECT_EQ(view->getContentOffset().y, top) << "the top of the list shows";

    // Same number of rows: the scroll position stays.
    view->setContentOffset(engine::Vec2(0.f, top + 150.f));
    // The data differs but the count is still 8, so the list is rebuilt and the offset has to
    // survive it.
    many[0].hungryPercent = 95;
    setUpFriends(many);
    panel->reloadFriendList();
    EXPECT_EQ(view->getContentOffset().y, top + 150.f);

    // Fewer rows: back to the top, animated.
    setUpFriends(entries(3, kFriend, 100));
    panel->reloadFriendList();
    // The way back to the top is animated, so the offset is read after it has ended.
    frame(20);
    EXPECT_EQ(view->getContentOffset().y, view->getViewSize().height - view->getContentSize().height);
    // The view has to take over the height of the shorter list, or it would scroll past the last
    // row.
    EXPECT_EQ(view->getContentSize().height, panel->getList(0)->getListContentSize().height);

    // No rows: the empty-list picture; the active tab stays on.
    setUpFriends({});
    panel->reloadFriendList();
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));

    // A reload of a hidden tab's list leaves it off.
    setUpFriends({{7, 507, kSent}});
    panel->reloadFriendRequestList();
    // The one sent request hides the empty picture of frame 1 although its tab is behind.
    EXPECT_FALSE(panel->getFrame(1)->getChildByTag(FriendLayer::TAG_EMPTY_LIST)->isVisible());
    EXPECT_EQ(listsOn(), (std::vector<bool>{true, false, false}));
    panel->reloadFriendApprovalList();
    // Nobody has asked this player, so the third list shows its empty picture.
    EXPECT_TRUE(panel->getFrame(2)->getChildByTag(FriendLayer::TAG_EMPTY_LIST)->isVisible());
}

TEST_F(FriendLayerTest, RowsOutsideTheBandAreHiddenWhileScrolling) {
    helpAlreadyShown();
    setUpFriends(entries(10, kFriend, 100));
    openPanel();
    engine::ScrollView* view = panel->getScrollView(0);
    FriendListBase* list = panel->getList(0);
    const float top = view->getViewSize().height - view->getContentSize().height;
    // The first position is the top of the list; the others move different rows across the edges
    // of the band.
    for (float shift : {0.f, 230.f, 510.f}) {
        SCOPED_TRACE(shift);
        view->setContentOffset(engine::Vec2(0.f, top + shift));
        int shown = 0;
        for (engine::Ref* object : *list->getChildren()) {
            auto* row = static_cast<engine::Node*>(object);
            const float centre = centreOf(row).y;
            const float half = row->getContentSize().height / 2;
            // A row counts as inside when any part of it touches the band, edges included. With a
            // band from 100 to 500, a row 100 high centred at 540 reaches down to 490 and is
            // shown; at 560 it ends at 510 and is hidden.
            const bool overlaps = centre - half <= panel->getBandTop() && centre + half >= panel->getBandBottom();
            EXPECT_EQ(row->isVisible(), overlaps) << "row at " << centre;
            shown += row->isVisible();
        }
        // Both limits are needed: with all rows shown or all hidden, the comparison above would
        // say little about the culling.
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, 10);
    }
}

TEST_F(FriendLayerTest, TheBackKeyClosesTheOpenPanelAndTheContentGoes) {
    helpAlreadyShown();
    setUpFriends({{1, 501, kFriend}});
    openPanel();
    // The sheet has to be loaded now, or finding it gone after closing would prove nothing.
    EXPECT_NE(engine::TextureCache::getInstance()->textureForKey("sheet_friend.png"), nullptr);
    testsupport::HostRecord::reset();
    log.clear();
    panel->keyBackClickedForLayer();
    // "willClose" comes when the slide out begins, "closed" when it has ended. In between the
    // panel is locked and no longer counts as open.
    EXPECT_EQ(log, (CallLog{"willClose"}));
    EXPECT_FALSE(panel->isFullyOpened());
    EXPECT_FALSE(panel->getCloseButton()->canTouch());
    EXPECT_EQ(hostCalls("NativeCodeAD.displayADynamic"), (std::vector<std::string>{"false"}));
    EXPECT_EQ(hostCalls("NativeCodeAD.nonDisplayDovucon").size(), 1u);
    frame(5);
    panel->keyBackClickedForLayer();
    EXPECT_EQ(log, (CallLog{"willClose"})) << "no second close while sliding out";
    frame(20);
    EXPECT_EQ(log, (CallLog{"willClose", "closed"}));
    EXPECT_FALSE(panel->isVisible());
    // Closing removes the whole content, so list, view and button pointers taken while it was open
    // must not be used afterwards.
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(panel->getMenuButtonList()->count(), 0u);
    EXPECT_EQ(panel->getList(0), nullptr);
    // Frames and texture both have to go: a cached frame would keep its texture in memory.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("bg_shop_mini.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("sheet_friend.png"), nullptr);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.releaseMemory").size(), 1u);

    // The friend count label is no longer kept current.
    player()->removeFriend(1);
    // On a closed panel the back key does nothing, so the log stays at one close.
    panel->keyBackClickedForLayer();
    EXPECT_EQ(log, (CallLog{"willClose", "closed"}));
}

}  // namespace
}  // namespace friendstest
