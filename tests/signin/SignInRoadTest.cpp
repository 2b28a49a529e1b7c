// The sign-in scene from a launch with a stored account to the home scene:
// the image check, the sign-in command, the account secret, the fade.
#include "SignInFixture.h"
#include "Util/Language.h"
#include "Util/NetworkLayer.h"
#include "Util/ProgressNetworkLayer.h"
#include "engine/Transition.h"
#include "engine/draw/Sprite.h"
#include "item/BaseLight.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/ResourceManager.h"

namespace signintest {
namespace {

// Tests that a stored account signs in without an online check and reaches the home scene 0.4 s plus the fade later.
TEST_F(SignInTest, AStoredAccountSignsInAndReachesTheHomeScene) {
    picturesPresent();
    answer("sign_in", homeAnswer());
    launch(960, 640);
    ASSERT_NE(signInScene(), nullptr);
    ASSERT_TRUE(stepUntil([&] {
        WaterBoxManager* aquariums = GameCore::sharedGameCore()->getWaterBoxManager();
        return aquariums && aquariums->count() > 0;
    }));
    EXPECT_EQ(pages(), (std::vector<std::string>{"sign_in"}));
    const test_support::ReceivedRequest request = httpsServer->requests().front();
    EXPECT_EQ(request.field("member_id"), "77");
    EXPECT_EQ(request.field("code"), "c77");
    ASSERT_NE(signInScene(), nullptr);
    EXPECT_TRUE(signInScene()->getLoadingSprite()->isVisible());

    // The game starts 0.4 s after the answer, through a fade of 0.6 s.
    seconds(0.3f);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
    seconds(0.2f);
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
    seconds(0.7f);
    SelfGameScene* home = homeScene();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->getEnteredOnce());
    EXPECT_EQ(PNRecordIO::maxRecord("boot_count"), 1);
    EXPECT_EQ(GameCore::sharedGameCore()->getSelfGameScene(), home);
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getId(), 77);
    EXPECT_EQ(GameCore::sharedGameCore()->getWaterBoxManager()->getCurrentWaterBox()->getFishes()->count(), 3u);
    EXPECT_EQ(Server::sharedServer()->getDelegate(), static_cast<ServerDelegate*>(home));
    EXPECT_EQ(callsOf("NativeCodeLauncher.initPaymentObserver"), 1u);
    EXPECT_EQ(pages(), (std::vector<std::string>{"sign_in"}));
    // The light beams' sheet was there before the answer built the lights.
    WaterBox* second = GameCore::sharedGameCore()->getWaterBoxManager()->getWaterBox(2);
    ASSERT_NE(second, nullptr);
    BaseLight* light = nullptr;
    for (engine::Ref* item : *second->getItems()) {
        if (!light) light = dynamic_cast<BaseLight*>(item);
    }
    ASSERT_NE(light, nullptr);
    EXPECT_NE(light->getLightSprite(), nullptr);
}

struct SecretCase {
    const char* name;
    const char* answerSecret;  // null: the answer carries no "s_code"
    const char* kept;
};

class SecretTest : public SignInTest, public ::testing::WithParamInterface<SecretCase> {};

// Tests that the account secret is stored only when the answer carries one.
TEST_P(SecretTest, TheSecretIsKeptOnlyWhenTheAnswerCarriesOne) {
    picturesPresent();
    dovunative::NativeCodeKeychain::saveData("old-secret", "v51293");
    std::string body = homeAnswer();
    const std::string key = "\"s_code\": \"secret-from-server\"";
    const std::size_t at = body.find(key);
    ASSERT_NE(at, std::string::npos);
    body.replace(at, key.size(), GetParam().answerSecret ? std::string("\"s_code\": \"") + GetParam().answerSecret + "\""
                                                          : std::string("\"no_code\": 0"));
    answer("sign_in", body);
    launch(960, 640);
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
    EXPECT_EQ(dovunative::NativeCodeKeychain::selectData("v51293"), GetParam().kept);
    // The next sign-in sends what is kept.
    EXPECT_EQ(httpsServer->requests().front().field("s_code"), "old-secret");
}

INSTANTIATE_TEST_SUITE_P(Answers, SecretTest,
                         ::testing::Values(SecretCase{"WithSecret", "fresh", "fresh"},
                                           SecretCase{"WithoutSecret", nullptr, "old-secret"}),
                         [](const ::testing::TestParamInfo<SecretCase>& info) { return std::string(info.param.name); });

