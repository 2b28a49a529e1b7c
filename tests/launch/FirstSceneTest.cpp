// The first scene: sign-in with a stored account id and an account code in the keychain, otherwise the terms
// scene after install tracking on the very first start; and the move of an older install's account code.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "Util/PNRecordIO.h"
#include "bridge/NativeCodeKeychain.h"
#include "scene/LegalScene.h"
#include "scene/SignInScene.h"

namespace {

using dovunative::NativeCodeKeychain;
using testsupport::HostRecord;

// The cast gives null for a layer of another type and also when runningLayer() finds no scene or
// no child, so false does not say which. That is why the tests ask both helpers: a launch that ran
// neither scene then fails too.
bool runsSignIn() { return dynamic_cast<SignInScene*>(runningLayer()) != nullptr; }
bool runsTerms() { return dynamic_cast<LegalScene*>(runningLayer()) != nullptr; }

// Records and keychain both outlive a relaunch, so each case clears them and stores its own before
// starting a new process.
TEST_F(LaunchTest, TheAccountIdAndTheKeychainCodeChooseTheFirstScene) {
    struct SceneCase {
        const char* name;
        // Zero stands for no account. The case with -2 signs in, so the rule is "not zero", not
        // "above zero".
        int memberId;
        std::optional<std::string> keychainCode;  // none: no entry
        bool signIn;
    };
    const std::vector<SceneCase> cases = {
        {"account id and code", 5, std::string("Ab3dEf7h"), true},
        {"account id, no keychain entry", 5, std::nullopt, false},
        {"account id, empty code", 5, std::string(""), false},
        {"code without account id", 0, std::string("Ab3dEf7h"), false},
        {"negative account id and code", -2, std::string("Ab3dEf7h"), true},
        {"nothing", 0, std::nullopt, false},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        eraseRecords();
        std::filesystem::remove(testsupport::EmbeddedJvm::dataDirectory() + "/keychain.properties");
        PNRecordIO::write("member_id", c.memberId);
        // Marks install tracking as already started. Without it the cases that end at the terms
        // would call startMAT, and the zero expected below would fail.
        PNRecordIO::write("first_start", 1);
        // std::nullopt leaves no entry at all, while an empty string is saved as an entry without
        // content. Both must lead to the terms.
        if (c.keychainCode) NativeCodeKeychain::saveData(*c.keychainCode, "member_code");
        relaunch();
        EXPECT_EQ(runsSignIn(), c.signIn);
        EXPECT_EQ(runsTerms(), !c.signIn);
        EXPECT_EQ(callsOf("NativeCodeLauncher.setIconBadgeNumber"), c.signIn ? 0u : 1u);
        EXPECT_EQ(callsOf("NativeCodeAD.startMAT"), 0u);
    }
}

// The launch writes no first_start on the way to sign-in, so tracking is still due if a later
// start finds no account.
TEST_F(LaunchTest, ASignInLaunchLeavesTheBadgeAndTheFirstStartFlagAlone) {
    PNRecordIO::write("member_id", 5);
    NativeCodeKeychain::saveData("Ab3dEf7h", "member_code");
    // launch() does not move the mark, as relaunch() does, so the saveData call above would
    // otherwise count as one of the launch's own.
    markCalls();
    launch();
    EXPECT_TRUE(runsSignIn());
    EXPECT_EQ(callsOf("NativeCodeLauncher.setIconBadgeNumber"), 0u);
    EXPECT_EQ(callsOf("NativeCodeAD.startMAT"), 0u);
    EXPECT_EQ(PNRecordIO::maxRecord("first_start"), 0);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 1u);
}

