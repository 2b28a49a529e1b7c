// The help browser: categories, topics and pages, reached by taps on the
// drawn menu items through the dispatcher, and its texts.

#include <functional>

#include "SettingsFixture.h"
#include "engine/Array.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Menu.h"
#include "engine/draw/MenuItem.h"
#include "engine/input/ScrollView.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "side/DetailNode.h"
#include "side/HelpTexts.h"
#include "side/ListNode.h"
#include "side/SecondMenuNode.h"
#include "side/SettingHelpLayer.h"
#include "side/SettingHelpLayerDelegate.h"
#include "side/TopMenuNode.h"

namespace settings_test {
namespace {

// Writes the browser's close callback into the shared log, so a test can compare the whole log and
// see that the callback came, when it came, and that it came once.
class HelpOwner : public SettingHelpLayerDelegate {
public:
    explicit HelpOwner(CallLog& log) : _log(log) {}
    void delegate_closedSettingHelpLayer() override { _log.push_back("closedHelp"); }

private:
    // A reference, so the entries land in the log the tests read; a copy would leave that log
    // empty.
    CallLog& _log;
};

class HelpBrowserTest : public SettingsTest {
protected:
    // Leaves a created but closed browser in the scene; each test opens it itself, after choosing
    // a language where that matters.
    void SetUp() override {
        SettingsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before the scene and the frame cache are used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Must come before any open(): the menu items are drawn from this sheet's frames, and
        // without them the category menu stays empty.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_setting_help.plist"));
        help = SettingHelpLayer::create(&owner);
        ASSERT_NE(help, nullptr);
        scene->addChild(help);
    }

    // Longer than two moves of 0.14 s.
    void settle() { stepFrames(24); }

    // Returns only after the slide has ended, because the menus ignore taps while it runs.
    void openHelp() {
        help->open();
        settle();
    }

