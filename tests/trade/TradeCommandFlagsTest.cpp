// What each purchase, sale, birth and growth command does around its
// request: the indicator, the failure message, its handlers, and what
// happens without network or when the transfer fails.
#include "TradeCommands.h"

namespace tradetest {
namespace {

using commandtest::FlagCase;
using commandtest::TransportCase;

// The caller's success handler and the defaults for the rest.
const char* const kPlainCommands[] = {"buyFish",  "buyItem",        "buyExp",           "buyWaterBox", "sellItem",
                                      "growFish", "directGrowFish", "directGrowFishes", "lockFish"};
// The caller's success, error and offline handlers.
const char* const kCallerHandledCommands[] = {"sellFish", "sellFishes", "bornFish"};

std::vector<FlagCase> flagCases() {
    std::vector<FlagCase> cases;
    for (const char* name : kPlainCommands) {
        cases.push_back({name, commandtest::kIndicatorSuccess, commandtest::kIndicatorFailure,
                         {"offline:" + std::string(Language::lan(43))}});
    }
    for (const char* name : kCallerHandledCommands) {
        cases.push_back({name, commandtest::kIndicatorSuccess, commandtest::kIndicatorCallerFailure, {"t.offline:none"}});
    }
    return cases;
}

TEST_F(TradeCommandTest, IndicatorFailureMessageAndHandlers) {
    expectFlags(commands, flagCases());
}

TEST_F(TradeCommandTest, OfflineBeforeSendingBuildsNothing) {
    expectOffline(commands, flagCases());
}

TEST_F(TradeCommandTest, CallerHandledCommandsWithoutAnOfflineHandlerShowTheMessage) {
    RecordingTarget* target = makeTarget("t");
    setOnline(false);
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    EXPECT_FALSE(server->sellFish(stock.gold, target, success, nullptr, nullptr));
    EXPECT_FALSE(server->sellFishes(fishArray({stock.gold}), target, success, nullptr, nullptr));
    EXPECT_FALSE(server->bornFish(stock.gold, stock.plain, target, success, nullptr, nullptr));
    EXPECT_EQ(log, CallLog(3, offlineMessage()));
}

TEST_F(TradeCommandTest, TransportFailures) {
    const CallLog defaultQuick = {"startRequestIndicator", offlineMessage()};
    const CallLog defaultSlow = {"startRequestIndicator", rebootMessage()};
    std::vector<TransportCase> cases;
    for (const char* name : kPlainCommands) cases.push_back({name, defaultQuick, defaultSlow});
    for (const char* name : kCallerHandledCommands) {
        cases.push_back({name, {"startRequestIndicator", "t.offline:key=0"}, defaultSlow});
    }
    expectTransportFailures(commands, cases);
}

}  // namespace
}  // namespace tradetest
