#pragma once
// A signed-in player with friend rows of every relation, the local HTTPS
// server answering the friend commands, a showing scene that logs the
// messages and keeps the deletion question, and a receiver of the
// friend-action service's reports.

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "draw/DrawTestSupport.h"
#include "engine/Array.h"
#include "model/FriendRow.h"
#include "model/InfoHolder.h"
#include "model/InfoRow.h"
#include "model/OtherPlayerInfo.h"
#include "side/FriendCloud.h"
#include "support/QuietGameScene.h"

namespace friendstest {

// One "friend_%d" object of an answer.
struct FriendEntry {
    int id;
    int memberId;
    int status;
    int mossCount = 0;
    int hungryPercent = 0;
    int waterBoxCount = 1;
    int totalExperience = 10;
};

inline picojson::value friendObject(const FriendEntry& entry) {
    picojson::object object;
    object["friend_id"] = picojson::value(static_cast<double>(entry.id));
    object["friend_member_id"] = picojson::value(static_cast<double>(entry.memberId));
    object["status"] = picojson::value(static_cast<double>(entry.status));
    object["friend_member_name"] = picojson::value("Member " + std::to_string(entry.memberId));
    object["friend_member_total_experience"] = picojson::value(static_cast<double>(entry.totalExperience));
    object["friend_member_sign_in_stamp"] = picojson::value(1699990000.0);
    object["friend_moss_count"] = picojson::value(static_cast<double>(entry.mossCount));
    object["friend_hungry_per"] = picojson::value(static_cast<double>(entry.hungryPercent));
    object["f_m_w_c"] = picojson::value(static_cast<double>(entry.waterBoxCount));
    return picojson::value(object);
}

// The scene as the game core and the friend-action service see it.
class RecordingScene : public testsupport::QuietGameScene<>, public FriendCloudDelegate {
public:
    explicit RecordingScene(CallLog& log) : _log(log) {}
    ~RecordingScene() override { clearQuestion(); }

    void delegate_showMessage(const std::string& text, int kind) override {
        _log.push_back("message:" + text + (kind ? ":" + std::to_string(kind) : ""));
    }
    void delegate_showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO ok,
                                     engine::SEL_CallFuncO cancel, engine::Ref* data) override {
        _log.push_back("confirm:" + text);
        clearQuestion();
        questionTarget = target;
        questionOk = ok;
        questionCancel = cancel;
        questionData = data;
        if (data) data->retain();
    }

    void delegate_visit(VisitRow* row) override {
        const OtherPlayerInfo* info = row->getOtherPlayerInfo();
        _log.push_back("visit:" + std::to_string(row->getMemberId()) + ":" +
                       std::to_string(info ? info->getStatus() : -1));
    }
    void delegate_finishedFriendDelete() override { _log.push_back("finishedFriendDelete"); }
    void delegate_finishedFriendRequest(VisitRow* row) override {
        _log.push_back("finishedFriendRequest:" + std::to_string(row->getId()));
    }
    void delegate_finishedFriendRequestDelete() override { _log.push_back("finishedFriendRequestDelete"); }
    void delegate_finishedFriendApprovalOk(VisitRow* row) override {
        _log.push_back("finishedFriendApprovalOk:" + std::to_string(row->getId()));
    }
    void delegate_finishedFriendApprovalNg(int memberId) override {
        _log.push_back("finishedFriendApprovalNg:" + std::to_string(memberId));
    }

    // Answers the last question as the dialog's OK or cancel would.
    void answerQuestion(bool ok) {
        ASSERT_NE(questionTarget, nullptr) << "no question was asked";
        engine::SEL_CallFuncO selector = ok ? questionOk : questionCancel;
        ASSERT_NE(selector, nullptr);
        (questionTarget->*selector)(questionData);
        clearQuestion();
    }

