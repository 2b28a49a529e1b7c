#pragma once
// The heads-up layers on the real engine: the home test's model, host
// stand-in and local HTTPS server on a 1136 × 640 HD window, with the
// English art of the app package on the search paths.

#include <filesystem>
#include <string>
#include <vector>

#include "Util/MenuButton.h"
#include "engine/Array.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "home/HomeFixture.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/VisitRow.h"
#include "shop/PurchaseLayer.h"
#include "support/DesignWindow.h"
#include "support/NodeTouch.h"

namespace statusbar_test {

// A scene's side of the heads-up layers: what they report, in order.
class Recorder : public StatusLayerDelegate, public PurchaseLayerDelegate {
public:
    void delegate_clickedMailBoxButton() override { calls.push_back("mailbox"); }
    void delegate_clickedFavoriteButton() override { calls.push_back("favorite"); }
    void delegate_clickedOpenGoldPurchaseButton() override { calls.push_back("gold"); }
    void delegate_clickedOpenDiamondPurchaseButton() override { calls.push_back("diamond"); }
    void delegate_clickedOpenHolderPurchaseButton() override { calls.push_back("holder"); }
    std::vector<std::string> calls;
};

class HeadsUpTest : public hometest::HomeTest {
protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;

    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        testsupport::showDesignWindow("heads-up", kWidth, kHeight);
        engine::FileUtils::getInstance()->setSearchPaths({"images/en/hd", "images", "images/common",
                                                          "images/common/hd", "images/common/hd/atlas", "images/common/hd/fish",
                                                          "images/common/hd/item"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
    }

    // The signed-in model and an empty running scene to put layers in.
    engine::Scene* signedInScene() {
        signIn();
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }

    // The visited friend: the visit answer's account and a visited row of the relation state.
    static void visitFriend(int status, int level, int64_t signedInSecondsAgo) {
        GameCore* core = GameCore::sharedGameCore();
        auto* info = new OtherPlayerInfo();
        info->setStatus(status);
        auto* row = new VisitRow();
        row->setOtherPlayerInfo(info);
        info->release();
        core->accessFriend(row);
        row->release();
        const int64_t signIn = core->nowTimeStamp() - signedInSecondsAgo;
        core->initSetUpFriend(testsupport::answer(
            R"({"member_id":91,"name":"Sango","total_experience":)" + std::to_string(totalExperienceOf(level)) +
            R"(,"sign_in_timestamp":)" + std::to_string(signIn) + R"(,"waterbox_0":{"w_i":30}})"));
    }

    // The least total experience of a level.
    static int totalExperienceOf(int level) {
        auto* probe = new Player();
        int low = 0, high = 1 << 30;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            probe->initPlayerData(testsupport::answer(R"({"total_experience":)" + std::to_string(mid) + "}"), true);
            if (probe->getLevel() >= level) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        probe->release();
        return low;
    }

    static void tapOn(const engine::Node* node) { testsupport::tapOn(node); }
    static bool showsFrame(const engine::Node* node, const std::string& frameName) {
        return testsupport::showsFrame(node, frameName);
    }

    // The screen as it stands, saved as pictures/<name>.png beside the tests.
    static void savePicture(const std::string& name) {
        engine::Image picture;
        ASSERT_TRUE(director()->renderPicture(&picture));
        std::filesystem::create_directories("pictures");
        ASSERT_TRUE(engine::saveImageFile(picture, "pictures/" + name + ".png"));
    }
};

}  // namespace statusbar_test
