// The launch: its host calls in order, the language, the art size, the design resolution, the search paths, the
// director, the always-loaded sheets and the sounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "LaunchFixture.h"
#include "Util/Language.h"
#include "Util/PNRecordIO.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/SpriteFrame.h"
#include "network/ServerSettings.h"
#include "scene/LegalScene.h"

namespace {

using testsupport::HostCallRecord;
using testsupport::HostRecord;

// The order is part of the expectation, since the whole list is compared. With "ja" and "hd" it
// runs from "images" to "images/ja/hd/none", 14 paths. Index 7, the first one that depends on the
// art size, is read on its own in a test below.
std::vector<std::string> searchPaths(const std::string& language, const std::string& art) {
    return {"images",
            "images/common",
            "images/" + language,
            "sounds",
            "fonts",
            "particles",
            "plists",
            "images/common/" + art,
            "images/common/" + art + "/atlas",
            "images/common/" + art + "/fish",
            "images/common/" + art + "/item",
            "images/common/" + art + "/none",
            "images/" + language + "/" + art,
            "images/" + language + "/" + art + "/none"};
}

// EXPECT_NE does not end the function, so a missing frame has to be caught before it is used. A8
// is a format no caller expects, so the caller's comparison fails as well.
engine::PixelFormat formatOfFrame(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    EXPECT_NE(frame, nullptr) << name;
    if (!frame || !frame->getTexture()) return engine::PixelFormat::A8;
    return frame->getTexture()->getPixelFormat();
}

// Both settings are made before the launch, because the language and the OS version are asked
// while it runs.
TEST_F(LaunchTest, AFirstLaunchMakesItsHostCallsInOrderAndRunsTheTermsScene) {
    HostRecord::setSetting("coralune.language", "ja");
    HostRecord::setSetting("coralune.osVersion", "14.0");
    launch(1280, 800);

    // ElementsAre takes no extra, missing or swapped call. The keychain is asked for the code
    // although no account id is stored on this empty device. The badge is cleared and tracking
    // started after that, once the terms scene is the choice.
    EXPECT_THAT(callsSinceLaunch(),
                ::testing::ElementsAre(HostCallRecord{"NativeCodeLauncher.isSettingJapanese", {}},
                                       HostCallRecord{"NativeCodeReachability.startLogging", {}},
                                       HostCallRecord{"NativeCodeLauncher.getOSVersion", {}},
                                       HostCallRecord{"NativeCodeAD.initADynamic", {}},
                                       HostCallRecord{"NativeCodeAD.initDovucon", {}},
                                       HostCallRecord{"NativeCodeAD.initBead", {}},
                                       HostCallRecord{"NativeCodeAD.displayADynamic", {"false"}},
                                       HostCallRecord{"NativeCodeAD.nonDisplayDovucon", {}},
                                       HostCallRecord{"NativeCodeAD.notificationConversionDovucon", {}},
                                       HostCallRecord{"NativeCodeLauncher.preloadAppNotifier", {}},
                                       HostCallRecord{"NativeCodeKeychain.existKey", {"member_code"}},
                                       HostCallRecord{"NativeCodeLauncher.setIconBadgeNumber", {"0"}},
                                       HostCallRecord{"NativeCodeAD.startMAT", {}}));
    ASSERT_NE(app(), nullptr);
    EXPECT_TRUE(app()->hasLaunched());
    EXPECT_TRUE(app()->isAppJapanese());
    EXPECT_STREQ(Language::lanIdentifier(), "ja");
    EXPECT_NE(dynamic_cast<LegalScene*>(runningLayer()), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 1u);
    // The record is_hd holds 2 for HD art and 1 for SD. Version 14.0 is the lowest one tested that
    // gives HD.
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 2);
    EXPECT_EQ(PNRecordIO::maxRecord("first_start"), 1);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), searchPaths("ja", "hd"));
}

