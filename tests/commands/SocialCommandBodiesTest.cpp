// The exact form bodies of the social, mailbox, reward and receipt commands.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "SocialCommands.h"

namespace commandtest {
namespace {

// Names are looked up in the fixture's command list and the bodies are compared in sending order.
// A friend row gives its member id (501), not its row id (12). The unread notice adds info_id=40,
// while the read one, id 41, sends no info_id, both for a visit and for an approval answer. The
// search text "AB 12/cd" becomes AB+12%2Fcd.
TEST_F(SocialCommandTest, BodiesInOrder) {
    const std::vector<std::pair<const char*, std::string>> expected = {
        {"visitFriend", "&friend_member_id=501"},
        {"visitFriend unread notice", "&friend_member_id=502&info_id=40"},
        {"visitFriend read notice", "&friend_member_id=503"},
        {"tweet", ""},
        {"friendCodeSearch", "&search_code=AB+12%2Fcd"},
        {"friendRandomSearch", "&search_random="},
        {"friendRequest", "&friend_request_member_id=501"},
        {"friendRequestDelete", "&friend_id=12"},
        {"friendDelete", "&friend_id=13"},
        {"friendApprovalOk", "&friend_member_id=502&info_id=40"},
        {"friendApprovalNg", "&friend_member_id=503"},
        {"infoAlreadyReadAll", ""},
        {"infoAlreadyRead", "&info_id=57"},
        {"reward", "&reward_id=2&reward_gold=1000&reward_diamond=1&reward_experience=50"},
        {"receiveLoginBonus", "&receive_present_info_id=44"},
        {"receivePresent", "&receive_present_info_id=45"},
        {"helpGold", ""},
        {"checkReceipt", "&purchase_receipt=rcpt%2B%2F%3D"},
        {"checkReceiptForAndroid",
         "&purchase_android_json=%7B%22orderId%22%3A%22GPA.1%22%7D&purchase_android_signature=sig%2F%2B%3D"},
    };
    // The loop runs over the expected list, so without this check a command added to
    // socialCommands() but not here would go untested unnoticed.
    ASSERT_EQ(expected.size(), commands.size());
    RecordingTarget* target = makeTarget("t");
    std::vector<std::string> bodies;
    for (const auto& entry : expected) {
        const Command& c = command(commands, entry.first);
        EXPECT_TRUE(c.send(server, target)) << entry.first;
        // The page comes from the command itself, as several entries share one, such as
        // friend_search and purchase.
        bodies.push_back(common(c.page, account) + entry.second);
    }
    EXPECT_EQ(receivedBodies(bodies.size()), bodies);
}

// A null row is turned down before anything starts: the call returns false, and the empty log
// shows that not even the indicator was started.
TEST_F(SocialCommandTest, RowCommandsWithoutARowSendNothing) {
    RecordingTarget* target = makeTarget("t");
    EXPECT_FALSE(server->visitFriend(nullptr, target, jsonhandler_sel(RecordingTarget::onSuccess), nullptr, nullptr));
    EXPECT_FALSE(server->friendApprovalOk(nullptr, target, jsonhandler_sel(RecordingTarget::onSuccess)));
    EXPECT_FALSE(server->friendApprovalNg(nullptr, target, jsonhandler_sel(RecordingTarget::onSuccess)));
    test_support::stepFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(httpsServer->requests().empty());
}

// Steps frames until the target "t" was told of its answer, so that the next
// case starts with nothing of this one still on its way.
void waitForTheAnswer(const CallLog& log) {
    // The log is taken by reference because it grows while frames are stepped. The test looks for
    // entries that begin with "t.success", so the caller must clear the log before sending; an
    // entry left from an earlier answer would end the wait at once.
    EXPECT_TRUE(test_support::stepFramesUntil([&] {
        return std::any_of(log.begin(), log.end(),
                           [](const std::string& entry) { return entry.rfind("t.success", 0) == 0; });
    }));
}

// The amounts are not passed by the caller: reward() finds them in the packaged list by the
// challenge id. Ids without a row, here 385 and -1, send nothing and show nothing.
TEST_F(SocialCommandTest, RewardTakesTheAmountsOfThePackagedRow) {
    struct RewardCase {
        const char* name;
        int challengeId;
        const char* fields;  // null: nothing is sent
    };
    const RewardCase cases[] = {
        {"first row", 1, "&reward_id=1&reward_gold=500&reward_diamond=0&reward_experience=20"},
        {"later row", 10, "&reward_id=10&reward_gold=3000&reward_diamond=5&reward_experience=300"},
        {"id the list lacks", 385, nullptr},
        {"negative id", -1, nullptr},
    };
    RecordingTarget* target = makeTarget("t");
    std::vector<std::string> expected;
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // True is expected for the unknown ids as well, so the return value does not tell whether
        // a request was sent.
        EXPECT_TRUE(server->reward(c.challengeId, target, jsonhandler_sel(RecordingTarget::onSuccess)));
        if (c.fields) {
            // The list grows only when something is sent, so its size is also the number of
            // requests the server should have seen so far.
            expected.push_back(common("reward", account) + c.fields);
            EXPECT_EQ(receivedBodies(expected.size()), expected);
            waitForTheAnswer(log);
        } else {
            test_support::stepFrame();
            EXPECT_TRUE(log.empty()) << "nothing shown";
            EXPECT_EQ(httpsServer->requests().size(), expected.size());
        }
    }
}

TEST_F(SocialCommandTest, RewardWithAnotherChallengeList) {
    struct ListCase {
        const char* name;
        const char* contents;  // null: no list in the package
        const char* fields;    // null: nothing is sent
    };
    // A missing, empty or unreadable list behaves like an unknown id. In the last case two rows
    // have id 7, one as an integer and one as text: the first wins with 70 coins, and its missing
    // diamond and experience values are sent as 0 rather than taken from the second row.
    const ListCase cases[] = {
        {"no list", nullptr, nullptr},
        {"empty list", "<plist version=\"1.0\"><array/></plist>", nullptr},
        {"not a property list", "challenge", nullptr},
        {"first matching row wins, integers and missing values",
         "<plist version=\"1.0\"><array>"
         "<dict><key>id</key><integer>7</integer><key>reward_gold</key><integer>70</integer></dict>"
         "<dict><key>id</key><string>7</string><key>reward_gold</key><string>99</string>"
         "<key>reward_diamond</key><string>9</string><key>reward_experience</key><string>9</string></dict>"
         "</array></plist>",
         "&reward_id=7&reward_gold=70&reward_diamond=0&reward_experience=0"},
    };
    RecordingTarget* target = makeTarget("t");
    std::vector<std::string> expected;
    int index = 0;
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A package of its own for each case, in the data directory that every test starts empty.
        const std::string package = testsupport::EmbeddedJvm::dataDirectory() + "/package" + std::to_string(index++);
        std::filesystem::create_directories(package + "/plists");
        // For a null text the directory exists but the list does not, which is the "no list" case.
        if (c.contents) std::ofstream(package + "/plists/challenge.plist") << c.contents;
        // The package changes between calls within one test, so the cases hold only while reward()
        // looks the list up anew and does not keep an earlier result.
        engine::FileUtils::getInstance()->setPackagePath(package);
        log.clear();
        EXPECT_TRUE(server->reward(7, target, jsonhandler_sel(RecordingTarget::onSuccess)));
        if (c.fields) {
            expected.push_back(common("reward", account) + c.fields);
            EXPECT_EQ(receivedBodies(expected.size()), expected);
            waitForTheAnswer(log);
        } else {
            test_support::stepFrame();
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(httpsServer->requests().size(), expected.size());
        }
    }
}

}  // namespace
}  // namespace commandtest
