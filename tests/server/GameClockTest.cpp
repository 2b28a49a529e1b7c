// The game clock: the server's time at set-up carried forward by the host's uptime.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/GameCore.h"
#include "model/TimeManager.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"

namespace {

using testsupport::HostRecord;

// The core is released both before and after each test, so a clock set by one test can't be read
// by the next. Both releases run while the JVM base is set up: its SetUp comes first and its
// TearDown last.
class GameClockTest : public testsupport::JvmTest {
protected:
    void SetUp() override {
        testsupport::JvmTest::SetUp();
        GameCore::releaseGameCore();
    }
    void TearDown() override {
        GameCore::releaseGameCore();
        testsupport::JvmTest::TearDown();
    }

    // The host's answer is plain text, so the number is stored as decimal digits. A later call
    // replaces the earlier answer, which is how a test moves time on.
    static void setUptime(int64_t seconds) {
        HostRecord::answer("NativeCodeLauncher.getSystemUptime", std::to_string(seconds));
    }

    // Takes a ready picojson value, so a test can also pass a timestamp of the wrong JSON type.
    static JsonMap answerWith(const char* key, const picojson::value& value) {
        JsonMap answer;
        answer[key] = value;
        return answer;
    }
};

struct ClockCase {
    const char* name;
    int64_t uptimeAtSetUp;
    int64_t uptimeNow;
    int64_t expected;
};

TEST_F(GameClockTest, ServerTimePlusUptimeSinceSetUpNeverBeforeTheServerTime) {
    const int64_t kMax = std::numeric_limits<int64_t>::max();
    // The result is the server time plus uptime now minus uptime at set-up: 1500000000 + (1090 -
    // 1000) = 1500000090. A lower uptime, such as 20 after 1000, counts as no time passed. In the
    // last row the difference, twice kMax, does not fit in int64_t, so the result stops at kMax.
    const ClockCase cases[] = {
        {"ninety seconds later", 1000, 1090, 1500000090},
        {"at the set-up moment", 1000, 1000, 1500000000},
        {"uptime restarted", 1000, 20, 1500000000},
        {"host answers a negative uptime", 1000, -5, 1500000000},
        {"uptime beyond any sum", -kMax, kMax, kMax},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        TimeManager clock;
        // Has to come before setupData, which keeps the uptime of that moment as its base;
        // getUptime gives back this base, not the current uptime.
        setUptime(c.uptimeAtSetUp);
        clock.setupData(answerWith("timestamp", picojson::value(1.5e9)));
        EXPECT_EQ(clock.getTimeStamp(), 1500000000);
        EXPECT_EQ(clock.getUptime(), c.uptimeAtSetUp);
        setUptime(c.uptimeNow);
        EXPECT_EQ(clock.nowTimeStamp(), c.expected);
    }
}

TEST_F(GameClockTest, WithoutAUsableTimestampTheClockStaysAtZero) {
    const JsonMap answers[] = {
        JsonMap(),
        answerWith("timestamp", picojson::value("1500000000")),
        answerWith("timestamp", picojson::value()),
        answerWith("timestamp", picojson::value(0.0)),
        answerWith("timestamp", picojson::value(-3.0)),
    };
    for (const JsonMap& answer : answers) {
        SCOPED_TRACE(picojson::value(answer).serialize());
        TimeManager clock;
        setUptime(50);
        clock.setupData(answer);
        // Moves the host on by 4950 seconds, so a clock that had started counting from zero would
        // show 4950 here.
        setUptime(5000);
        EXPECT_EQ(clock.nowTimeStamp(), 0);
    }
}

TEST_F(GameClockTest, ALaterAnswerWithoutTimestampLeavesTheClockAsSet) {
    TimeManager clock;
    setUptime(10);
    clock.setupData(answerWith("timestamp", picojson::value(1000.0)));
    setUptime(40);
    // The text "2000" is refused as a whole: neither the server time nor the uptime base changes.
    // The result is 1000 + (40 - 10) = 1030; taking 40 as the new base would give 1000.
    clock.setupData(answerWith("timestamp", picojson::value("2000")));
    EXPECT_EQ(clock.nowTimeStamp(), 1030);
}

TEST_F(GameClockTest, TheGameCoreGivesItsClocksTimeAndANewCoreStartsAtZero) {
    setUptime(1000);
    EXPECT_EQ(GameCore::sharedGameCore()->nowTimeStamp(), 0);
    GameCore::sharedGameCore()->getTimeManager()->setupData(answerWith("timestamp", picojson::value(1.5e9)));
    setUptime(1090);
    EXPECT_EQ(GameCore::sharedGameCore()->nowTimeStamp(), 1500000090);

    GameCore::releaseGameCore();
    EXPECT_EQ(GameCore::sharedGameCore()->nowTimeStamp(), 0);
}

TEST_F(GameClockTest, TheClockReadsTheHostsUptimeOnEveryRead) {
    TimeManager clock;
    setUptime(7);
    clock.setupData(answerWith("timestamp", picojson::value(100.0)));
    // Drops the calls recorded so far, so an uptime read made by setupData is not counted below.
    HostRecord::reset();
    setUptime(9);
    EXPECT_EQ(clock.nowTimeStamp(), 102);
    setUptime(12);
    EXPECT_EQ(clock.nowTimeStamp(), 105);
    int uptimeReads = 0;
    // The comparison adds 1 for a matching call and 0 for another, so other host calls do not
    // disturb the count.
    for (const auto& call : HostRecord::calls()) uptimeReads += call.method == "NativeCodeLauncher.getSystemUptime";
    EXPECT_EQ(uptimeReads, 2);
}

}  // namespace