TEST_F(LaunchTest, TheDirectorRunsAtSixtyFramesInTwoDimensionsWithTheDepthTest) {
    launch();
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), engine::HostSurface::getView());
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_TRUE(director->isDepthTest());
    EXPECT_EQ(director->getProjection(), engine::Projection::_2D);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    // The ratio is height by width, here 0.625, the inverse of the r used in the table of surface
    // sizes below.
    EXPECT_FLOAT_EQ(app()->getAspectRatio(), 800.f / 1280.f);
}

// The width-to-height ratio r picks the design width: 1024 up to 1.6, 1080 up to 1.7, and 1136 for
// the wider surface tested here. The height stays 640. SD art halves both numbers, so 1600 x 960
// with r = 1.67 gives 540 x 320.
TEST_F(LaunchTest, SurfaceSizesChooseTheDesignSizeShownWhole) {
    struct SurfaceCase {
        int width, height;
        const char* osVersion;
        float designWidth, designHeight;
        // The smaller of the two scales applies, so the whole design area fits. For 1281 x 800 and
        // 1080 x 640 they are 1.186 and 1.25; 640 x 1.186 gives a height of 759 and the full width
        // is used. For 1360 x 800 the height decides: 1080 x 1.25 = 1350.
        float viewWidth, viewHeight;  // the part of the surface the design area is shown in
    };
    const std::vector<SurfaceCase> cases = {
        {1280, 800, "14.0", 1024, 640, 1280, 800},     // r = 1.6 exactly: the lower row
        {1281, 800, "14.0", 1080, 640, 1281, 759},     // just above 1.6
        {1360, 800, "14.0", 1080, 640, 1350, 800},     // r = 1.7 exactly
        {1920, 1080, "14.0", 1136, 640, 1917, 1080},   // r ≈ 1.78
        {2048, 1536, "14.0", 1024, 640, 2048, 1280},   // r ≈ 1.33, letterboxed
        {800, 1280, "14.0", 1024, 640, 800, 500},      // a portrait surface counts as narrow
        {1280, 800, "13.9", 512, 320, 1280, 800},
        {1920, 1080, "13.9", 568, 320, 1917, 1080},
        {1600, 960, "9", 540, 320, 1600, 948},
    };
    for (const SurfaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on OS " << c.osVersion);
        // A stored is_hd would win over the OS version, and every case after the first would keep
        // the first one's art size.
        eraseRecords();
        HostRecord::setSetting("coralune.osVersion", c.osVersion);
        relaunch(c.width, c.height);
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getFrameSize(), engine::Size(c.width, c.height));
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
        EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(c.designWidth, c.designHeight));
        // Scaling gives fractions, such as 1917 for 1136 x 1.6875, so one pixel of difference is
        // allowed.
        EXPECT_NEAR(view->getViewPortRect().size.width, c.viewWidth, 1.f);
        EXPECT_NEAR(view->getViewPortRect().size.height, c.viewHeight, 1.f);
        EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(c.designWidth, c.designHeight));
        // The layout factors follow the design size.
        EXPECT_FLOAT_EQ(WindowUtility::relocationX(960), c.designWidth);
        EXPECT_FLOAT_EQ(WindowUtility::relocationY(640), c.designHeight);
        // Lengths scale with the art size alone: 2 stays 2 with HD and becomes 1 with SD, however
        // wide the design is. Positions are different: 960 and 640, the layout's reference size,
        // land on the design area's far edges.
        EXPECT_FLOAT_EQ(WindowUtility::resizeX(2), c.designHeight == 640 ? 2.f : 1.f);
    }
}