    engine::Ref* questionTarget = nullptr;
    engine::SEL_CallFuncO questionOk = nullptr;
    engine::SEL_CallFuncO questionCancel = nullptr;
    engine::Ref* questionData = nullptr;  // retained

private:
    void clearQuestion() {
        if (questionData) questionData->release();
        questionData = nullptr;
        questionTarget = nullptr;
    }

    CallLog& _log;
};

class FriendsTest : public accounttest::AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Records of this test only: the one-time helps start unseen.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(records.path());
        GameCore::releaseGameCore();
        signedInPlayer(77, "c77", "Mio");
        GameCore::sharedGameCore()->setDelegate(&scene);
        FriendCloud::sharedFriendCloud()->setDelegate(&scene);
    }

    void TearDown() override {
        for (engine::Ref* row : keptRows) row->release();
        keptRows.clear();
        FriendCloud::sharedFriendCloud()->clearDelegate(&scene);
        if (GameCore* core = GameCore::existingGameCore()) core->setDelegate(nullptr);
        AccountTest::TearDown();
    }

    static Player* player() { return GameCore::sharedGameCore()->getPlayer(); }
    static FriendCloud* cloud() { return FriendCloud::sharedFriendCloud(); }

    // `count` rows of one relation, row ids from `firstId`, members from `firstId` + 1000.
    static std::vector<FriendEntry> entries(int count, int status, int firstId) {
        std::vector<FriendEntry> rows;
        for (int i = 0; i < count; ++i) rows.push_back({firstId + i, firstId + 1000 + i, status});
        return rows;
    }

    // The player's friend rows, capacity and deletion counters as a sign-in
    // answer gives them.
    static void setUpFriends(const std::vector<FriendEntry>& rows, int capacity = 10, int deletedToday = 0,
                             int deletionsPerDay = 3) {
        player()->getAllFriends()->removeAllObjects();
        JsonMap answer;
        for (std::size_t i = 0; i < rows.size(); ++i) answer["friend_" + std::to_string(i)] = friendObject(rows[i]);
        answer["friend_count"] = picojson::value(static_cast<double>(capacity));
        answer["add_friend_count"] = picojson::value(0.0);
        answer["fdtc"] = picojson::value(static_cast<double>(deletedToday));
        answer["fdtmc"] = picojson::value(static_cast<double>(deletionsPerDay));
        player()->initPlayerData(answer, false);
    }

    // A mailbox notice of a friend request, held by the player.
    static InfoRow* addNotice(int id, int memberId, int status) {
        auto* notice = new InfoRow();
        notice->setId(id);
        notice->setMemberId(memberId);
        notice->setType(InfoRow::INFO_TABLE_TYPE_FRIEND_REQUEST);
        notice->setStatus(status);
        player()->getInfoHolder()->addRow(notice);
        notice->release();
        return notice;
    }

    // A row of another screen naming a member, with its own relation
    // record; kept until the test ends.
    template <typename Row>
    Row* row(int id, int memberId, int status = 0) {
        Row* made = new Row();
        made->setId(id);
        made->setMemberId(memberId);
        auto* info = new OtherPlayerInfo();
        info->setMemberId(memberId);
        info->setStatus(status);
        made->setOtherPlayerInfo(info);
        info->release();
        keptRows.push_back(made);
        return made;
    }

    static int countOf(int status) { return static_cast<int>(player()->getFriends(status)->count()); }

    static std::string offlineText() { return std::string("offline:") + Language::lan(43); }
    static std::string message(int id) { return std::string("message:") + Language::lan(id); }

    // The answer the server gives to one page.
    void answerPage(const std::string& page, const std::string& body) { answer(page, body); }

    // Waits for the one request sent and for its answer to be handled.
    void deliverOne() {
        waitForRequests(httpsServer->requests().size());
        deliver();
    }

    std::string lastPage() const {
        return httpsServer->requests().empty() ? "" : httpsServer->requests().back().field("page");
    }

    draw_test::TempDir records;
    RecordingScene scene{log};
    std::vector<engine::Ref*> keptRows;
};

}  // namespace friendstest
