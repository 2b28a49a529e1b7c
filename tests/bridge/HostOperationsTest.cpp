// Every bridge operation reaches its host method with its arguments converted, and converts the answer back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeCamera.h"
#include "bridge/NativeCodeDownload.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Log.h"
#include "support/JvmTest.h"

namespace {

using namespace dovunative;
using testsupport::HostCallRecord;
using testsupport::HostRecord;

std::string shown(bool value) { return value ? "true" : "false"; }
std::string shown(int value) { return std::to_string(value); }
std::string shown(int64_t value) { return std::to_string(value); }
std::string shown(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
std::string shown(const std::string& value) { return "\"" + value + "\""; }

template <typename F>
std::function<std::string()> answerOf(F operation) {
    return [operation] { return shown(operation()); };
}

template <typename F>
std::function<std::string()> noAnswer(F operation) {
    return [operation] {
        operation();
        return std::string();
    };
}

struct OperationCase {
    std::string method;                       // the host method, "Class.method"
    std::function<std::string()> operation;   // the bridge call; its answer shown as text ("" when none)
    std::vector<std::string> arguments;       // what the host must receive
    const char* hostAnswer;                   // what the host answers (null: no answer)
    std::string answer;                       // what the library must answer
};

const std::vector<OperationCase>& operationCases() {
    static const std::vector<OperationCase> cases = {
        {"NativeCodeAD.initADynamic", noAnswer(NativeCodeAD::initADynamic), {}, nullptr, ""},
        {"NativeCodeAD.displayADynamic", noAnswer([] { NativeCodeAD::displayADynamic(true); }), {"true"}, nullptr, ""},
        {"NativeCodeAD.displayADynamic", noAnswer([] { NativeCodeAD::displayADynamic(false); }), {"false"}, nullptr,
         ""},
        {"NativeCodeAD.isDisplay", answerOf(NativeCodeAD::isDisplay), {}, "true", "true"},
        {"NativeCodeAD.isDisplay", answerOf(NativeCodeAD::isDisplay), {}, "false", "false"},
        {"NativeCodeAD.initDovucon", noAnswer(NativeCodeAD::initDovucon), {}, nullptr, ""},
        {"NativeCodeAD.displayDovucon", noAnswer(NativeCodeAD::displayDovucon), {}, nullptr, ""},
        {"NativeCodeAD.displayDovuconForResult", noAnswer(NativeCodeAD::displayDovuconForResult), {}, nullptr, ""},
        {"NativeCodeAD.nonDisplayDovucon", noAnswer(NativeCodeAD::nonDisplayDovucon), {}, nullptr, ""},
        {"NativeCodeAD.notificationConversionDovucon", noAnswer(NativeCodeAD::notificationConversionDovucon), {},
         nullptr, ""},
        {"NativeCodeAD.displayingDovucon", answerOf(NativeCodeAD::displayingDovucon), {}, "true", "true"},
        {"NativeCodeAD.initBead", noAnswer(NativeCodeAD::initBead), {}, nullptr, ""},
        {"NativeCodeAD.displayBead", noAnswer(NativeCodeAD::displayBead), {}, nullptr, ""},
        {"NativeCodeAD.startMAT", noAnswer(NativeCodeAD::startMAT), {}, nullptr, ""},

        {"NativeCodeCamera.checkedPermissionCameraRole", answerOf(NativeCodeCamera::checkedPermissionCameraRole), {},
         "false", "false"},
        {"NativeCodeCamera.checkPermissionCameraRole", noAnswer(NativeCodeCamera::checkPermissionCameraRole), {},
         nullptr, ""},
        {"NativeCodeCamera.saveImage", noAnswer([] { NativeCodeCamera::saveImage("/tmp/photo 1.jpg"); }),
         {"/tmp/photo 1.jpg"}, nullptr, ""},

        {"NativeCodeDownload.existsFile", answerOf([] { return NativeCodeDownload::existsFile("fish_12_1.png"); }),
         {"fish_12_1.png"}, "true", "true"},
        {"NativeCodeDownload.getSavePath", answerOf(NativeCodeDownload::getSavePath), {}, "/data/fish",
         "\"/data/fish\""},
        {"NativeCodeDownload.enabledSDCard", answerOf(NativeCodeDownload::enabledSDCard), {}, "true", "true"},
        {"NativeCodeDownload.createResourceDownloadDir", answerOf(NativeCodeDownload::createResourceDownloadDir), {},
         "false", "false"},
        {"NativeCodeDownload.existsItemFile",
         answerOf([] { return NativeCodeDownload::existsItemFile("item_3.png"); }), {"item_3.png"}, "true", "true"},
        {"NativeCodeDownload.getItemSavePath", answerOf(NativeCodeDownload::getItemSavePath), {}, "/data/item",
         "\"/data/item\""},

        {"NativeCodeKeychain.existKey", answerOf([] { return NativeCodeKeychain::existKey("member_code"); }),
         {"member_code"}, "true", "true"},
        {"NativeCodeKeychain.selectData", answerOf([] { return NativeCodeKeychain::selectData("v51293"); }),
         {"v51293"}, "s3cr3t", "\"s3cr3t\""},
        {"NativeCodeKeychain.saveData", noAnswer([] { NativeCodeKeychain::saveData("the value", "v51293"); }),
         {"the value", "v51293"}, nullptr, ""},

        {"NativeCodeLauncher.showReviewAlert", noAnswer(NativeCodeLauncher::showReviewAlert), {}, nullptr, ""},
        {"NativeCodeLauncher.showPelnaAppsAlert", noAnswer(NativeCodeLauncher::showPelnaAppsAlert), {}, nullptr, ""},
        {"NativeCodeLauncher.showApps", noAnswer(NativeCodeLauncher::showApps), {}, nullptr, ""},
        {"NativeCodeLauncher.showRankings", noAnswer(NativeCodeLauncher::showRankings), {}, nullptr, ""},
        {"NativeCodeLauncher.reportScore", noAnswer([] { NativeCodeLauncher::reportScore(int64_t{5000000000}); }),
         {"5000000000"}, nullptr, ""},
        {"NativeCodeLauncher.reportScore", noAnswer([] { NativeCodeLauncher::reportScore(int64_t{-1}); }), {"-1"},
         nullptr, ""},
        {"NativeCodeLauncher.preloadAppNotifier", noAnswer(NativeCodeLauncher::preloadAppNotifier), {}, nullptr, ""},
        {"NativeCodeLauncher.showAppNotifier", noAnswer(NativeCodeLauncher::showAppNotifier), {}, nullptr, ""},
        {"NativeCodeLauncher.getSystemUptime", answerOf(NativeCodeLauncher::getSystemUptime), {}, "9876543210123",
         "9876543210123"},
        {"NativeCodeLauncher.checkCompletedAchievement", noAnswer(NativeCodeLauncher::checkCompletedAchievement), {},
         nullptr, ""},
        {"NativeCodeLauncher.copyClipBoard", answerOf([] { return NativeCodeLauncher::copyClipBoard("AB12CD34"); }),
         {"AB12CD34"}, "false", "false"},
        {"NativeCodeLauncher.initPush", noAnswer(NativeCodeLauncher::initPush), {}, nullptr, ""},
        {"NativeCodeLauncher.purchase", noAnswer([] { NativeCodeLauncher::purchase(7); }), {"7"}, nullptr, ""},
        {"NativeCodeLauncher.twitter", noAnswer([] { NativeCodeLauncher::twitter("/tmp/shot.jpg", 42); }),
         {"/tmp/shot.jpg", "42"}, nullptr, ""},
        {"NativeCodeLauncher.twitter", noAnswer([] { NativeCodeLauncher::twitter("", 450); }), {"", "450"}, nullptr,
         ""},
        {"NativeCodeLauncher.facebook", noAnswer([] { NativeCodeLauncher::facebook("/tmp/shot.png", 3); }),
         {"/tmp/shot.png", "3"}, nullptr, ""},
        {"NativeCodeLauncher.review", noAnswer(NativeCodeLauncher::review), {}, nullptr, ""},
        {"NativeCodeLauncher.versionup", noAnswer(NativeCodeLauncher::versionup), {}, nullptr, ""},
        {"NativeCodeLauncher.setIconBadgeNumber", noAnswer([] { NativeCodeLauncher::setIconBadgeNumber(12); }),
         {"12"}, nullptr, ""},
        {"NativeCodeLauncher.getOSVersion", answerOf(NativeCodeLauncher::getOSVersion), {}, "13.5", "13.5"},
        {"NativeCodeLauncher.getAppVersion", answerOf(NativeCodeLauncher::getAppVersion), {}, "2.4.1", "\"2.4.1\""},
        {"NativeCodeLauncher.initPaymentObserver", noAnswer(NativeCodeLauncher::initPaymentObserver), {}, nullptr,
         ""},
        {"NativeCodeLauncher.openWebView",
         noAnswer([] { NativeCodeLauncher::openWebView("https://example.test/kiyaku_j.html", "利用規約"); }),
         {"https://example.test/kiyaku_j.html", "利用規約"}, nullptr, ""},
        {"NativeCodeLauncher.openCustomWebView",
         noAnswer([] { NativeCodeLauncher::openCustomWebView("https://example.test/news", 10.5f, -2.0f, 640.0f,
                                                             0.25f); }),
         {"https://example.test/news", "10.5", "-2.0", "640.0", "0.25"}, nullptr, ""},
        {"NativeCodeLauncher.closeCustomWebView", noAnswer(NativeCodeLauncher::closeCustomWebView), {}, nullptr, ""},
        {"NativeCodeLauncher.hideCustomWebView", noAnswer(NativeCodeLauncher::hideCustomWebView), {}, nullptr, ""},
        {"NativeCodeLauncher.showCustomWebView", noAnswer(NativeCodeLauncher::showCustomWebView), {}, nullptr, ""},
        {"NativeCodeLauncher.stringFindCount",
         answerOf([] { return NativeCodeLauncher::stringFindCount("a|b|c", "|"); }), {"a|b|c", "|"}, "-3", "-3"},
        {"NativeCodeLauncher.stringReplace",
         answerOf([] { return NativeCodeLauncher::stringReplace("一行|二行", "|", "\n"); }), {"一行|二行", "|", "\n"},
         "一行\n二行", "\"一行\n二行\""},
        {"NativeCodeLauncher.urlEncode", answerOf([] { return NativeCodeLauncher::urlEncode("a b&c"); }),
         {"a b&c"}, "a+b%26c", "\"a+b%26c\""},
        {"NativeCodeLauncher.releaseMemory", noAnswer(NativeCodeLauncher::releaseMemory), {}, nullptr, ""},
        {"NativeCodeLauncher.isSettingJapanese", answerOf(NativeCodeLauncher::isSettingJapanese), {}, "true", "true"},
        {"NativeCodeLauncher.isSimulator", answerOf(NativeCodeLauncher::isSimulator), {}, "true", "true"},
        {"NativeCodeLauncher.checkStragePermission", answerOf(NativeCodeLauncher::checkStragePermission), {}, "false",
         "false"},

        {"NativeCodeReachability.startLogging", noAnswer(NativeCodeReachability::startLogging), {}, nullptr, ""},
        {"NativeCodeReachability.isOnline", answerOf(NativeCodeReachability::isOnline), {}, "false", "false"},
        {"NativeCodeReachability.isOnline", answerOf(NativeCodeReachability::isOnline), {}, "true", "true"},
        {"NativeCodeReachability.isReady", answerOf(NativeCodeReachability::isReady), {}, "true", "true"},
    };
    return cases;
}

class HostOperations : public testsupport::JvmTest {};

TEST_F(HostOperations, EachReachesItsHostMethodWithItsArgumentsAndConvertsTheAnswer) {
    engine::LogCapture log;
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.method + " answering " + (c.hostAnswer ? c.hostAnswer : "nothing"));
        HostRecord::reset();
        if (c.hostAnswer) HostRecord::answer(c.method, c.hostAnswer);
        EXPECT_EQ(c.operation(), c.answer);
        EXPECT_THAT(HostRecord::calls(), ::testing::ElementsAre(HostCallRecord{c.method, c.arguments}));
        ASSERT_FALSE(env()->ExceptionCheck());
    }
    EXPECT_THAT(log.lines(), ::testing::IsEmpty());
}