// Zero or negative sides would make the ratio infinite, undefined or negative. One bad side is
// enough for the launch to use 0 as the ratio, which counts as the narrowest screen.
TEST_F(LaunchTest, ASurfaceReportedWithoutASizeStillLaunches) {
    for (const auto& size : {std::pair<int, int>{0, 0}, {1280, -5}, {-1, 800}}) {
        SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
        relaunch(size.first, size.second);
        ASSERT_NE(app(), nullptr);
        EXPECT_NE(dynamic_cast<LegalScene*>(runningLayer()), nullptr);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // A division by the missing size would show here as infinity or not-a-number, and the
        // layout would carry it on.
        EXPECT_TRUE(std::isfinite(win.width) && std::isfinite(win.height));
        EXPECT_FLOAT_EQ(WindowUtility::relocationX(960), 1024.f) << "laid out as the narrowest screen";
        EXPECT_FLOAT_EQ(app()->getAspectRatio(), 0.f);
    }
}

// The art size is decided once. The first start stores 1 for version 13.9; the second finds it and
// does not ask the host for the version again, although 17.0 would give HD.
TEST_F(LaunchTest, TheStoredSdChoiceSurvivesAnOsUpdate) {
    HostRecord::setSetting("coralune.osVersion", "13.9");
    launch();
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 1);
    // Index 7 is the first path that depends on the art size.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths()[7], "images/common/sd");

    HostRecord::setSetting("coralune.osVersion", "17.0");
    relaunch();
    EXPECT_EQ(callsOf("NativeCodeLauncher.getOSVersion"), 0u);
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 1);
    EXPECT_FALSE(WindowUtility::isHD());
    // The surface of 1280 x 800 has r = 1.6, so the width is 1024, halved to 512 for SD.
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(512, 320));
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), searchPaths("en", "sd"));
}

// The reverse of the test above: a stored 2 keeps HD although 8.0 would give SD, and again the
// version is not asked.
TEST_F(LaunchTest, AStoredHdChoiceIsHonouredOnAnOldOs) {
    PNRecordIO::write("is_hd", 2);
    HostRecord::setSetting("coralune.osVersion", "8.0");
    launch();
    EXPECT_EQ(callsOf("NativeCodeLauncher.getOSVersion"), 0u);
    EXPECT_TRUE(WindowUtility::isHD());
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 2);
}

// French stands for a language other than Japanese: the host's check says no, and both the texts
// and the picture folders become English.
TEST_F(LaunchTest, AnEnglishHostGetsEnglishPicturesAndTexts) {
    HostRecord::setSetting("coralune.language", "fr");
    launch();
    EXPECT_FALSE(app()->isAppJapanese());
    EXPECT_STREQ(Language::lanIdentifier(), "en");
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), searchPaths("en", "hd"));
}

TEST_F(LaunchTest, TheAlwaysLoadedSheetsComeIn16And32BitColourFromTheArtSizesFolder) {
    launch();
    // The buttons and the network board are in the 16-bit sheets; the logo and the eight loading
    // pictures keep 32 bits.
    EXPECT_EQ(formatOfFrame("btn_ok.png"), engine::PixelFormat::RGBA4444);
    EXPECT_EQ(formatOfFrame("board_network.png"), engine::PixelFormat::RGBA4444);
    EXPECT_EQ(formatOfFrame("logo.png"), engine::PixelFormat::RGBA8888);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(formatOfFrame("loading_" + std::to_string(i) + ".png"), engine::PixelFormat::RGBA8888);
    // The default format is global to the textures. It has to be back at 32 bits after the 16-bit
    // sheets, or pictures loaded later would lose colour depth too.
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
    // Kept as a copy, because the relaunch below destroys the frame cache and the frame with it.
    const engine::Size hdButton = engine::SpriteFrameCache::getInstance()->spriteFrameByName("btn_ok.png")->getOriginalSize();

    // Without this the stored HD choice would stand and version 12.0 would not be asked for.
    eraseRecords();
    HostRecord::setSetting("coralune.osVersion", "12.0");
    relaunch();
    const engine::Size sdButton = engine::SpriteFrameCache::getInstance()->spriteFrameByName("btn_ok.png")->getOriginalSize();
    // The same frame name must come from the other folder's sheet, where the picture has half the
    // width and half the height.
    EXPECT_FLOAT_EQ(sdButton.width * 2, hdButton.width);
    EXPECT_FLOAT_EQ(sdButton.height * 2, hdButton.height);
}

