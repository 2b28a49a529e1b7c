/*
 * Builds a table of ready-to-send commands so that different tests can run the same calls and
 * compare bodies, flags or failures. Rows owns the friend and notice objects, socialCommands()
 * wraps each server call in a lambda that refers to them, and SocialCommandTest keeps both
 * together. The fixture also signs in a player and prepares the answers before a test sends
 * anything. Tests pick a command by its name, so a renamed or added entry has to be carried into
 * their expected lists too.
 */
#pragma once
// The social, mailbox, reward and receipt commands as their callers send
// them, over rows the test keeps.

#include "CommandsFixture.h"
#include "model/FriendRow.h"
#include "model/InfoRow.h"

namespace commandtest {

// The rows the commands are sent for: a friend row and two notice rows,
// one unread and one read.
struct Rows {
    // The three objects already exist here, made by the member initializers below. Row ids and
    // member ids all differ, so a body built from the wrong one is noticed. unreadNotice gets no
    // status and relies on a new row counting as unread.
    Rows() {
        friendRow->setId(12);
        friendRow->setMemberId(501);
        unreadNotice->setId(40);
        unreadNotice->setMemberId(502);
        unreadNotice->setType(InfoRow::INFO_TABLE_TYPE_FRIEND_REQUEST);
        readNotice->setId(41);
        readNotice->setMemberId(503);
        readNotice->setStatus(InfoRow::INFO_TABLE_STATUS_READ);
    }
    // Gives up the reference that each `new` created; the rows are reference-counted and are not
    // deleted directly.
    ~Rows() {
        friendRow->release();
        unreadNotice->release();
        readNotice->release();
    }
    // A copy would hold the same pointers and release them a second time.
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    FriendRow* friendRow = new FriendRow();
    InfoRow* unreadNotice = new InfoRow();
    InfoRow* readNotice = new InfoRow();
};

// The lambdas hold `rows` by reference and the handlers by value, so `rows` must outlive the
// returned list. Most commands take a success handler alone; visitFriend and the two receipt
// commands also take error and offline handlers, and infoAlreadyRead takes offline and time-out
// handlers but none for success.
inline std::vector<Command> socialCommands(Rows& rows) {
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    const ErrorHandler error = errorhandler_sel(RecordingTarget::onError);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    const RequestHandler timeout = requesthandler_sel(RecordingTarget::onTimeout);
    return {
        {"visitFriend", "visit_friend",
         [&rows, success, error, offline](Server* s, RecordingTarget* t) {
             return s->visitFriend(rows.friendRow, t, success, error, offline);
         }},
        {"visitFriend unread notice", "visit_friend",
         [&rows, success, error, offline](Server* s, RecordingTarget* t) {
             return s->visitFriend(rows.unreadNotice, t, success, error, offline);
         }},
        {"visitFriend read notice", "visit_friend",
         [&rows, success, error, offline](Server* s, RecordingTarget* t) {
             return s->visitFriend(rows.readNotice, t, success, error, offline);
         }},
        {"tweet", "tweet", [success](Server* s, RecordingTarget* t) { return s->tweet(t, success); }},
        {"friendCodeSearch", "friend_search",
         [success](Server* s, RecordingTarget* t) { return s->friendCodeSearch("AB 12/cd", t, success); }},
        {"friendRandomSearch", "friend_search",
         [success](Server* s, RecordingTarget* t) { return s->friendRandomSearch(t, success); }},
        {"friendRequest", "friend_request",
         [success](Server* s, RecordingTarget* t) { return s->friendRequest(501, t, success); }},
        {"friendRequestDelete", "friend_request_delete",
         [success](Server* s, RecordingTarget* t) { return s->friendRequestDelete(12, t, success); }},
        {"friendDelete", "friend_delete",
         [success](Server* s, RecordingTarget* t) { return s->friendDelete(13, t, success); }},
        {"friendApprovalOk", "friend_approval_ok",
         [&rows, success](Server* s, RecordingTarget* t) { return s->friendApprovalOk(rows.unreadNotice, t, success); }},
        {"friendApprovalNg", "friend_approval_ng",
         [&rows, success](Server* s, RecordingTarget* t) { return s->friendApprovalNg(rows.readNotice, t, success); }},
        {"infoAlreadyReadAll", "info_already_read_all",
         [success](Server* s, RecordingTarget* t) { return s->infoAlreadyReadAll(t, success); }},
        {"infoAlreadyRead", "info_already_read",
         [offline, timeout](Server* s, RecordingTarget* t) { return s->infoAlreadyRead(57, t, offline, timeout); }},
        {"reward", "reward", [success](Server* s, RecordingTarget* t) { return s->reward(2, t, success); }},
        {"receiveLoginBonus", "receive_login_bonus",
         [success](Server* s, RecordingTarget* t) { return s->receiveLoginBonus(44, t, success); }},
        {"receivePresent", "receive_present",
         [success](Server* s, RecordingTarget* t) { return s->receivePresent(45, t, success); }},
        {"helpGold", "help_gold", [success](Server* s, RecordingTarget* t) { return s->helpGold(t, success); }},
        {"checkReceipt", "purchase",
         [success, error, offline](Server* s, RecordingTarget* t) {
             // The +, / and = must arrive encoded, as rcpt%2B%2F%3D.
             return s->checkReceipt("rcpt+/=", t, success, error, offline);
         }},
        {"checkReceiptForAndroid", "purchase",
         [success, error, offline](Server* s, RecordingTarget* t) {
             return s->checkReceiptForAndroid("{\"orderId\":\"GPA.1\"}", "sig/+=", t, success, error, offline);
         }},
    };
}

// A test with the packaged challenge list at hand and a signed-in player.
class SocialCommandTest : public CommandTest {
protected:
    // The challenge list has to be in place before a test sends "reward", which reads its amounts
    // from there.
    void SetUp() override {
        CommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        usePackagedChallengeList();
        signedInPlayer(77, "c77");
        answerAll();
    }

    static void usePackagedChallengeList() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // REPO_SOURCE_DIR must be a string literal, because it is joined to "/Resources" at
        // compile time.
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        // With this search path the list is found by its bare file name inside the package's
        // plists directory.
        files->setSearchPaths({"plists"});
    }

    // Declared before `commands`, whose lambdas refer to it: members are built in this order and
    // destroyed in reverse, so the rows outlast the commands.
    Rows rows;
    std::vector<Command> commands = socialCommands(rows);
    // The account part that follows from signing in member 77 with code c77; the two must be
    // changed together.
    const std::string account = "&member_id=77&code=c77";
};

}  // namespace commandtest
