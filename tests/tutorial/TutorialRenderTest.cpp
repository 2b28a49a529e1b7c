// Pictures of the tutorial over the home scene: the dim overlay with its
// spotlight window, the tutor's message with the next arrow, and the hand
// on the control it points at.
#include <cmath>

#include "TutorialFixture.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"

namespace tutorialtest {
namespace {

int brightness(const engine::Image& picture, const engine::Vec2& point) {
    const int x = static_cast<int>(std::floor(point.x));
    const int y = picture.getHeight() - 1 - static_cast<int>(std::floor(point.y));
    const std::size_t at = (static_cast<std::size_t>(y) * picture.getWidth() + x) * 4;
    const auto& data = picture.getData();
    return data[at] + data[at + 1] + data[at + 2];
}

class TutorialRenderTest : public TutorialTest {
protected:
    // The screen with and without the tutorial's layer.
    void render(const char* file, engine::Image* with, engine::Image* without) {
        tutorial->setVisible(false);
        ASSERT_TRUE(director()->renderPicture(without));
        tutorial->setVisible(true);
        ASSERT_TRUE(director()->renderPicture(with));
        ASSERT_TRUE(engine::saveImageFile(*with, file));
    }
};

// Tests that the message step dims the screen but for the spotlight's window, and shows the tutor, bubble and arrow.
TEST_F(TutorialRenderTest, TheSpotlightLeavesAClearWindowInTheDimScreen) {
    startNewPlayer("fish_and_item.json");
    stepTo(53);
    tutorial->stopAllActions();
    tutorial->step();
    seconds(0.6f);
    const engine::Rect holder = home->getStatusHolderInfoRectFromTutorial();
    ASSERT_GT(holder.size.width, 0.f);
    EXPECT_EQ(tutorial->getColorSprite()->getOpacity(), TutorialLayer::kDimOpacity);

    engine::Image with, without;
    render("tutorial_message.png", &with, &without);
    const engine::Vec2 window(holder.getMidX(), holder.getMidY());
    EXPECT_EQ(brightness(with, window), brightness(without, window));
    // Away from the window, the bubble and the tutor the screen is dimmed to a fifth.
    const engine::Vec2 dimmed(40.f, director()->getWinSize().height / 2);
    ASSERT_GT(brightness(without, dimmed), 60);
    EXPECT_LT(brightness(with, dimmed), brightness(without, dimmed) / 3);
    // The bubble carries the message, the arrow bounces in its corner.
    engine::Sprite* bubble = tutorial->getBubble(TutorialLayer::MESSAGE_SIZE_M);
    const engine::Vec2 text = bubble->convertToWorldSpace(
        engine::Vec2(bubble->getContentSize().width / 2, bubble->getContentSize().height * 0.85f));
    EXPECT_NE(brightness(with, text), brightness(without, text));
    EXPECT_TRUE(tutorial->getNextArrow()->isVisible());
    EXPECT_TRUE(tutorial->getFace(TutorialLayer::TUTOR_TYPE_NORMAL)->isVisible());
}

// Tests that a pointing step clears the dim overlay and draws the hand's fingertip on the control.
TEST_F(TutorialRenderTest, TheHandPointsAtTheMenuButton) {
    startNewPlayer();
    stepTo(6);
    seconds(0.6f);
    EXPECT_EQ(tutorial->getColorSprite()->getOpacity(), 0);
    engine::Sprite* hand = tutorial->getHand();
    const engine::Rect menu = home->getMenuButtonRectFromTutorial();
    // The fingertip (the hand's top centre) lies inside the button.
    EXPECT_TRUE(menu.containsPoint(hand->getPosition()));
    engine::Image with, without;
    render("tutorial_pointing.png", &with, &without);
    const engine::Rect box = hand->getBoundingBox();
    const engine::Vec2 palm(box.getMidX(), box.getMidY());
    EXPECT_NE(brightness(with, palm), brightness(without, palm));
}

}  // namespace
}  // namespace tutorialtest