    // Gives nullptr for a null menu, an unknown tag, or a child that is not a MenuItem.
    static engine::MenuItem* itemOf(engine::Menu* menu, int tag) {
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    // Header buttons are menus holding their button as first child. The child count is tested
    // first, so an empty menu gives nullptr instead of an out-of-range access.
    static engine::Node* buttonOf(engine::Menu* menu) {
        return menu && menu->getChildrenCount() > 0 ? static_cast<engine::Node*>(menu->getChildren()->objectAtIndex(0))
                                                    : nullptr;
    }

    // Works only while the categories are showing, at depth 0; the tag is looked up in the top
    // menu, not in the topic lists.
    void tapCategory(int tag) {
        tapOn(itemOf(help->getTopMenuNode()->getMenu(), tag));
        settle();
    }
    // Needs a chosen category. The assertion leaves only this helper, not the calling test, so
    // tests that depend on the page assert depth 2 afterwards.
    void tapTopic(int tag) {
        ListNode* list = help->getSecondMenuNode()->getCurrentList();
        ASSERT_NE(list, nullptr);
        tapOn(itemOf(list->getMenu(), tag));
        settle();
    }
    void tapBack() {
        tapOn(buttonOf(help->getBackButton()));
        settle();
    }

    // Asks for exactly one child: a title left over from the previous level makes this false even
    // when the right frame is there as well.
    bool titleShows(const std::string& frameName) {
        engine::Array* children = help->getTitleBoard()->getChildren();
        return children->count() == 1 && showsFrame(static_cast<engine::Node*>(children->objectAtIndex(0)), frameName);
    }
    // The value -1 stands for no title or several; it equals neither expected scale, 1 or 0.9, so
    // such a case fails the comparison.
    float titleScale() {
        engine::Array* children = help->getTitleBoard()->getChildren();
        return children->count() == 1 ? static_cast<engine::Node*>(children->objectAtIndex(0))->getScale() : -1.f;
    }
    // A page without a label and a label with empty text both give an empty string; tests that
    // must tell them apart check getMessageLabel() for null.
    std::string pageText() {
        engine::LabelTTF* label = help->getDetailNode()->getMessageLabel();
        return label ? label->getString() : std::string();
    }

    HelpOwner owner{log};
    // Not deleted here; the scene takes it as a child in SetUp.
    SettingHelpLayer* help = nullptr;
};

// The contents are built by open(), not by create(), so before it the getters for them return
// null.
TEST_F(HelpBrowserTest, EmptyAndHiddenUntilOpened) {
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->getChildrenCount(), 0u);
    EXPECT_EQ(help->getHeader(), nullptr);
}

// Follows the depth 0, 1, 2, 1, 0 and checks at each stop which level is visible, which title is
// drawn and whether the header buttons answer.
TEST_F(HelpBrowserTest, GoesDownToAPageAndBackUpLevelByLevel) {
    // Fixes the language to English for the whole test; the love page is then entry 18, while in
    // Japanese it would be entry 12.
    SettingsTestApp app(false);
    help->open();
    // The header and the categories slide in; nothing answers meanwhile.
    EXPECT_FALSE(help->getCloseButton()->isEnabled());
    EXPECT_FALSE(help->getTopMenuNode()->getMenu()->isEnabled());
    settle();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The y axis points up, so the header rests 116 below the window's top edge: in a window 960
    // high that is y 844.
    EXPECT_EQ(help->getHeader()->getPosition(), engine::Vec2(0, window.height - 116));
    EXPECT_EQ(help->getTopMenuNode()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(help->getCloseButton()->isEnabled());
    EXPECT_FALSE(help->getBackButton()->isVisible());
    EXPECT_TRUE(titleShows("txt_ttl_help_help.png"));
    savePicture("help_categories");

    tapCategory(TopMenuNode::MENU_TAG_HINT);
    EXPECT_EQ(help->getDepth(), 1);
    EXPECT_FALSE(help->getTopMenuNode()->isVisible());
    EXPECT_TRUE(help->getSecondMenuNode()->isVisible());
    EXPECT_EQ(help->getSecondMenuNode()->getPosition(), engine::Vec2(0, 0));
    // The second level keeps one list per category. Choosing a category makes one of them current
    // and visible and must leave the others hidden.
    EXPECT_EQ(help->getSecondMenuNode()->getCurrentList(), help->getSecondMenuNode()->getHintList());
    EXPECT_TRUE(help->getSecondMenuNode()->getHintList()->isVisible());
    EXPECT_FALSE(help->getSecondMenuNode()->getGameList()->isVisible());
    EXPECT_TRUE(help->getBackButton()->isVisible());
    EXPECT_TRUE(help->getBackButton()->isEnabled());
    EXPECT_TRUE(titleShows("txt_ttl_help_hint.png"));
    savePicture("help_hint_topics");

    // Tag 0 of the hint list is the love topic.
    tapTopic(0);
    EXPECT_EQ(help->getDepth(), 2);
    EXPECT_FALSE(help->getSecondMenuNode()->isVisible());
    EXPECT_TRUE(help->getDetailNode()->isVisible());
    EXPECT_EQ(pageText(), HelpTexts::entry(18));
    EXPECT_TRUE(titleShows("txt_ttl_help_love.png"));
    savePicture("help_page_love_en");

    tapBack();
    EXPECT_EQ(help->getDepth(), 1);
    EXPECT_FALSE(help->getDetailNode()->isVisible());
    EXPECT_EQ(help->getDetailNode()->getMessageLabel(), nullptr) << "the page is emptied";
    EXPECT_TRUE(help->getSecondMenuNode()->isVisible());
    // Being visible is not enough: the list's menu must answer again, or no other topic could be
    // chosen after coming back.
    EXPECT_TRUE(help->getSecondMenuNode()->getHintList()->getMenu()->isEnabled());

    tapBack();
    EXPECT_EQ(help->getDepth(), 0);
    EXPECT_TRUE(help->getTopMenuNode()->isVisible());
    EXPECT_FALSE(help->getSecondMenuNode()->isVisible());
    EXPECT_FALSE(help->getBackButton()->isVisible());
    EXPECT_TRUE(help->getTopMenuNode()->getMenu()->isEnabled());
    EXPECT_TRUE(titleShows("txt_ttl_help_help.png"));

    tapOn(buttonOf(help->getCloseButton()));
    // The owner is told at the end of the closing slide, not at the tap, so the log is still empty
    // here and filled after settle().
    EXPECT_TRUE(log.empty());
    settle();
    EXPECT_FALSE(help->isVisible());
    // Closing destroys what open() built, which brings the browser back to its state before the
    // first opening.
    EXPECT_EQ(help->getChildrenCount(), 0u);
    EXPECT_EQ(log, CallLog({"closedHelp"}));
}

TEST_F(HelpBrowserTest, TapsDuringAMoveAreIgnored) {
    help->open();
    // Two frames are far fewer than the slide takes, so the tap below meets a menu that is still
    // disabled.
    stepFrames(2);
    tapOn(itemOf(help->getTopMenuNode()->getMenu(), TopMenuNode::MENU_TAG_GAME));
    settle();
    // The early tap is dropped, not kept for later: even after the slide the depth is 0.
    EXPECT_EQ(help->getDepth(), 0);

    tapCategory(TopMenuNode::MENU_TAG_GAME);
    ASSERT_EQ(help->getDepth(), 1);
    // Tapped directly and not through tapTopic(), which would wait until the move is over.
    tapOn(itemOf(help->getSecondMenuNode()->getCurrentList()->getMenu(), 1));
    stepFrames(2);
    // Mid-move: the page's level and the header are locked.
    tapOn(buttonOf(help->getBackButton()));
    settle();
    // The topic tap counted and the back tap did not; had the back tap been taken, the depth would
    // be 1.
    EXPECT_EQ(help->getDepth(), 2);
}

TEST_F(HelpBrowserTest, CloseFromThePageClosesTheWholeBrowser) {
    openHelp();
    tapCategory(TopMenuNode::MENU_TAG_OTHER);
    tapTopic(1);
    ASSERT_EQ(help->getDepth(), 2);
    // Called at depth 2: close() ends the whole browser from any level, unlike the back button,
    // which goes up by one.
    help->close();
    help->close();  // a second call while closing changes nothing
    settle();
    EXPECT_FALSE(help->isVisible());
    // A single entry proves that the repeated close() caused no second callback.
    EXPECT_EQ(log, CallLog({"closedHelp"}));

    // Opened again, it starts from the categories.
    openHelp();
    EXPECT_EQ(help->getDepth(), 0);
    EXPECT_TRUE(help->getTopMenuNode()->isVisible());
}

// Tag 0 of the game list has a picture in place of a text, which is why it is absent from
// topicCases() and tested here.
TEST_F(HelpBrowserTest, TheFirstGameTopicShowsTheMenuPicture) {
    openHelp();
    tapCategory(TopMenuNode::MENU_TAG_GAME);
    tapTopic(0);
    DetailNode* page = help->getDetailNode();
    EXPECT_TRUE(page->getPictureBoard()->isVisible());
    EXPECT_FALSE(page->getSmallBoard()->isVisible());
    EXPECT_FALSE(page->getLargeBoard()->isVisible());
    EXPECT_FALSE(page->getScrollBoard()->isVisible());
    EXPECT_EQ(page->getMessageLabel(), nullptr);
    EXPECT_TRUE(titleShows("txt_ttl_help_menu.png"));
    savePicture("help_page_menu_picture");
}

TEST_F(HelpBrowserTest, OtherTopicsAreListedWithTheScreenshotBeforeTheAquarium) {
    openHelp();
    tapCategory(TopMenuNode::MENU_TAG_OTHER);
    engine::Array* items = help->getSecondMenuNode()->getOtherList()->getMenu()->getChildren();
    std::vector<int> tags;
    for (engine::Ref* item : *items) tags.push_back(static_cast<engine::Node*>(item)->getTag());
    // A tag names a topic and not its row: tag 5, the enjoy topic, stands fourth, above tags 3 and
    // 4. Code that took the row as the tag would open the wrong page.
    EXPECT_EQ(tags, std::vector<int>({0, 1, 2, 5, 3, 4}));
    // Stacked top to bottom in that order.
    for (unsigned i = 1; i < items->count(); ++i) {
        // Compares each item with the one before it, hence the start at 1; y grows upwards, so the
        // earlier item must have the greater y.
        EXPECT_GT(static_cast<engine::Node*>(items->objectAtIndex(i - 1))->getPositionY(),
                  static_cast<engine::Node*>(items->objectAtIndex(i))->getPositionY());
    }
}

// Every topic of every list: its text in both languages and its title.
struct TopicCase {
    const char* name;
    // The tag of the category in the top menu: 0 game, 1 hint, 2 like, 3 other, matching the
    // prefixes of the case names.
    int category;
    int tag;
    const char* title;
    // A function, because some topics choose between two numbered entries while others use a
    // HelpTexts note that takes the language flag itself.
    std::function<std::string(bool japanese)> text;
};

// The returned function copies both indexes, so it stays valid after this call. For example
// entries(0, 6) reads entry 0 in Japanese and entry 6 in English.
std::function<std::string(bool)> entries(int japanese, int english) {
    return [=](bool ja) { return HelpTexts::entry(ja ? japanese : english); };
}

// The step from the Japanese to the English index differs by category: 6 for game, hint and other
// (12 to 18), but 4 for like (24 to 28). It therefore can't be computed with one offset, and each
// row names both.
std::vector<TopicCase> topicCases() {
    return {
        {"game_fish", 0, 1, "txt_ttl_help_fish.png", entries(0, 6)},
        {"game_interior", 0, 2, "txt_ttl_help_interior.png", entries(1, 7)},
        {"game_clean", 0, 3, "txt_ttl_help_clean.png", entries(2, 8)},
        {"game_friend", 0, 4, "txt_ttl_help_friend.png", entries(3, 9)},
        {"game_star", 0, 5, "txt_ttl_help_star.png", entries(4, 10)},
        {"hint_love", 1, 0, "txt_ttl_help_love.png", entries(12, 18)},
        {"hint_rare", 1, 1, "txt_ttl_help_rare.png", entries(13, 19)},
        {"hint_gage", 1, 2, "txt_ttl_help_gage.png", entries(14, 20)},
        {"hint_loginbonus", 1, 3, "txt_ttl_help_loginbonus.png", entries(15, 21)},
        {"hint_news", 1, 4, "txt_ttl_help_news.png", entries(16, 22)},
        {"hint_challenge", 1, 5, "txt_ttl_help_challenge.png", HelpTexts::challengeNote},
        {"like_like", 2, 0, "txt_ttl_help_like.png", entries(24, 28)},
        {"like_gold", 2, 1, "txt_ttl_help_gold.png", entries(25, 29)},
        {"like_likepage", 2, 2, "txt_ttl_help_likepage.png", entries(26, 30)},
        {"like_goldfish", 2, 3, "txt_ttl_help_goldfish.png", entries(27, 31)},
        {"like_dairy", 2, 4, "txt_ttl_help_dairy.png", HelpTexts::dailyMissionNote},
        {"other_logout", 3, 0, "txt_ttl_help_logout.png", entries(32, 38)},
        {"other_convert", 3, 1, "txt_ttl_help_convert.png", entries(33, 39)},
        {"other_carge", 3, 2, "txt_ttl_help_carge.png", entries(34, 40)},
        {"other_addtank", 3, 3, "txt_ttl_help_addtank.png", entries(35, 41)},
        {"other_move", 3, 4, "txt_ttl_help_move.png", HelpTexts::moveItemsNote},
        {"other_enjoy", 3, 5, "txt_ttl_help_enjoy.png", entries(37, 43)},
    };
}

TEST_F(HelpBrowserTest, EveryTopicShowsItsTextAndTitleInBothLanguages) {
    for (bool japanese : {true, false}) {
        // Lives for one pass of the outer loop, so the language is set before each opening in that
        // pass.
        SettingsTestApp app(japanese);
        for (const TopicCase& c : topicCases()) {
            SCOPED_TRACE(std::string(c.name) + (japanese ? " ja" : " en"));
            openHelp();
            tapCategory(c.category);
            tapTopic(c.tag);
            // Stops the test when a topic was not reached; the checks below would otherwise read
            // some other level.
            ASSERT_EQ(help->getDepth(), 2);
            const std::string expected = c.text(japanese);
            // Needed beside the comparison below: with an empty expected text, a page without a
            // label would also compare equal.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(pageText(), expected);
            EXPECT_TRUE(titleShows(c.title));
            // One title is drawn smaller: like_dairy in Japanese at 0.9. The other titles, and
            // this one in English, keep scale 1.
            EXPECT_FLOAT_EQ(titleScale(), japanese && std::string(c.name) == "like_dairy" ? 0.9f : 1.f);
            // Each case must end closed, so that the next openHelp() starts from the categories
            // again.
            help->close();
            settle();
        }
    }
}

TEST_F(HelpBrowserTest, TextsSitOnTheBoardTheyFitAndLongOnesScrollFromTheirTop) {
    openHelp();
    tapCategory(TopMenuNode::MENU_TAG_GAME);
    // Opens some page with a text, so that the boards exist; its text is then replaced through
    // setMessage().
    tapTopic(1);
    DetailNode* page = help->getDetailNode();

    struct Case {
        const char* name;
        int lines;
        engine::Sprite* board;
    };
    // One line fits the small board, 8 lines need the large one and 40 must scroll. The long case
    // has to stay last, because the checks after the loop measure the label it leaves.
    for (const Case& c : {Case{"short", 1, page->getSmallBoard()}, Case{"middle", 8, page->getLargeBoard()},
                          Case{"long", 40, page->getScrollBoard()}}) {
        SCOPED_TRACE(c.name);
        std::string text = "line 1";
        // Starts at 2 as the first line is already there: one line skips the loop, 8 lines add
        // seven line feeds.
        for (int i = 2; i <= c.lines; ++i) text += "\nline " + std::to_string(i);
        page->setMessage(text);
        for (engine::Sprite* board :
             {page->getSmallBoard(), page->getLargeBoard(), page->getScrollBoard(), page->getPictureBoard()}) {
            // Comparing both truth values checks two things at once: the expected board is shown
            // and the other three are hidden.
            EXPECT_EQ(board->isVisible(), board == c.board);
        }
        engine::LabelTTF* label = page->getMessageLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text);
        // The label must neither wrap these short lines nor join them, so its line count equals
        // the number written.
        EXPECT_EQ(label->getLines().size(), static_cast<std::size_t>(c.lines));
    }

    // The long text: the view shows the label's top edge at its own top.
    engine::ScrollView* view = page->getScrollView();
    engine::LabelTTF* label = page->getMessageLabel();
    const engine::Rect window = view->getViewRect();
    // The label's own origin is at its bottom, so its top edge is at y equal to its height;
    // converted to world space it can be compared with the view's rectangle.
    const engine::Vec2 labelTop = label->convertToWorldSpace(engine::Vec2(0, label->getContentSize().height));
    EXPECT_NEAR(labelTop.y, window.getMaxY(), 0.5f);
    // Makes the check above meaningful: only a label taller than the view has a part that must be
    // scrolled to.
    EXPECT_GT(label->getContentSize().height, window.size.height);
    // Whether the scroll view takes touches is settled here by the board in use: on for the 40
    // lines, off for the single line further down.
    page->unlock();
    EXPECT_TRUE(view->isTouchEnabled());
    savePicture("help_page_scrolling");

    // The short board does not take the scroll view's touches.
    page->setMessage("one line");
    page->unlock();
    EXPECT_FALSE(view->isTouchEnabled());
    page->setMessage("");
    // An empty text selects the picture board and removes the label, the same state the first game
    // topic shows.
    EXPECT_TRUE(page->getPictureBoard()->isVisible());
    EXPECT_EQ(page->getMessageLabel(), nullptr) << "a new text replaces the old one";
}

TEST_F(HelpBrowserTest, ChoosingAnotherTopicShowsOnlyItsText) {
    SettingsTestApp app(true);
    openHelp();
    tapCategory(TopMenuNode::MENU_TAG_FAVORITE);
    tapTopic(0);
    EXPECT_EQ(pageText(), HelpTexts::entry(24));
    savePicture("help_page_like_ja");
    tapBack();
    tapTopic(4);
    EXPECT_EQ(pageText(), HelpTexts::dailyMissionNote(true));
    // Labels are counted over all places a text can hang. On the scrolling board the label sits in
    // the scroll view's container, not on the board itself.
    int labels = 0;
    for (engine::Node* holder :
         {static_cast<engine::Node*>(help->getDetailNode()->getSmallBoard()),
          static_cast<engine::Node*>(help->getDetailNode()->getLargeBoard()),
          help->getDetailNode()->getScrollView()->getContainer()}) {
        // The holders may have children of other types, so only those that really are labels are
        // counted.
        for (engine::Ref* child : *holder->getChildren()) labels += dynamic_cast<engine::LabelTTF*>(child) ? 1 : 0;
    }
    // A label left from the first topic would make this 2.
    EXPECT_EQ(labels, 1);
}

// The data file: 44 entries and three notes, each in its place and language.
TEST_F(HelpBrowserTest, TheHelpTextsFileHoldsEveryEntryInItsLanguage) {
    engine::PlistValue texts;
    ASSERT_TRUE(engine::readPropertyListFile(HelpTexts::kFileName, &texts));
    ASSERT_NE(texts.find("entries"), nullptr);
    ASSERT_EQ(texts.find("entries")->asArray().size(), static_cast<std::size_t>(HelpTexts::kEntryCount));
    // Japanese entries lie in four blocks, 0 to 5, 12 to 17, 24 to 27 and 32 to 37; the rest are
    // English. Entry 27 gives true, entry 28 false.
    const auto isJapaneseEntry = [](int i) {
        return (i <= 5) || (i >= 12 && i <= 17) || (i >= 24 && i <= 27) || (i >= 32 && i <= 37);
    };
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above, so one such byte is enough.
    // The loop variable must be unsigned: as a signed char those bytes would be negative and never
    // pass the comparison.
    const auto hasNonAscii = [](const std::string& text) {
        for (unsigned char c : text) {
            if (c >= 0x80) return true;
        }
        return false;
    };
    for (int i = 0; i < HelpTexts::kEntryCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::string text = HelpTexts::entry(i);
        // These four places are kept but hold no text. They are skipped because an empty text has
        // no non-ASCII byte, so 5 and 17 would fail the language check.
        if (i == 5 || i == 11 || i == 17 || i == 23) {
            EXPECT_TRUE(text.empty());
            continue;
        }
        EXPECT_FALSE(text.empty());
        // Works in both directions: an English text in a Japanese place fails, and so does the
        // reverse.
        EXPECT_EQ(hasNonAscii(text), isJapaneseEntry(i));
        EXPECT_EQ(text.find('|'), std::string::npos) << "help texts break lines with line feeds";
    }
    // The entry at 36 repeats 32 and the one at 42 repeats 38, the logout texts; the move topic
    // takes its text from moveItemsNote instead.
    EXPECT_EQ(HelpTexts::entry(36), HelpTexts::entry(32));
    EXPECT_EQ(HelpTexts::entry(42), HelpTexts::entry(38));
    // An index outside 0 to kEntryCount - 1 gives an empty string on either side, and kEntryCount
    // itself is the first one too high.
    EXPECT_EQ(HelpTexts::entry(-1), "");
    EXPECT_EQ(HelpTexts::entry(HelpTexts::kEntryCount), "");
    for (const auto& note : {HelpTexts::challengeNote, HelpTexts::dailyMissionNote, HelpTexts::moveItemsNote}) {
        EXPECT_TRUE(hasNonAscii(note(true)));
        EXPECT_FALSE(note(false).empty());
        EXPECT_FALSE(hasNonAscii(note(false)));
    }
}

TEST_F(HelpBrowserTest, WithoutItsArtTheBrowserStillOpensAndCloses) {
    // The frames go after SetUp loaded them and before open(), which is when the menu items are
    // made.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet_setting_help.plist");
    openHelp();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->getTopMenuNode()->getMenu()->getChildrenCount(), 0u) << "no button picture, no item";
    help->close();
    settle();
    // The owner still gets its callback, so a screen waiting for the browser to close is not left
    // locked.
    EXPECT_EQ(log, CallLog({"closedHelp"}));
}

}  // namespace
}  // namespace settings_test
