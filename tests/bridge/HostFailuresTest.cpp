// A host that lacks a class or a method, throws, or answers null: the bridge answers its defaults, logs the class
// or method by name only, and leaves no Java exception behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/JniHelper.h"
#include "bridge/NativeCodeDownload.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Log.h"
#include "support/JvmTest.h"

namespace {

using namespace dovunative;
using testsupport::HostClassPath;
using testsupport::HostRecord;
using ::testing::IsEmpty;

// A bridge call whose answer is checked against its type's default.
struct DefaultCase {
    const char* name;
    std::function<bool()> answersDefault;
};

#define DEFAULT_CASE(call, defaultValue) \
    DefaultCase { #call, [] { return (call) == (defaultValue); } }
#define VOID_CASE(call) \
    DefaultCase { #call, [] { call; return true; } }

bool onlyDebugLines(const engine::LogCapture& log) {
    for (const engine::LogLine& line : log.lines()) {
        if (line.priority != engine::LOG_DEBUG || line.tag != "dovunative") return false;
    }
    return true;
}

class WithoutReachability : public testsupport::JvmTest {
protected:
    WithoutReachability() : JvmTest(HostClassPath::WithoutReachability) {}
};

TEST_F(WithoutReachability, EveryOperationAnswersItsDefaultAndLogsTheMissingClass) {
    const std::vector<DefaultCase> cases = {
        DEFAULT_CASE(NativeCodeReachability::isOnline(), false),
        DEFAULT_CASE(NativeCodeReachability::isReady(), false),
        VOID_CASE(NativeCodeReachability::startLogging()),
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_TRUE(c.answersDefault());
        EXPECT_FALSE(env()->ExceptionCheck());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "Failed to find class of jp/dovu/android/common/NativeCodeReachability");
        EXPECT_TRUE(onlyDebugLines(log));
    }
}

TEST_F(WithoutReachability, OtherHostClassesStillAnswer) {
    engine::LogCapture log;
    EXPECT_FALSE(NativeCodeReachability::isOnline());
    EXPECT_EQ(NativeCodeLauncher::getAppVersion(), "1.0.0");
    EXPECT_THAT(HostRecord::calls(),
                ::testing::ElementsAre(testsupport::HostCallRecord{"NativeCodeLauncher.getAppVersion", {}}));
    EXPECT_EQ(log.lines().size(), 1u);
}

class PartialLauncher : public testsupport::JvmTest {
protected:
    PartialLauncher() : JvmTest(HostClassPath::PartialLauncher) {}
};

TEST_F(PartialLauncher, MissingMethodsAnswerTheirDefaultAndLogTheMethod) {
    struct MissingCase {
        DefaultCase call;
        const char* method;
    };
    const std::vector<MissingCase> cases = {
        {DEFAULT_CASE(NativeCodeLauncher::getAppVersion(), ""), "getAppVersion"},
        {DEFAULT_CASE(NativeCodeLauncher::urlEncode("a&b"), ""), "urlEncode"},
        {DEFAULT_CASE(NativeCodeLauncher::checkStragePermission(), false), "checkStragePermission"},
        {DEFAULT_CASE(NativeCodeLauncher::stringFindCount("a|b", "|"), 0), "stringFindCount"},
        {DEFAULT_CASE(NativeCodeLauncher::getSystemUptime(), 0), "getSystemUptime"},
        {VOID_CASE(NativeCodeLauncher::twitter("/tmp/a.jpg", 3)), "twitter"},
        // Present, but answering a double where a float is asked for.
        {DEFAULT_CASE(NativeCodeLauncher::getOSVersion(), 0.0f), "getOSVersion"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.call.name);
        engine::LogCapture log;
        EXPECT_TRUE(c.call.answersDefault());
        EXPECT_FALSE(env()->ExceptionCheck());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, std::string("Failed to find static method id of ") + c.method);
        EXPECT_TRUE(onlyDebugLines(log));
    }
    EXPECT_THAT(HostRecord::calls(), IsEmpty());
}

TEST_F(PartialLauncher, MethodsTheHostHasStillAnswer) {
    engine::LogCapture log;
    EXPECT_EQ(NativeCodeLauncher::getAppVersion(), "");
    EXPECT_TRUE(NativeCodeLauncher::isSettingJapanese());
    EXPECT_THAT(HostRecord::calls(),
                ::testing::ElementsAre(testsupport::HostCallRecord{"NativeCodeLauncher.isSettingJapanese", {}}));
}

class ThrowingHost : public testsupport::JvmTest {};

TEST_F(ThrowingHost, AnExceptionFromTheHostGivesTheDefaultAndIsCleared) {
    struct ThrowCase {
        DefaultCase call;
        const char* method;
        const char* hostClass;
    };
    const std::vector<ThrowCase> cases = {
        {DEFAULT_CASE(NativeCodeReachability::isOnline(), false), "isOnline", "NativeCodeReachability"},
        {DEFAULT_CASE(NativeCodeLauncher::stringFindCount("a|b", "|"), 0), "stringFindCount", "NativeCodeLauncher"},
        {DEFAULT_CASE(NativeCodeLauncher::getSystemUptime(), 0), "getSystemUptime", "NativeCodeLauncher"},
        {DEFAULT_CASE(NativeCodeLauncher::getOSVersion(), 0.0f), "getOSVersion", "NativeCodeLauncher"},
        {DEFAULT_CASE(NativeCodeLauncher::getAppVersion(), ""), "getAppVersion", "NativeCodeLauncher"},
        {DEFAULT_CASE(NativeCodeKeychain::selectData("v51293"), ""), "selectData", "NativeCodeKeychain"},
        {VOID_CASE(NativeCodeKeychain::saveData("secret-0123", "v51293")), "saveData", "NativeCodeKeychain"},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.call.name);
        HostRecord::reset();
        HostRecord::fail(std::string(c.hostClass) + "." + c.method);
        engine::LogCapture log;
        EXPECT_TRUE(c.call.answersDefault());
        EXPECT_FALSE(env()->ExceptionCheck());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, std::string("Exception thrown by static method ") + c.method +
                                           " of jp/dovu/android/common/" + c.hostClass);
        EXPECT_TRUE(onlyDebugLines(log));
        EXPECT_EQ(HostRecord::calls().size(), 1u) << "the host method was reached";
    }
}

