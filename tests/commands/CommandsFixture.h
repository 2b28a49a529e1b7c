#pragma once
// The social, reward, purchase and like commands against the local HTTPS
// server and the host stand-in, on the account suite's fixture: one command
// as its caller sends it, and what the log shows for each outcome.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"

namespace commandtest {

using accounttest::AccountTest;

// One command as its caller sends it, with all the handlers it takes.
struct Command {
    const char* name;
    const char* page;
    std::function<bool(Server*, RecordingTarget*)> send;
};

// What a command's caller and the scene see.
struct FlagCase {
    const char* name;
    CallLog onSuccess;  // answer {"exception":0,"value":"v"}
    CallLog onError;    // answer {"exception":1,"exception_message":"bad"}
    CallLog onOffline;  // found offline before sending
};

inline std::string common(const std::string& page, const std::string& account = "") {
    return "page=" + page + "&platform_type=2&app_version=1.0.0&os_version=14.000000" + account;
}

const CallLog kIndicatorSuccess = {"startRequestIndicator", "t.success:v", "requestSuccess"};
const CallLog kIndicatorFailure = {"startRequestIndicator", "requestFailed:bad"};
const CallLog kIndicatorCallerFailure = {"startRequestIndicator", "t.error", "requestFailed:bad"};

// What a failed transfer runs, soon after sending and late.
struct TransportCase {
    const char* name;
    CallLog quick;
    CallLog slow;
};

class CommandTest : public AccountTest {
protected:
    // Sends each command of `cases` after a success and after a business
    // error, and compares the log.
    void expectFlags(const std::vector<Command>& commands, const std::vector<FlagCase>& cases) {
        RecordingTarget* target = makeTarget("t");
        for (const FlagCase& c : cases) {
            SCOPED_TRACE(c.name);
            const Command& sent = command(commands, c.name);
            struct Outcome {
                const char* body;
                const CallLog& expected;
            };
            const Outcome outcomes[] = {{"{\"exception\":0,\"value\":\"v\"}", c.onSuccess},
                                        {"{\"exception\":1,\"exception_message\":\"bad\"}", c.onError}};
            for (const Outcome& outcome : outcomes) {
                log.clear();
                answer(sent.page, outcome.body);
                const std::size_t before = httpsServer->requests().size();
                ASSERT_TRUE(sent.send(server, target));
                deliver();
                EXPECT_EQ(log, outcome.expected) << outcome.body;
                ASSERT_EQ(httpsServer->requests().size(), before + 1);
                EXPECT_EQ(httpsServer->requests().back().field("page"), sent.page);
            }
        }
    }

    // Sends each command of `cases` with the device offline.
    void expectOffline(const std::vector<Command>& commands, const std::vector<FlagCase>& cases) {
        RecordingTarget* target = makeTarget("t");
        setOnline(false);
        for (const FlagCase& c : cases) {
            SCOPED_TRACE(c.name);
            log.clear();
            EXPECT_FALSE(command(commands, c.name).send(server, target));
            EXPECT_EQ(log, c.onOffline);
        }
        test_support::stepFrame();
        EXPECT_TRUE(httpsServer->requests().empty());
        setOnline(true);
    }

    // Lets each command of `cases` fail in transport 3 seconds after it
    // left ("no network") and 8 seconds after ("time-out").
    void expectTransportFailures(const std::vector<Command>& commands, const std::vector<TransportCase>& cases) {
        RecordingTarget* target = makeTarget("t");
        for (const TransportCase& c : cases) {
            SCOPED_TRACE(c.name);
            const Command& sent = command(commands, c.name);
            httpsServer->answerPage(kRoute, sent.page, test_support::ServerAnswer::connectionReset());
            struct Outcome {
                int64_t seconds;
                const CallLog& expected;
            };
            const Outcome outcomes[] = {{3, c.quick}, {8, c.slow}};
            for (const Outcome& outcome : outcomes) {
                setUpClock(1700000000, 100);
                log.clear();
                ASSERT_TRUE(sent.send(server, target));
                setUptime(100 + outcome.seconds);
                deliver();
                EXPECT_EQ(log, outcome.expected) << outcome.seconds << " s";
            }
        }
    }

    static const Command& command(const std::vector<Command>& commands, const std::string& name) {
        for (const Command& c : commands) {
            if (name == c.name) return c;
        }
        ADD_FAILURE() << "no command " << name;
        return commands.front();
    }

    // The host's keychain without any entry.
    static void forgetKeychain() {
        std::filesystem::remove(testsupport::EmbeddedJvm::dataDirectory() + "/keychain.properties");
    }

    static std::string offlineMessage() { return "offline:" + text(43); }
    static std::string rebootMessage() { return "reboot:" + text(44); }
};

}  // namespace commandtest