TEST_F(HostOperations, TextsHandedEitherWayAreReleased) {
    // A text the library keeps a reference to stays reachable on the host: every such text counts.
    for (int round = 0; round < 3; ++round) {
        for (const OperationCase& c : operationCases()) c.operation();
    }
    EXPECT_EQ(HostRecord::heldTexts(), 0);
}

TEST_F(HostOperations, HeldTextsAreSeenWhileAReferenceIsKept) {
    // The check above can fail: a reference kept to a host answer is counted until it is dropped.
    jclass launcher = env()->FindClass("jp/dovu/android/common/NativeCodeLauncher");
    ASSERT_NE(launcher, nullptr);
    jmethodID getAppVersion = env()->GetStaticMethodID(launcher, "getAppVersion", "()Ljava/lang/String;");
    ASSERT_NE(getAppVersion, nullptr);
    jobject kept = env()->CallStaticObjectMethod(launcher, getAppVersion);
    ASSERT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(HostRecord::heldTexts(), 1);
    env()->DeleteLocalRef(kept);
    env()->DeleteLocalRef(launcher);
    EXPECT_EQ(HostRecord::heldTexts(), 0);
}

TEST_F(HostOperations, ConstantOperationsAnswerWithoutAskingTheHost) {
    NativeCodeLauncher::reportAchievement("achievement_1", 100.0f);
    EXPECT_TRUE(NativeCodeLauncher::removeFilePath("/tmp/a.png"));
    EXPECT_TRUE(NativeCodeLauncher::twitterLogout());
    EXPECT_FALSE(NativeCodeLauncher::isiPhoneX());
    EXPECT_FALSE(NativeCodeLauncher::isiPadPro129());
    EXPECT_THAT(HostRecord::calls(), ::testing::IsEmpty());
}

}  // namespace