TEST_F(LaunchTest, InstallTrackingStartsOnceOnTheFirstLaunchWithoutAnAccount) {
    launch();
    EXPECT_EQ(callsOf("NativeCodeAD.startMAT"), 1u);
    EXPECT_EQ(PNRecordIO::maxRecord("first_start"), 1);
    // The same writable folder is used again, so first_start is now read as 1. The counts below
    // cover this second start alone, because relaunch() moves the mark.
    relaunch();
    EXPECT_TRUE(runsTerms());
    EXPECT_EQ(callsOf("NativeCodeAD.startMAT"), 0u);
    EXPECT_EQ(callsOf("NativeCodeLauncher.setIconBadgeNumber"), 1u);
    // An account id without a code in the keychain is no account, and tracking still does not start again.
    PNRecordIO::write("member_id", 9);
    relaunch();
    EXPECT_TRUE(runsTerms());
    EXPECT_EQ(callsOf("NativeCodeAD.startMAT"), 0u);
}

// The code starts out in the record. The launch must sign in with it, copy it to the keychain and
// then empty the record, all in one start.
TEST_F(LaunchTest, AnOlderInstallsAccountCodeMovesIntoTheKeychain) {
    PNRecordIO::write("member_id", 5);
    PNRecordIO::writeString("member_code", "Zx81Qw2e");
    markCalls();
    launch();
    EXPECT_TRUE(runsSignIn());
    EXPECT_EQ(PNRecordIO::maxRecordString("member_code"), "");
    EXPECT_TRUE(NativeCodeKeychain::existKey("member_code"));
    EXPECT_EQ(NativeCodeKeychain::selectData("member_code"), "Zx81Qw2e");
    EXPECT_EQ(callsOf("NativeCodeKeychain.saveData"), 1u);
    for (const auto& call : callsSinceLaunch()) {
        if (call.method == "NativeCodeKeychain.saveData") {
            // The value comes first and the key second, as in the saveData calls of the tests.
            EXPECT_EQ(call.arguments, (std::vector<std::string>{"Zx81Qw2e", "member_code"}));
        }
    }
    // The next launch finds the code in the keychain only.
    relaunch();
    EXPECT_TRUE(runsSignIn());
    EXPECT_EQ(callsOf("NativeCodeKeychain.saveData"), 0u);
}

// The launch may empty the record once the save went through, the entry exists and it reads back
// the same. Each case breaks one of these, and losing the record then would lose the account.
TEST_F(LaunchTest, AnAccountCodeTheKeychainDidNotTakeStaysInTheRecordAndSignsInAllTheSame) {
    struct FailureCase {
        const char* name;
        void (*breakKeychain)();
    };
    const std::vector<FailureCase> cases = {
        {"the save throws", [] { HostRecord::fail("NativeCodeKeychain.saveData"); }},
        {"the entry is not there afterwards", [] { HostRecord::answer("NativeCodeKeychain.existKey", "false"); }},
        {"the entry holds something else", [] { HostRecord::answer("NativeCodeKeychain.selectData", "other"); }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures and answers set on the host stay across relaunches, so the previous case's
        // fault has to be cleared first.
        HostRecord::reset();
        eraseRecords();
        std::filesystem::remove(testsupport::EmbeddedJvm::dataDirectory() + "/keychain.properties");
        PNRecordIO::write("member_id", 5);
        PNRecordIO::writeString("member_code", "Zx81Qw2e");
        // Set after the records are written and before the relaunch, so that the launch's own
        // keychain calls meet the fault.
        c.breakKeychain();
        relaunch();
        EXPECT_TRUE(runsSignIn());
        EXPECT_EQ(PNRecordIO::maxRecordString("member_code"), "Zx81Qw2e");
        EXPECT_EQ(callsOf("NativeCodeLauncher.setIconBadgeNumber"), 0u);

        // With a working keychain the next launch finishes the move.
        HostRecord::reset();
        // The keychain file is kept here and may already hold the code from the failed attempt.
        // The move must end the same either way: record empty, code in the keychain.
        relaunch();
        EXPECT_TRUE(runsSignIn());
        EXPECT_EQ(PNRecordIO::maxRecordString("member_code"), "");
        EXPECT_EQ(NativeCodeKeychain::selectData("member_code"), "Zx81Qw2e");
    }
}

}  // namespace
