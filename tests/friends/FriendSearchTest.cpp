// The friend search on the real engine: the chooser over the panel, the
// code search's checks, the random search, the answers of "friend_search"
// from the local HTTPS server turned into rows, their buttons, failures and
// the offline case.
#include "SearchFixture.h"
#include "bridge/NativeCodeAD.h"
#include "engine/String.h"
#include "model/OtherPlayerInfo.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace friendstest {
namespace {

// Plays the friend search as a player would: a tap opens a layer from the chooser, a second tap
// may send, and the local server's answer comes back as rows. The checks look at both ends of that
// path, the fields of the request that arrived and the rows, buttons and pictures the layer then
// shows. An answer is set before the tap that asks for it. The log is shared by the whole fixture,
// so tests clear it, or note a count, just before the step they judge. Closing a search matters
// between steps, because the chooser's buttons are locked while one is open.
constexpr int kSent = OtherPlayerInfo::STATUS_REQUEST_SENT;

// The chooser, both search layers and the back key's order of closing.
TEST_F(FriendSearchTest, TheChooserOpensEachSearchAndTheBackKeyClosesTheInnermostFirst) {
    // The buttons stand side by side in the board's middle, the close button on its corner.
    engine::Node* board = chooser->getCodeButton()->getParent();
    // Button positions are relative to the board, so the middle comes from its width, not the
    // screen's. With a board 600 wide and both buttons 200 wide, the centres stand at 300 - 16 -
    // 100 = 184 and 300 + 16 + 100 = 416.
    const float middle = board->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(chooser->getCodeButton()->getPositionX(),
                    middle - 16 - chooser->getCodeButton()->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(chooser->getRandomButton()->getPositionX(),
                    middle + 16 + chooser->getRandomButton()->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(chooser->getCodeButton()->getPositionY(), 124);
    EXPECT_TRUE(shows(chooser->getCodeButton(), "btn_search_code.png"));
    EXPECT_TRUE(shows(chooser->getRandomButton(), "btn_search_random.png"));
    EXPECT_TRUE(buttonsUnlocked(chooser));
    EXPECT_FALSE(codeLayer->isVisible());
    EXPECT_FALSE(randomLayer->isVisible());
    renderScene("friend_search_chooser.png");

    tapOn(chooser->getCodeButton());
    EXPECT_TRUE(codeLayer->isVisible());
    EXPECT_TRUE(buttonsLocked(chooser));
    EXPECT_TRUE(buttonsUnlocked(codeLayer));
    EXPECT_TRUE(codeLayer->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(codeLayer->getEditBox()->isTouchEnabled());
    EXPECT_TRUE(httpsServer->requests().empty()) << "the code search waits for a code";
    renderScene("friend_search_code_empty.png");

    // The key goes to the panel, not to the layer, so the panel has to find the innermost open
    // layer itself. One press may close only that one: the chooser stays and gets its buttons
    // back.
    panel->keyBackClickedForLayer();
    EXPECT_FALSE(codeLayer->isVisible());
    EXPECT_TRUE(buttonsLocked(codeLayer));
    EXPECT_FALSE(codeLayer->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(codeLayer->getEditBox()->isTouchEnabled());
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(buttonsUnlocked(chooser));

    answerPage("friend_search", searchAnswer({{9001, "Nagi"}}));
    // Taken before the tap, so that the wait below ends on this search's end and not on one
    // already logged.
    const std::size_t endsBefore = endsLogged();
    tapOn(chooser->getRandomButton());
    EXPECT_TRUE(randomLayer->isVisible());
    EXPECT_TRUE(buttonsLocked(chooser));
    EXPECT_TRUE(randomLayer->getScrollView()->isTouchEnabled());
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return endsLogged() > endsBefore; }));
    EXPECT_EQ(lastPage(), "friend_search");
    // The random search is marked by the presence of this field, whose value is empty. That is why
    // presence and value are checked apart, and why the code's field must be absent.
    EXPECT_TRUE(hasField(httpsServer->requests().back(), "search_random"));
    EXPECT_EQ(httpsServer->requests().back().field("search_random"), "");
    EXPECT_FALSE(hasField(httpsServer->requests().back(), "search_code"));
    EXPECT_EQ(rowMembers(randomLayer), (std::vector<int>{9001}));

    panel->keyBackClickedForLayer();
    EXPECT_FALSE(randomLayer->isVisible());
    EXPECT_TRUE(chooser->isVisible());
    panel->keyBackClickedForLayer();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(panel->getScrollView(0)->isTouchEnabled()) << "the friends tab is back";
    EXPECT_TRUE(panel->isVisible());

    // The search layers' own close buttons, tapped where they are drawn.
    tapOn(panel->getSearchButton());
    tapOn(chooser->getCodeButton());
    tapOn(codeLayer->getCloseButton());
    EXPECT_FALSE(codeLayer->isVisible());
    EXPECT_TRUE(buttonsUnlocked(chooser));
}

TEST_F(FriendSearchTest, TheResultListsStandWhereThePanelsListsStand) {
    engine::ScrollView* friends = panel->getScrollView(0);
    // The lists hang under different parents, so their lower left corners can be compared only
    // after conversion to world coordinates.
    const engine::Vec2 corner = friends->convertToWorldSpace(engine::Vec2(0, 0));
    // The casts give the braced list one element type; two different pointer types would not
    // compile.
    for (BaseSearchLayer* layer : {static_cast<BaseSearchLayer*>(codeLayer), static_cast<BaseSearchLayer*>(randomLayer)}) {
        engine::ScrollView* view = layer->getScrollView();
        ASSERT_NE(view, nullptr);
        const engine::Vec2 at = view->convertToWorldSpace(engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(at.x, corner.x);
        EXPECT_FLOAT_EQ(at.y, corner.y);
        EXPECT_EQ(view->getViewSize().width, friends->getViewSize().width);
        EXPECT_EQ(view->getViewSize().height, friends->getViewSize().height);
        // The band is the strip of the screen that the list covers. With a corner at y 40 and a
        // view 400 high it reaches from 40 to 440.
        EXPECT_FLOAT_EQ(layer->getBandBottom(), corner.y);
        EXPECT_FLOAT_EQ(layer->getBandTop(), corner.y + friends->getViewSize().height);
        // The board hangs 18 units under the screen's top, the close button beside it.
        engine::Sprite* board = layer->getBoard();
        // The position is the board's centre, so half its height is added to get the top edge: 640
        // - 18 = 622.
        EXPECT_FLOAT_EQ(board->getPositionY() + board->getContentSize().height / 2, kHeight - 18);
        EXPECT_FLOAT_EQ(layer->getCloseButton()->getPositionX(),
                        board->getPositionX() + board->getContentSize().width / 2 + 66);
    }
    EXPECT_TRUE(shows(codeLayer->getSearchButton(), "btn_search_friend.png"));
    EXPECT_TRUE(shows(randomLayer->getSearchButton(), "btn_renew.png"));
}

// The box takes digits only, 8 at most; exactly 8 are sent, fewer explained.
TEST_F(FriendSearchTest, TheCodeSearchSendsOnlyAnEightDigitCode) {
    // Either shownMessage or sentCode is set, never both. A null sentCode is not read, since the
    // branch is chosen by shownMessage.
    struct Case {
        const char* name;
        const char* typed;
        const char* shownMessage;  // null: sent
        const char* sentCode;
    };
    // "12ab34" loses its letters and leaves the four digits 1234, so it is refused for its length
    // and not for its letters. "123456789" stops at 12345678, which is long enough to send. The
    // scene writes "message:" and the text, and adds a kind only when it isn't 0, so these entries
    // also fix the kind at 0.
    const Case cases[] = {
        {"empty", "", "message:Please enter the code.", nullptr},
        {"seven digits", "1234567", "message:The code is 8 characters.", nullptr},
        {"letters are not typed", "12ab34", "message:The code is 8 characters.", nullptr},
        {"eight digits", "20481632", nullptr, "20481632"},
        {"a ninth digit is cut", "123456789", nullptr, "12345678"},
    };
    // Set once for the whole table, since both cases that send can take the same empty answer.
    answerPage("friend_search", searchAnswer({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCodeSearchAndType(c.typed);
        // Cleared after the typing, so that the exact comparison below sees only what the search
        // button caused.
        log.clear();
        // Earlier cases leave their requests in the server's record, so a refused code is shown by
        // an unchanged count, not by an empty list.
        const std::size_t before = httpsServer->requests().size();
        if (c.shownMessage) {
            tapOn(codeLayer->getSearchButton());
            // There is no answer to wait for here; a few frames give the message, or a request
            // that should not go out, time to appear.
            frame(3);
            EXPECT_EQ(messages(), (std::vector<std::string>{c.shownMessage}));
            EXPECT_EQ(httpsServer->requests().size(), before);
        } else {
            tapAndDeliver(codeLayer->getSearchButton());
            EXPECT_TRUE(messages().empty());
            EXPECT_EQ(lastPage(), "friend_search");
            EXPECT_EQ(httpsServer->requests().back().field("search_code"), c.sentCode);
            EXPECT_FALSE(hasField(httpsServer->requests().back(), "search_random"));
            // 77 is the member id the fixture signs in with.
            EXPECT_EQ(httpsServer->requests().back().field("member_id"), "77");
        }
        // The next case opens the search from the chooser, whose buttons answer only once this
        // layer is closed.
        tapOn(codeLayer->getCloseButton());
    }
}

TEST_F(FriendSearchTest, ResultsBecomeRowsWithVisitAndRequestButtons) {
    // 501 is already a friend: its request button is shown switched off.
    searchByCode("12345678", searchAnswer({{9001, "Nagi", 300}, {501, "Kai"}, {9003, "Rin"}}));
    EXPECT_EQ(rowMembers(codeLayer), (std::vector<int>{9001, 501, 9003}));
    for (engine::Ref* object : *codeLayer->getResults()) {
        auto* row = static_cast<VisitRow*>(object);
        EXPECT_EQ(row->getId(), 0);
        ASSERT_NE(row->getOtherPlayerInfo(), nullptr);
        // Even 501, who is a friend, has no relation in its row's record. The switched-off button
        // checked below therefore comes from the player's own friends and not from the search
        // answer.
        EXPECT_EQ(row->getOtherPlayerInfo()->getStatus(), OtherPlayerInfo::STATUS_NONE);
        EXPECT_EQ(row->getOtherPlayerInfo()->getWaterBoxCount(), 1);
    }
    const OtherPlayerInfo* first = static_cast<VisitRow*>(codeLayer->getResults()->objectAtIndex(0))->getOtherPlayerInfo();
    EXPECT_EQ(first->getName()->getString(), "Nagi");
    EXPECT_EQ(first->getTotalExperience(), 300);
    EXPECT_EQ(first->getSignInTimestamp(), 1699990000);
    EXPECT_FALSE(codeLayer->getBoard()->getChildByTag(BaseSearchLayer::TAG_NO_RESULT)->isVisible());
    EXPECT_GT(codeLayer->getScrollView()->getContentSize().height, 0);

    MenuButton* request = rowButton(codeLayer, 9001, FriendListBase::TAG_REQUEST);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->canTouch());
    ASSERT_NE(rowButton(codeLayer, 501, FriendListBase::TAG_REQUEST_OFF), nullptr);
    // The two states of the request button carry different tags, so finding one and missing the
    // other tells which was drawn.
    EXPECT_EQ(rowButton(codeLayer, 501, FriendListBase::TAG_REQUEST), nullptr);
    ASSERT_NE(rowButton(codeLayer, 9003, FriendListBase::TAG_VISIT), nullptr);
    renderScene("friend_search_code_results.png");

    log.clear();
    tapOn(rowButton(codeLayer, 9003, FriendListBase::TAG_VISIT));
    // The scene logs the member id and then the status in the row's record. A row without a record
    // would give -1 in place of the 0.
    EXPECT_EQ(log, (CallLog{"visit:9003:0"}));

    // A request from a result: after the panel's reload the button is off
    // and the scroll position stays.
    answerPage("friend_request",
               "{\"exception\":0,\"friend_0\":{\"friend_id\":55,\"friend_member_id\":9001,\"status\":1,"
               "\"friend_member_name\":\"Nagi\",\"friend_member_total_experience\":300,"
               "\"friend_member_sign_in_stamp\":1699999000}}");
    // Read before the request and the reload, since the redrawn list must come back to this place.
    const engine::Vec2 offset = codeLayer->getScrollView()->getContentOffset();
    tapAndDeliver(request);
    EXPECT_EQ(lastPage(), "friend_request");
    EXPECT_EQ(httpsServer->requests().back().field("friend_request_member_id"), "9001");
    // The answer's friend record has reached the player: member 9001 is now known as a sent
    // request under friend id 55. This must come before the reload, which picks the button by the
    // player's relations.
    EXPECT_EQ(player()->convertFriendId(9001, kSent), 55);
    // The scene here only logs a finished request, so the test asks for the reload itself. The
    // rows are drawn anew, so buttons are looked up again and `request` is not used past this
    // line.
    panel->reloadSearchList();
    EXPECT_EQ(rowButton(codeLayer, 9001, FriendListBase::TAG_REQUEST), nullptr);
    MenuButton* off = rowButton(codeLayer, 9001, FriendListBase::TAG_REQUEST_OFF);
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->canTouch());
    EXPECT_EQ(codeLayer->getScrollView()->getContentOffset().y, offset.y);
    EXPECT_EQ(rowMembers(codeLayer), (std::vector<int>{9001, 501, 9003}));
}

// Reading stops at the first missing or incomplete "friend_search_%d".
TEST_F(FriendSearchTest, ParsingStopsAtTheFirstIncompleteResult) {
    struct Case {
        const char* name;
        std::string answer;
        std::vector<int> rows;
    };
    // Each broken object differs from a whole one in a single point. The text id even has the
    // right digits, so only its type can be the reason for refusing it.
    picojson::object nameless = foundObject({9003, "Rin"});
    nameless.erase("friend_search_member_name");
    picojson::object textId = foundObject({9001, "Nagi"});
    textId["friend_search_member_id"] = picojson::value("9001");
    // Takes the keys as given, which allows gaps and a missing first index. The zero "exception"
    // makes the answer a success, so that the results are read at all.
    auto with = [](std::vector<std::pair<std::string, picojson::value>> entries) {
        picojson::object answer;
        answer["exception"] = picojson::value(0.0);
        for (auto& entry : entries) answer[entry.first] = entry.second;
        return picojson::value(answer).serialize();
    };
    const picojson::value a(foundObject({9001, "Nagi"}));
    const picojson::value b(foundObject({9002, "Kai"}));
    // With indexes 0 and 2 the reader finds no 1 and stops, so 9002 is never reached and only 9001
    // remains. With a text id at index 0 it stops at once, and the whole object at index 1 is lost
    // too.
    const Case cases[] = {
        {"three whole results", searchAnswer({{9001, "Nagi"}, {9002, "Kai"}, {9003, "Rin"}}), {9001, 9002, 9003}},
        {"the third lacks its name", with({{"friend_search_0", a}, {"friend_search_1", b},
                                           {"friend_search_2", picojson::value(nameless)}}), {9001, 9002}},
        {"a gap after the first", with({{"friend_search_0", a}, {"friend_search_2", b}}), {9001}},
        {"no first result", with({{"friend_search_1", a}}), {}},
        {"a member id as text", with({{"friend_search_0", picojson::value(textId)}, {"friend_search_1", b}}), {}},
        {"a result that is no object", with({{"friend_search_0", picojson::value("9001")}}), {}},
        {"no result at all", searchAnswer({}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same layer serves the whole table, so a case that expects no rows also shows that
        // the rows of an earlier search were cleared.
        searchByCode("12345678", c.answer);
        EXPECT_EQ(rowMembers(codeLayer), c.rows);
        // The picture and the height of the list's content must agree with the rows: no rows means
        // a visible picture and a height of 0.
        EXPECT_EQ(codeLayer->getBoard()->getChildByTag(BaseSearchLayer::TAG_NO_RESULT)->isVisible(), c.rows.empty());
        EXPECT_EQ(codeLayer->getScrollView()->getContentSize().height > 0, !c.rows.empty());
        tapOn(codeLayer->getCloseButton());
    }
}

TEST_F(FriendSearchTest, ResultNumbersAreTruncatedAndAbsurdOnesSaturate) {
    picojson::object odd = foundObject({9001, "Nagi"});
    // Fractions are cut, not rounded: 9001.75 gives 9001 and 1699990000.9 gives 1699990000. 1e12
    // is above the largest int, 2147483647, and stops there; a plain cast of such a double to int
    // is undefined in C++.
    odd["friend_search_member_id"] = picojson::value(9001.75);
    odd["friend_search_member_total_experience"] = picojson::value(1e12);
    odd["friend_search_member_sign_in_timestamp"] = picojson::value(1699990000.9);
    picojson::object answer;
    answer["exception"] = picojson::value(0.0);
    answer["friend_search_0"] = picojson::value(odd);
    searchByCode("12345678", picojson::value(answer).serialize());
    // Asserted, because the next line takes the first result without looking whether there is one.
    ASSERT_EQ(rowMembers(codeLayer), (std::vector<int>{9001}));
    const OtherPlayerInfo* info = static_cast<VisitRow*>(codeLayer->getResults()->objectAtIndex(0))->getOtherPlayerInfo();
    EXPECT_EQ(info->getMemberId(), 9001);
    EXPECT_EQ(info->getTotalExperience(), std::numeric_limits<int>::max());
    EXPECT_EQ(info->getSignInTimestamp(), 1699990000);
}

TEST_F(FriendSearchTest, ARandomSearchIsSentOnEachShowingAndEachSearchAgain) {
    answerPage("friend_search", searchAnswer({{9001, "Nagi"}, {9002, "Kai"}}));
    // The tap that opens the layer also sends the search; no second tap is needed, unlike in the
    // code search.
    tapAndDeliver(chooser->getRandomButton());
    EXPECT_EQ(rowMembers(randomLayer), (std::vector<int>{9001, 9002}));
    renderScene("friend_search_random.png");

    answerPage("friend_search", searchAnswer({}));
    tapAndDeliver(randomLayer->getSearchButton());
    EXPECT_TRUE(rowMembers(randomLayer).empty());
    EXPECT_EQ(randomLayer->getBoard()->getChildByTag(BaseSearchLayer::TAG_NO_RESULT), nullptr)
        << "the random search has no no-result picture";

    tapOn(randomLayer->getCloseButton());
    tapAndDeliver(chooser->getRandomButton());
    // One request for the first showing, one for the renew button and one for the second showing.
    EXPECT_EQ(httpsServer->requests().size(), 3u);
    for (const auto& request : httpsServer->requests()) {
        EXPECT_EQ(request.field("page"), "friend_search");
        EXPECT_TRUE(hasField(request, "search_random"));
    }
}

TEST_F(FriendSearchTest, ReopeningTheCodeSearchKeepsItsResultsAndHidesTheNoResultPicture) {
    searchByCode("12345678", searchAnswer({{9001, "Nagi"}}));
    tapOn(codeLayer->getCloseButton());
    tapOn(chooser->getCodeButton());
    EXPECT_EQ(rowMembers(codeLayer), (std::vector<int>{9001}));
    EXPECT_EQ(std::string(codeLayer->getEditBox()->getText()), "12345678");
    // The kept results alone would satisfy the check on the members; this one asks that a row with
    // its buttons is really there after reopening.
    EXPECT_NE(rowButton(codeLayer, 9001, FriendListBase::TAG_VISIT), nullptr);
    tapOn(codeLayer->getCloseButton());

    searchByCode("87654321", searchAnswer({}));
    // The same node is looked at before and after the reopening, so closing the layer must hide
    // the picture's board without destroying it.
    engine::Node* none = codeLayer->getBoard()->getChildByTag(BaseSearchLayer::TAG_NO_RESULT);
    EXPECT_TRUE(none->isVisible());
    renderScene("friend_search_code_none.png");
    tapOn(codeLayer->getCloseButton());
    tapOn(chooser->getCodeButton());
    EXPECT_FALSE(none->isVisible()) << "until the next search";

    // The random search's rows are drawn again only while it is shown.
    tapOn(codeLayer->getCloseButton());
    answerPage("friend_search", searchAnswer({{9005, "Sora"}}));
    tapAndDeliver(chooser->getRandomButton());
    ASSERT_TRUE(randomLayer->isVisible());
    tapOn(randomLayer->getCloseButton());
    // Kept to compare addresses: a row drawn again would have a new button, while a hidden layer
    // must keep the old one through the reload.
    engine::Node* before = rowButton(randomLayer, 9005, FriendListBase::TAG_VISIT);
    panel->reloadSearchList();
    EXPECT_EQ(rowButton(randomLayer, 9005, FriendListBase::TAG_VISIT), before);
}

// Failures are the server client's: the last results stay.
TEST_F(FriendSearchTest, FailuresAndOfflineKeepTheLastResults) {
    // A successful search first, so that each failure below has rows it could wrongly clear.
    searchByCode("12345678", searchAnswer({{9001, "Nagi"}, {9002, "Kai"}}));
    tapOn(codeLayer->getCloseButton());
    using test_support::ServerAnswer;
    struct Case {
        const char* name;
        std::optional<ServerAnswer> answer;  // none: offline
        std::string shown;  // the start of a log entry
    };
    // A refusal is a complete answer with a nonzero "exception", and its text is shown. Status 500
    // and a cut connection both end in the reboot question, whose text is left open. Offline is
    // the one case in which nothing reaches the server.
    const Case cases[] = {
        {"a refusal", ServerAnswer::json("{\"exception\":1,\"exception_message\":\"not now\"}"),
         "requestFailed:not now"},
        {"a server failure", ServerAnswer::json("oops", 500), "reboot:"},
        {"a dropped connection", ServerAnswer::connectionReset(), "reboot:"},
        {"offline", std::nullopt, offlineText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            httpsServer->answerPage(kRoute, "friend_search", *c.answer);
        } else {
            setOnline(false);
        }
        const bool sent = c.answer.has_value();
        openCodeSearchAndType("87654321");
        log.clear();
        const std::size_t before = httpsServer->requests().size();
        if (sent) {
            tapAndDeliver(codeLayer->getSearchButton());
        } else {
            tapOn(codeLayer->getSearchButton());
            frame(3);
            EXPECT_EQ(httpsServer->requests().size(), before);
        }
        // Run in every round, also when the connection was never switched off, so the next case
        // starts online.
        setOnline(true);
        // rfind with position 0 can match only at the start of the entry, which makes this a
        // prefix test.
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [&](const std::string& entry) { return entry.rfind(c.shown, 0) == 0; }),
                  log.end())
            << testing::PrintToString(log);
        EXPECT_EQ(rowMembers(codeLayer), (std::vector<int>{9001, 9002}));
        // A failure is not an empty result, so the picture must stay hidden.
        EXPECT_FALSE(codeLayer->getBoard()->getChildByTag(BaseSearchLayer::TAG_NO_RESULT)->isVisible());
        tapOn(codeLayer->getCloseButton());
    }
}

// A search answered after the panel threw its content away changes nothing.
TEST_F(FriendSearchTest, AnAnswerAfterThePanelClosedIsDropped) {
    answerPage("friend_search", searchAnswer({{9001, "Nagi"}}));
    openCodeSearchAndType("12345678");
    // The panel drops the layer below, and this reference keeps it readable for the checks after
    // that.
    codeLayer->retain();
    // A plain tap that does not wait: the answer must still be on its way when the panel throws
    // its content away.
    tapOn(codeLayer->getSearchButton());
    panel->destoryLayer();
    EXPECT_EQ(panel->getSelectSearchLayer(), nullptr);
    // The end is still logged without the layer, and waiting for it makes the checks below run
    // after the answer, not before it. This test's first search is the one under way, so any
    // logged end is the right one.
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return endsLogged() > 0; }));
    EXPECT_EQ(codeLayer->getResults()->count(), 0u);
    EXPECT_EQ(codeLayer->getSearchList()->getChildrenCount(), 0u);
    codeLayer->release();
}

}  // namespace
}  // namespace friendstest