TEST_F(ThrowingHost, TheNextCallWorksAgain) {
    HostRecord::fail("NativeCodeReachability.isOnline");
    EXPECT_FALSE(NativeCodeReachability::isOnline());
    HostRecord::reset();
    EXPECT_TRUE(NativeCodeReachability::isOnline());
}

TEST_F(ThrowingHost, LogLinesNeverCarryArgumentsOrAnswers) {
    engine::LogCapture log;
    HostRecord::fail("NativeCodeKeychain.saveData");
    NativeCodeKeychain::saveData("secret-0123", "member_code");
    HostRecord::answer("NativeCodeKeychain.selectData", "secret-4567");
    HostRecord::fail("NativeCodeKeychain.selectData");
    NativeCodeKeychain::selectData("v51293");
    ASSERT_EQ(log.lines().size(), 2u);
    for (const engine::LogLine& line : log.lines()) {
        for (const char* value : {"secret-0123", "secret-4567", "member_code", "v51293"}) {
            EXPECT_EQ(line.text.find(value), std::string::npos) << line.text;
        }
    }
}

class NullAnswers : public testsupport::JvmTest {};

TEST_F(NullAnswers, ANullTextFromTheHostIsAnEmptyText) {
    struct NullCase {
        const char* method;
        std::function<std::string()> call;
    };
    const std::vector<NullCase> cases = {
        {"NativeCodeDownload.getSavePath", NativeCodeDownload::getSavePath},
        {"NativeCodeDownload.getItemSavePath", NativeCodeDownload::getItemSavePath},
        {"NativeCodeKeychain.selectData", [] { return NativeCodeKeychain::selectData("member_code"); }},
        {"NativeCodeLauncher.getAppVersion", NativeCodeLauncher::getAppVersion},
        {"NativeCodeLauncher.stringReplace", [] { return NativeCodeLauncher::stringReplace("a|b", "|", "\n"); }},
        {"NativeCodeLauncher.urlEncode", [] { return NativeCodeLauncher::urlEncode("a b"); }},
    };
    engine::LogCapture log;
    for (const NullCase& c : cases) {
        SCOPED_TRACE(c.method);
        HostRecord::reset();
        HostRecord::answerNull(c.method);
        EXPECT_EQ(c.call(), "");
        EXPECT_EQ(HostRecord::calls().size(), 1u);
    }
    EXPECT_THAT(log.lines(), IsEmpty());
}

class WithoutVirtualMachine : public testsupport::JvmTest {};

TEST_F(WithoutVirtualMachine, CallsAnswerTheirDefaultWithoutReachingTheHost) {
    JniHelper::setJavaVM(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(NativeCodeReachability::isOnline());
    EXPECT_EQ(NativeCodeLauncher::getAppVersion(), "");
    NativeCodeKeychain::saveData("secret-0123", "v51293");
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains("dovunative", "Failed to get the environment using GetEnv()"));
    EXPECT_TRUE(onlyDebugLines(log));
    EXPECT_THAT(HostRecord::calls(), IsEmpty());
}

}  // namespace
