// The sign-in scene's answers to the server client's verdicts: the waiting
// ones hold until the app returns from the background, the others retry.
#include "SignInFixture.h"
#include "Util/Language.h"
#include "Util/NetworkLayer.h"
#include "engine/draw/Sprite.h"

namespace signintest {
namespace {

struct VerdictCase {
    const char* name;
    const char* answer;  // of the first sign-in
    const char* board;   // the text shown
    bool retries;        // OK sends the sign-in again 0.5 s later
    int storePages;      // OK opens the store page
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class SignInVerdictTest : public SignInTest, public ::testing::WithParamInterface<VerdictCase> {};

// Tests each verdict's board, and that only reboots and errors retry while the others wait for the foreground.
TEST_P(SignInVerdictTest, EachVerdictRetriesOrWaitsForTheForeground) {
    const VerdictCase& c = GetParam();
    picturesPresent();
    httpsServer->answerPage(kRoute, "sign_in", test_support::ServerAnswer::json(c.answer).onlyOnce());
    answer("sign_in", homeAnswer());
    launch(960, 640);
    ASSERT_TRUE(stepUntil([&] { return boards().size() == 1; }));
    // Boards break lines where the message has "|".
    std::string shown = c.board;
    for (char& ch : shown) ch = ch == '|' ? '\n' : ch;
    EXPECT_EQ(boards()[0], shown);
    SignInScene* scene = signInScene();
    EXPECT_EQ(scene->isSigningIn(), c.retries);
    EXPECT_EQ(scene->getLoadingSprite()->isVisible(), c.retries);
    pressOk();
    EXPECT_EQ(callsOf("NativeCodeLauncher.versionup"), static_cast<unsigned>(c.storePages));
    if (c.retries) {
        // Not before the 0.5 s have passed.
        seconds(0.4f);
        EXPECT_EQ(count("sign_in"), 1u);
        ASSERT_TRUE(waitForPage("sign_in", 2));
    } else {
        seconds(2.f);
        EXPECT_EQ(count("sign_in"), 1u);
        EXPECT_FALSE(scene->getLoadingSprite()->isVisible());
        backAndForth();
        ASSERT_TRUE(waitForPage("sign_in", 2));
    }
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, SignInVerdictTest,
    ::testing::Values(VerdictCase{"Maintenance", R"({"exception":2,"exception_message":"closed"})", "closed", false, 0},
                      VerdictCase{"End", R"({"exception":9})", "", false, 0},
                      VerdictCase{"MovedAccount", R"({"exception":4,"exception_message":"moved"})", "moved", false, 0},
                      VerdictCase{"Update", R"({"exception":3,"exception_message":"update"})", "update", false, 1},
                      VerdictCase{"Reboot", R"(not an answer)", Language::lan(44), true, 0},
                      VerdictCase{"BusinessError", R"({"exception":1})", Language::lan(38), true, 0}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// Tests that without network the offline text shows 0.2 s later and its OK retries.
TEST_F(SignInTest, OfflineShowsTheTextLaterAndRetries) {
    picturesPresent();
    answer("sign_in", homeAnswer());
    setOnline(false);
    launch(960, 640);
    seconds(0.1f);
    EXPECT_TRUE(boards().empty());
    seconds(0.2f);
    ASSERT_EQ(boards(), (TextList{Language::lan(43)}));
    EXPECT_TRUE(httpsServer->requests().empty());
    setOnline(true);
    pressOk();
    ASSERT_TRUE(waitForPage("sign_in"));
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
}

// Tests that a held sign-in scene sends nothing until the app returns from the background.
TEST_F(SignInTest, AHeldSignInWaitsForTheForeground) {
    picturesPresent();
    // No first-start help lies over the home scene's dialog.
    for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    answer("sign_in", homeAnswer());
    launch(960, 640);
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
    // Maintenance reached at home.
    homeScene()->delegate_maintenance("closed");
    seconds(0.5f);
    ASSERT_TRUE(testsupport::tapNewestOk(homeScene()->getMessageLayer()));
    ASSERT_TRUE(stepUntil([&] { return signInScene() != nullptr && signInScene()->getRequestStepRuns() > 0; }));
    seconds(2.f);
    EXPECT_EQ(count("sign_in"), 1u);
    EXPECT_FALSE(signInScene()->getLoadingSprite()->isVisible());
    backAndForth();
    ASSERT_TRUE(waitForPage("sign_in", 2));
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
}

}  // namespace
}  // namespace signintest
