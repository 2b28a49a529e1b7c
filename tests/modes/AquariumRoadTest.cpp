// The road through the home aquarium: the fish fed and the tank cleaned
// through the dispatcher, with both close commands reaching the local
// server; pictures of food and cleaning mode.
#include <chrono>
#include <thread>

#include "AquariumFixture.h"
#include "Util/MenuButton.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "model/DropItemHolder.h"
#include "model/MossSprite.h"

namespace modestest {
namespace {

class AquariumRoadTest : public AquariumTest {
protected:
    // Frames run until the server has seen `count` requests and the client took their answers.
    void pumpUntilRequests(std::size_t count) {
        for (int i = 0; i < 500 && httpsServer->requests().size() < count; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (int i = 0; i < 50; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

// Tests that the home aquarium's fish are fed and its tank cleaned, each mode confirmed to the server.
TEST_F(AquariumRoadTest, FeedTheFishAndCleanTheTank) {
    for (const char* page : {"close_food_mode", "close_clean_mode"}) {
        httpsServer->answerPage("/page_route.php", page, test_support::ServerAnswer::json("{\"exception\":0}"));
    }
    WaterBox* box = currentWaterBox();
    for (engine::Ref* ref : *box->getFishes()) static_cast<Fish*>(ref)->setHungryPercent(20);
    home->delegate_beganOpenMenuBoard();
    home->delegate_clickedFoodButton();
    ASSERT_TRUE(mode->isFoodMode());
    // A finger on each fish in turn while it swims.
    const int startExp = GameCore::sharedGameCore()->getPlayer()->getTotalExperience();
    // (the holder's array is autoreleased: the fish are taken out before frames run)
    std::vector<Fish*> fishes;
    for (engine::Ref* ref : *box->getFishes()) fishes.push_back(static_cast<Fish*>(ref));
    for (Fish* fish : fishes) {
        fish->stopSwim();
        const engine::Vec2 at = fish->getSprite()->getPosition();
        touches()->injectTouchBegan(1, at.x, at.y);
        frames(3);
        touches()->injectTouchEnded(1, at.x, at.y);
    }
    for (engine::Ref* ref : *box->getFishes()) EXPECT_GT(static_cast<Fish*>(ref)->getHungryPercent(), 20);
    touches()->injectTouchBegan(2, 480.f, 600.f);
    frames(20);
    // The snow overlay lies over the whole water: the picture is taken without it.
    itemOfType(208)->getSprite()->setVisible(false);
    engine::Image feeding;
    ASSERT_TRUE(director()->renderPicture(&feeding));
    EXPECT_TRUE(engine::saveImageFile(feeding, "aquarium_food.png"));
    touches()->injectTouchEnded(2, 480.f, 600.f);
    tapEnd();
    EXPECT_TRUE(mode->isNormalMode());
    const int fedExp = GameCore::sharedGameCore()->getPlayer()->getTotalExperience();
    EXPECT_GT(fedExp, startExp);
    pumpUntilRequests(1);
    // The answer reports the total experience to the leaderboard.
    EXPECT_EQ(hostCalls("NativeCodeLauncher.reportScore"), 1);
    EXPECT_EQ(director()->getRunningScene()->getChildren()->objectAtIndex(0), home);

    home->delegate_beganOpenMenuBoard();

    home->delegate_clickedCleaningButton();
    ASSERT_TRUE(mode->isCleaningMode());
    // A finger drawn over every dirt and drop where it lies.
    // (dirt or a drop may lie under the end button, which takes the finger first: those are moved aside)
    const engine::Rect end = water->getFoodAndCleanModeEndButtonRect();
    std::vector<engine::Vec2> places;
    auto reach = [&](engine::Ref* ref) {
        engine::Sprite* sprite = static_cast<engine::Sprite*>(ref);
        if (sprite->boundingBox().intersectsRect(end)) sprite->setPositionX(300.f);
        places.push_back(sprite->getPosition());
    };
    for (engine::Ref* ref : *box->getMosses()) reach(ref);
    for (engine::Ref* ref : *box->getDropItemHolder()->getItems()) reach(ref);
    for (const engine::Vec2& at : places) {
        touches()->injectTouchBegan(1, at.x + 1.f, at.y);
        touches()->injectTouchMoved(1, at.x, at.y);
        touches()->injectTouchEnded(1, at.x, at.y);
    }
    EXPECT_EQ(box->getMosses()->count(), 0u);
    EXPECT_EQ(box->getDropItemHolder()->getItems()->count(), 0u);
    EXPECT_GE(GameCore::sharedGameCore()->getPlayer()->getTotalExperience(), fedExp + 6 + 3);
    tapEnd();
    EXPECT_TRUE(mode->isNormalMode());

    pumpUntilRequests(2);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.reportScore"), 2);
    const auto sent = httpsServer->requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].field("page"), "close_food_mode");
    EXPECT_EQ(sent[1].field("page"), "close_clean_mode");
    EXPECT_EQ(sent[1].field("m_c"), "0");
    EXPECT_EQ(sent[1].field("d_e_g_c"), "3");
    EXPECT_EQ(sent[1].field("d_d_g_c"), "2");
}

}  // namespace
}  // namespace modestest
