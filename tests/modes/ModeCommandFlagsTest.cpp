// What the edit-mode, food, cleaning and level-up commands do around their
// requests: the indicator, the failure message, the handlers, no network,
// failed transfers, and what their callers commit.
#include "ModeCommands.h"

namespace modestest {
namespace {

using commandtest::FlagCase;
using commandtest::TransportCase;

// Indicator on, no failure message; a business error is the caller's offline handler.
const char* const kSyncCommands[] = {"closeFishEditModeTypeSync", "changeWaterBoxStatusFishEditMode",
                                     "closeItemEditModeTypeSync"};
// Indicator off; transport failures are the caller's, business errors nobody's.
const char* const kSilentCommands[] = {"closeFishEditMode", "closeItemEditMode", "closeFoodMode", "closeCleanMode"};
// Indicator and failure message on, every handler the caller's but the time-out.
const char* const kLevelupCommands[] = {"levelupFoodMode", "levelupCleanMode"};

class ModeCommandFlagsTest : public ModeCommandTest {
protected:
    void SetUp() override {
        ModeCommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The status command needs something to send.
        current->nextBoxFlag();
    }
};

std::vector<FlagCase> flagCases() {
    std::vector<FlagCase> cases;
    for (const char* name : kSyncCommands) {
        cases.push_back({name, commandtest::kIndicatorSuccess, {"startRequestIndicator", "t.offline:none"},
                         {"t.offline:none"}});
    }
    for (const char* name : kSilentCommands) cases.push_back({name, {"t.success:v"}, {}, {"t.offline:none"}});
    for (const char* name : kLevelupCommands) {
        cases.push_back({name, commandtest::kIndicatorSuccess, commandtest::kIndicatorCallerFailure,
                         {"t.offline:none"}});
    }
    return cases;
}

TEST_F(ModeCommandFlagsTest, IndicatorFailureMessageAndHandlers) {
    expectFlags(commands, flagCases());
}

TEST_F(ModeCommandFlagsTest, OfflineBeforeSendingBuildsNothing) {
    expectOffline(commands, flagCases());
    // Also when the status command would have nothing to send.
    current->decisionBoxFlag();
    expectOffline(commands, {flagCases()[1]});
}

TEST_F(ModeCommandFlagsTest, TransportFailures) {
    const CallLog quick = {"startRequestIndicator", "t.offline:key=0"};
    const CallLog reboot = {"startRequestIndicator", rebootMessage()};
    std::vector<TransportCase> cases;
    for (const char* name : kSyncCommands) cases.push_back({name, quick, reboot});
    for (const char* name : kSilentCommands) cases.push_back({name, {"t.offline:key=0"}, {"t.timeout:key=0"}});
    for (const char* name : kLevelupCommands) cases.push_back({name, quick, reboot});
    expectTransportFailures(commands, cases);
}

TEST_F(ModeCommandFlagsTest, WithoutCallerHandlersTheDefaultsStay) {
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    RecordingTarget* target = makeTarget("t");
    answerAll(R"({"exception":1,"exception_message":"bad"})");
    // A sync error without an offline handler calls nobody and shows nothing.
    EXPECT_TRUE(server->closeItemEditModeTypeSync(target, success, nullptr));
    deliver();
    EXPECT_EQ(log, CallLog{"startRequestIndicator"});
    log.clear();
    setOnline(false);
    EXPECT_FALSE(server->closeFoodMode(target, -1, success, nullptr, nullptr));
    EXPECT_EQ(log, CallLog{offlineMessage()});
    setOnline(true);
}

// The aquarium screen's handler: a success commits the pending values.
class CommittingScene : public RecordingTarget {
public:
    CommittingScene(CallLog& log, WaterBox* waterBox) : RecordingTarget("scene", log), _waterBox(waterBox) {}
    void committed(JsonMap response) {
        onSuccess(response);
        _waterBox->decisionLightDarkLevel();
        _waterBox->decisionBoxFlag();
    }

private:
    WaterBox* _waterBox;
};

TEST_F(ModeCommandFlagsTest, ThePendingLightLevelAndStorageFlagAreCommittedOnlyOnSuccess) {
    current->nextLightDarkLevel();
    auto* scene = new CommittingScene(log, current);
    const JsonHandler commit = jsonhandler_sel(CommittingScene::committed);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    setUpClock(1700000000, 100);
    struct FailureCase {
        const char* name;
        bool online;
        const char* body;  // null: the transfer fails at once
    };
    const FailureCase failures[] = {
        {"refused", true, R"({"exception":1,"exception_message":"bad"})"},
        {"offline before sending", false, nullptr},
        {"transfer fails at once", true, nullptr},
    };
    for (const FailureCase& c : failures) {
        SCOPED_TRACE(c.name);
        setOnline(c.online);
        if (c.body) {
            answer("change_waterbox_status", c.body);
        } else {
            httpsServer->answerPage(kRoute, "change_waterbox_status", test_support::ServerAnswer::connectionReset());
        }
        server->changeWaterBoxStatusFishEditMode(false, scene, commit, offline);
        if (c.online) deliver();
        EXPECT_TRUE(current->hasChangedLightDarkLevel());
        EXPECT_TRUE(current->hasChangedBoxFlag());
        EXPECT_EQ(current->getLightDarkLevel(), 0u);
        EXPECT_FALSE(current->getBoxFlag());
    }
    setOnline(true);
    answer("change_waterbox_status", R"({"exception":0})");
    log.clear();
    EXPECT_TRUE(server->changeWaterBoxStatusFishEditMode(false, scene, commit, offline));
    deliver();
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "scene.success", "requestSuccess"}));
    EXPECT_EQ(current->getLightDarkLevel(), 1u);
    EXPECT_TRUE(current->getBoxFlag());
    // Committed, nothing is left to send.
    EXPECT_FALSE(server->changeWaterBoxStatusFishEditMode(false, scene, commit, offline));
    const auto requests = httpsServer->requests();
    EXPECT_EQ(requests.back().field("w_l_d_l"), "1");
    EXPECT_EQ(requests.back().field("w_b_f"), "1");
    scene->release();
}

TEST_F(ModeCommandFlagsTest, ACallerGoneWhileItsCommandIsInFlightIsNeverCalled) {
    struct GoneCase {
        const char* name;
        std::function<bool(Server*, RecordingTarget*)> send;
    };
    const GoneCase cases[] = {
        {"sync, through its adapter", command(commands, "closeItemEditModeTypeSync").send},
        {"silent", command(commands, "closeFoodMode").send},
        {"level-up", command(commands, "levelupCleanMode").send},
    };
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // A verdict clears the queue before the answer is handled.
        bool destroyed = false;
        auto* screen = new RecordingTarget("gone", log, &destroyed);
        ASSERT_TRUE(c.send(server, screen));
        screen->release();
        // The request keeps it while it waits.
        EXPECT_FALSE(destroyed);
        server->_observeReboot();
        EXPECT_TRUE(destroyed);
        deliver();
        for (const std::string& line : log) EXPECT_EQ(line.find("gone."), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace modestest