// Tests that missing pictures are asked for once, downloaded with a counter, and a failed download asks again.
TEST_F(SignInTest, MissingPicturesAreAskedForCountedAndRetried) {
    picturesPresent(false);
    answer("check_online", R"({"exception":0,"download_no":1})");
    answer("sign_in", homeAnswer());
    launch(960, 640);
    ASSERT_TRUE(stepUntil([&] { return boards().size() == 1; }));
    EXPECT_EQ(pages(), (std::vector<std::string>{"check_online"}));
    EXPECT_EQ(ResourceManager::shared()->getDownloadNo(), 1);
    EXPECT_NE(boards()[0].find("MB"), std::string::npos) << boards()[0];
    EXPECT_FALSE(signInScene()->getNetworkLayer()->runningIndicator());
    const int missing = ResourceManager::shared()->downloadFileCount();
    ASSERT_GT(missing, 0);

    // A return from the background asks the online check again, but not the question.
    backAndForth();
    ASSERT_TRUE(waitForPage("check_online", 2));
    ASSERT_TRUE(stepUntil([&] { return !signInScene()->getNetworkLayer()->runningIndicator(); }));
    EXPECT_EQ(boards().size(), 1u);

    // The image server knows none of the pictures: all fail.
    pressOk();
    ProgressNetworkLayer* counter = signInScene()->getDownloadLayer();
    EXPECT_EQ(counter->getTotal(), missing);
    ASSERT_TRUE(stepUntil([&] { return boards().size() == 1 && !counter->runningIndicator(); }));
    EXPECT_EQ(counter->getDone(), missing);
    EXPECT_EQ(boards()[0], Language::lan(111));
    EXPECT_EQ(count("sign_in"), 0u);

    // Its OK runs the step again: the check, then the question.
    pressOk();
    ASSERT_TRUE(waitForPage("check_online", 3));
    ASSERT_TRUE(stepUntil([&] { return boards().size() == 1; }));
    EXPECT_NE(boards()[0].find("MB"), std::string::npos);

    // This time the pictures are there once the download has run.
    picturesPresent(true);
    pressOk();
    ASSERT_TRUE(waitForPage("sign_in"));
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
}

// Tests that the scene waits for the host's reachability monitor, asking every 0.5 s.
TEST_F(SignInTest, TheSignInWaitsForTheReachabilityMonitor) {
    picturesPresent();
    answer("sign_in", homeAnswer());
    testsupport::HostRecord::answer("NativeCodeReachability.isReady", "false");
    launch(960, 640);
    seconds(1.6f);
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_EQ(signInScene()->getRequestStepRuns(), 0u);
    testsupport::HostRecord::answer("NativeCodeReachability.isReady", "true");
    seconds(0.5f);
    EXPECT_EQ(signInScene()->getRequestStepRuns(), 1u);
    ASSERT_TRUE(waitForPage("sign_in"));
    seconds(2.f);
    EXPECT_EQ(count("sign_in"), 1u);
}

struct StorageCase {
    const char* name;
    bool externalStorage;
    int message;
};

class StorageTest : public SignInTest, public ::testing::WithParamInterface<StorageCase> {};

// Tests that without download directories the storage message shows 0.2 s later and nothing is sent.
TEST_P(StorageTest, WithoutDownloadDirectoriesTheStorageMessageShows) {
    testsupport::HostRecord::answer("NativeCodeDownload.createResourceDownloadDir", "false");
    testsupport::HostRecord::answer("NativeCodeDownload.enabledSDCard", GetParam().externalStorage ? "true" : "false");
    launch(960, 640);
    seconds(0.1f);
    EXPECT_TRUE(boards().empty());
    seconds(0.2f);
    std::string text = Language::lan(GetParam().message);
    for (char& ch : text) ch = ch == '|' ? '\n' : ch;
    EXPECT_EQ(boards(), (TextList{text}));
    seconds(2.f);
    EXPECT_TRUE(httpsServer->requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, StorageTest,
                         ::testing::Values(StorageCase{"WithExternalStorage", true, 113},
                                           StorageCase{"WithoutExternalStorage", false, 112}),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return std::string(info.param.name); });

// Tests that a return from the background while the sign-in is under way sends no second sign-in.
TEST_F(SignInTest, AReturnWhileSigningInSendsNoSecondSignIn) {
    picturesPresent();
    httpsServer->answerPage(kRoute, "sign_in", test_support::ServerAnswer::json(homeAnswer()).delayed(1500));
    launch(960, 640);
    ASSERT_TRUE(waitForPage("sign_in"));
    backAndForth();
    ASSERT_TRUE(stepUntil([&] { return homeScene() != nullptr; }));
    EXPECT_EQ(count("sign_in"), 1u);
}

}  // namespace
}  // namespace signintest