TEST_F(LaunchTest, TheTenSoundsArePreloadedFromThePackage) {
    launch();
    const auto& requests = engine::SoundEngine::getInstance()->getRecordedRequests();
    // An exact count on a new sound engine, so the launch neither plays a sound nor makes any
    // other request. ASSERT stops here if the list is empty, where the loop would pass without
    // checking anything.
    ASSERT_EQ(requests.size(), 10u);
    for (const auto& request : requests) {
        SCOPED_TRACE(request.file);
        EXPECT_EQ(request.request, engine::SoundEngine::Request::Preload);
        // Tells whether the file was found through the search paths, which therefore have to be
        // set before the preloading.
        EXPECT_TRUE(request.found);
    }
}

TEST_F(LaunchTest, TheLaunchStartsTheHttpWorkerWithTheServerSettingsAndSendsNothing) {
    // The client is not among the objects the fixture's reset destroys by name. Dropping it here
    // makes the launch set up a new one, which must take over the path stored below.
    engine::HttpClient::destroyInstance();
    // The path is a static setting that outlives this test, so the old value is kept and put back
    // at the end. The checks in between are EXPECTs, which do not leave the test early.
    const std::string previous = ServerSettings::getCaBundlePath();
    ServerSettings::setCaBundlePath("/etc/coralune-test-ca.pem");
    launch();
    EXPECT_EQ(engine::HttpClient::getInstance()->getCaBundlePath(), "/etc/coralune-test-ca.pem");
    // Waits up to 100 milliseconds for one completed request. Zero means that none completed in
    // that time.
    EXPECT_EQ(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::milliseconds(100)), 0u);
    ServerSettings::setCaBundlePath(previous);
}

// A host without the language check starts in English.
class LanguagelessHostLaunch : public LaunchTest {
protected:
    // The class path is handed over in the constructor, because it has to be known before SetUp
    // runs.
    LanguagelessHostLaunch() : LaunchTest(testsupport::HostClassPath::LanguagelessLauncher) {}
};

TEST_F(LanguagelessHostLaunch, StartsInEnglish) {
    // Japanese is set on purpose: the launch must end in English even so, which shows that the
    // language comes from the missing check and not from the setting.
    HostRecord::setSetting("coralune.language", "ja");
    launch();
    ASSERT_NE(app(), nullptr);
    EXPECT_FALSE(app()->isAppJapanese());
    EXPECT_STREQ(Language::lanIdentifier(), "en");
    EXPECT_EQ(callsOf("NativeCodeLauncher.isSettingJapanese"), 0u);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), searchPaths("en", "hd"));
    EXPECT_NE(dynamic_cast<LegalScene*>(runningLayer()), nullptr);
}

// An older host whose OS version answers another type: the failed call gives 0.0, so SD art.
class OlderHostLaunch : public LaunchTest {
protected:
    OlderHostLaunch() : LaunchTest(testsupport::HostClassPath::PartialLauncher) {}
};

// A version of 0.0 lies below 14, so the launch stores 1. The surface of 1920 x 1080 has r = 1.78,
// which gives 1136 x 640 and, halved for SD, 568 x 320.
TEST_F(OlderHostLaunch, ChoosesSdArtAndStillRunsTheFirstScene) {
    launch(1920, 1080);
    ASSERT_NE(app(), nullptr);
    // No language is set in this test, and the complete host without a setting gives English. One
    // failed host call does not spoil the answers of the others.
    EXPECT_TRUE(app()->isAppJapanese());
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 1);
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(568, 320));
    EXPECT_NE(dynamic_cast<LegalScene*>(runningLayer()), nullptr);
}

}  // namespace
