// The camera of the home scene: numbered pictures in the writable directory,
// the storage permission, share and save through the host, the board's
// closing and the share-bonus bubble.
#include <filesystem>

#include "Util/MenuButton.h"
#include "Util/PNRecordKeys.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "SwitcherFixture.h"
#include "fish/Fish.h"
#include "model/Player.h"
#include "engine/draw/Sprite.h"
#include "model/PlayerLevel.h"
#include "scene/CameraLayer.h"
#include "scene/WaterBoxLayer.h"

namespace hometest {
namespace {

class CameraTest : public SwitcherSceneTest {
protected:
    void start(const std::string& fixture = "sign_in.json") {
        startWith(fixtureText(fixture));
        if (HasFatalFailure()) return;
        camera = home->getCameraLayer();
        ASSERT_NE(camera, nullptr);
    }

    std::string pictureFile(int n) const { return writable + "/coralune_" + std::to_string(n) + ".jpg"; }
    static void denyStorage() { testsupport::HostRecord::answer("NativeCodeLauncher.checkStragePermission", "false"); }
    static void allowStorage() { testsupport::HostRecord::answer("NativeCodeLauncher.checkStragePermission", "true"); }
    static std::vector<testsupport::HostCallRecord> callsOf(const std::string& method) {
        std::vector<testsupport::HostCallRecord> found;
        for (const auto& call : testsupport::HostRecord::calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    CameraLayer* camera = nullptr;
};

// Tests that pictures are numbered from 1 by the record and the board opens over the aquarium.
TEST_F(CameraTest, PicturesAreNumberedByTheRecord) {
    start();
    ASSERT_TRUE(camera->getCameraButton()->isVisible());
    engine::Image window;
    ASSERT_TRUE(director()->renderPicture(&window));
    tap(camera->getCameraButton());
    ASSERT_TRUE(std::filesystem::exists(pictureFile(1)));
    EXPECT_EQ(PNRecordIO::maxRecord(CameraLayer::kCountRecord), 1);
    EXPECT_EQ(camera->getPicturePath(), writable + "/coralune_1.jpg");
    EXPECT_TRUE(camera->isBoardVisible());
    engine::Image board;
    ASSERT_TRUE(director()->renderPicture(&board));
    ASSERT_TRUE(engine::saveImageFile(board, "camera_board.png"));

    // The picture shows the aquarium as the window does, without the heads-up layers.
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(pictureFile(1)));
    EXPECT_EQ(picture.getWidth(), 960);
    EXPECT_EQ(picture.getHeight(), 640);
    ASSERT_TRUE(engine::saveImageFile(picture, "camera_picture.png"));
    // At each fish's centre the picture holds the window's colour, within the JPEG's loss.
    for (engine::Ref* ref : *currentWaterBox()->getFishes()) {
        engine::Sprite* fish = static_cast<Fish*>(ref)->getSprite();
        const engine::Size size = fish->getContentSize();
        const engine::Vec2 at = fish->convertToWorldSpace(engine::Vec2(size.width / 2, size.height * 0.8f));
        const int x = static_cast<int>(at.x);
        const int y = 639 - static_cast<int>(at.y);
        if (x < 0 || x >= 960 || y < 0 || y >= 640) continue;
        const std::size_t i = (static_cast<std::size_t>(y) * 960 + x) * 4;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(picture.getData()[i + c], window.getData()[i + c], 24) << x << "," << y;
    }

    const std::size_t releases = callsOf("NativeCodeLauncher.releaseMemory").size();
    tap(camera->getCloseButton());
    EXPECT_FALSE(camera->isBoardVisible());
    EXPECT_EQ(callsOf("NativeCodeLauncher.releaseMemory").size(), releases + 1);
    tap(camera->getCameraButton());
    EXPECT_TRUE(std::filesystem::exists(pictureFile(2)));
    EXPECT_EQ(PNRecordIO::maxRecord(CameraLayer::kCountRecord), 2);
    EXPECT_EQ(camera->getPicturePath(), writable + "/coralune_2.jpg");
}

// Tests that without the storage permission the camera, share and save buttons do nothing.
TEST_F(CameraTest, WithoutTheStoragePermissionNothingHappens) {
    start();
    denyStorage();
    tap(camera->getCameraButton());
    EXPECT_FALSE(std::filesystem::exists(pictureFile(1)));
    EXPECT_EQ(PNRecordIO::maxRecord(CameraLayer::kCountRecord), 0);
    EXPECT_FALSE(camera->isBoardVisible());

    allowStorage();
    tap(camera->getCameraButton());
    ASSERT_TRUE(camera->isBoardVisible());
    denyStorage();
    tap(camera->getShareButton());
    tap(camera->getSaveButton());
    EXPECT_TRUE(callsOf("NativeCodeLauncher.twitter").empty());
    EXPECT_TRUE(callsOf("NativeCodeCamera.saveImage").empty());
    EXPECT_TRUE(GameCore::sharedGameCore()->canForegroundRequest());
}

// Tests that share hands the picture and the level to the host and skips the next foreground reload; save hands the picture.
TEST_F(CameraTest, ShareAndSaveGoThroughTheHost) {
    start();
    tap(camera->getCameraButton());
    ASSERT_TRUE(camera->isBoardVisible());
    tap(camera->getShareButton());
    const auto shares = callsOf("NativeCodeLauncher.twitter");
    ASSERT_EQ(shares.size(), 1u);
    ASSERT_EQ(shares[0].arguments.size(), 2u);
    EXPECT_EQ(shares[0].arguments[0], pictureFile(1));
    EXPECT_EQ(shares[0].arguments[1], std::to_string(GameCore::sharedGameCore()->getPlayer()->getLevel()));
    EXPECT_FALSE(GameCore::sharedGameCore()->canForegroundRequest());
    tap(camera->getSaveButton());
    const auto saves = callsOf("NativeCodeCamera.saveImage");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].arguments, std::vector<std::string>{pictureFile(1)});
}

// Tests that while the board is open a tap on the aquarium's controls does nothing; the back key closes the board.
TEST_F(CameraTest, TheBoardIsModal) {
    start();
    tap(camera->getCameraButton());
    ASSERT_TRUE(camera->isBoardVisible());
    WaterBoxLayer* switcher = home->getWaterBoxLayer();
    tap(switcher->getSwitcherButton());
    frames(12);
    EXPECT_EQ(switcher->getBoard()->getStatus(), 0);
    camera->keyBackClickedForLayer();
    EXPECT_FALSE(camera->isBoardVisible());
    tap(switcher->getSwitcherButton());
    frames(12);
    EXPECT_EQ(switcher->getBoard()->getStatus(), 2);
}

// Tests that during the tutorial no camera button is shown.
TEST_F(CameraTest, TheTutorialShowsNoCamera) {
    start("tutorial.json");
    camera->show(true);
    EXPECT_FALSE(camera->getCameraButton()->isVisible());
}

// Tests the share-bonus bubble: level × 10, drawn smaller above level 99, faded in with the button, closed for good.
TEST_F(CameraTest, TheBonusBubble) {
    start();
    GameCore* core = GameCore::sharedGameCore();
    core->setEnableTwitterBonus(true);
    for (int level : {12, 100}) {
        SCOPED_TRACE(level);
        core->getPlayer()->getPlayerLevel()->setLevel(level);
        camera->showTwitterBonusBoard();
        EXPECT_TRUE(camera->getBubble()->isVisible());
        ASSERT_NE(camera->getBonusLabel(), nullptr);
        EXPECT_EQ(camera->getBonusLabel()->getString(), std::to_string(level * 10));
        EXPECT_FLOAT_EQ(camera->getBonusLabel()->getScale(), level > 99 ? 0.85f : 1.f);
    }
    camera->hidden();
    camera->show(false);
    EXPECT_FALSE(camera->getBubbleCloseButton()->canTouch()) << "until the fade ends";
    EXPECT_FALSE(camera->getCameraButton()->canTouch());
    seconds(1.f);
    EXPECT_EQ(camera->getBubble()->getOpacity(), 255);
    EXPECT_TRUE(camera->getBubbleCloseButton()->canTouch());
    EXPECT_TRUE(camera->getCameraButton()->canTouch());
    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    ASSERT_TRUE(engine::saveImageFile(picture, "camera_bubble.png"));

    const int64_t before = PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus);
    tap(camera->getBubbleCloseButton());
    EXPECT_FALSE(camera->getBubble()->isVisible());
    EXPECT_FALSE(core->getEnableTwitterBonus());
    EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), before + 100);
    camera->show(true);
    EXPECT_FALSE(camera->getBubble()->isVisible());
}

}  // namespace
}  // namespace hometest
