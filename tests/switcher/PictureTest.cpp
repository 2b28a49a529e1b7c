// The home scene's pictures of the aquarium: the half-size thumbnail file of
// the switcher's buttons (background and items, no fish) and the camera's
// window-sized picture, both compared at chosen pixels with the window.
#include <cmath>
#include <filesystem>

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "fish/Fish.h"
#include "SwitcherFixture.h"
#include "item/Item.h"

namespace hometest {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const engine::Image& picture, float x, float y) {
    const int px = static_cast<int>(std::floor(x));
    const int py = picture.getHeight() - 1 - static_cast<int>(std::floor(y));
    const std::size_t at = (static_cast<std::size_t>(py) * picture.getWidth() + px) * 4;
    const auto& data = picture.getData();
    return Rgb{data[at], data[at + 1], data[at + 2]};
}

void expectNear(const Rgb& a, const Rgb& b, int tolerance) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
}

// Inside the sprite, off its name in the middle.
engine::Vec2 chosenPoint(engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    return sprite->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.8f));
}

class PictureTest : public SwitcherSceneTest {
protected:
    void SetUp() override {
        SwitcherSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        startWith(fixtureText("sign_in.json"));
        frames(30);
    }

    std::vector<engine::Sprite*> sprites(engine::Array* models, bool fish) {
        std::vector<engine::Sprite*> found;
        for (engine::Ref* ref : *models) {
            found.push_back(fish ? static_cast<Fish*>(ref)->getSprite() : static_cast<Item*>(ref)->getSprite());
        }
        return found;
    }
};

// Tests that the thumbnail is written at half the window and shows the items but no fish.
TEST_F(PictureTest, TheThumbnailShowsItemsButNoFishAtHalfSize) {
    const auto fishes = sprites(currentWaterBox()->getFishes(), true);
    const auto items = sprites(currentWaterBox()->getItems(), false);
    ASSERT_FALSE(fishes.empty());
    ASSERT_FALSE(items.empty());
    // The window without its fish: what the thumbnail should show.
    for (engine::Sprite* fish : fishes) fish->setVisible(false);
    engine::Image withoutFish;
    ASSERT_TRUE(director()->renderPicture(&withoutFish));
    for (engine::Sprite* fish : fishes) fish->setVisible(true);

    GameCore::sharedGameCore()->capCurrentWaterBox();
    const std::string file = writable + "/" + currentWaterBox()->getCapFileName();
    ASSERT_EQ(currentWaterBox()->getCapFileName(), "water_cap_1.png");
    engine::Image thumbnail;
    ASSERT_TRUE(thumbnail.initWithImageFile(file));
    EXPECT_EQ(thumbnail.getWidth(), 480);
    EXPECT_EQ(thumbnail.getHeight(), 320);
    ASSERT_TRUE(engine::saveImageFile(thumbnail, "thumbnail.png"));

    for (std::size_t i = 0; i < items.size() + fishes.size(); ++i) {
        engine::Sprite* sprite = i < items.size() ? items[i] : fishes[i - items.size()];
        SCOPED_TRACE(i < items.size() ? "item " + std::to_string(i) : "fish " + std::to_string(i - items.size()));
        const engine::Vec2 at = chosenPoint(sprite);
        if (at.x < 0 || at.x >= 960 || at.y < 0 || at.y >= 640) continue;
        expectNear(pixelAt(thumbnail, at.x / 2, at.y / 2), pixelAt(withoutFish, at.x, at.y), 10);
    }
}

// Tests that the camera picture draws the sprites in depth order: a sprite given a greater depth comes out on top.
TEST_F(PictureTest, TheScreenPictureFollowsDepth) {
    const auto fishes = sprites(currentWaterBox()->getFishes(), true);
    const auto items = sprites(currentWaterBox()->getItems(), false);
    // An item moved under a fish, each in turn deeper than the other.
    engine::Sprite* fish = fishes[0];
    engine::Sprite* item = items[0];
    const engine::Vec2 at = chosenPoint(fish);
    // The item's own chosen point onto the fish's, away from the item's name.
    const engine::Vec2 shift = at - chosenPoint(item);
    item->setPosition(item->getPosition() + shift);
    ASSERT_LT((chosenPoint(item) - at).length(), 1.f);
    for (bool fishOnTop : {true, false}) {
        SCOPED_TRACE(fishOnTop ? "fish on top" : "item on top");
        fish->setVertexZ(fishOnTop ? 5.f : -5.f);
        item->setVertexZ(0.f);
        engine::RenderTexture* picture = home->delegate_generateScreenShot();
        ASSERT_NE(picture, nullptr);
        engine::Image image;
        ASSERT_TRUE(picture->newImage(&image));
        // The topmost one alone in the window gives the colour.
        (fishOnTop ? item : fish)->setVisible(false);
        engine::Image alone;
        home->getStatusLayer()->setVisible(false);
        ASSERT_TRUE(director()->renderPicture(&alone));
        (fishOnTop ? item : fish)->setVisible(true);
        expectNear(pixelAt(image, at.x, at.y), pixelAt(alone, at.x, at.y), 10);
        if (!fishOnTop) ASSERT_TRUE(engine::saveImageFile(image, "screen_picture.png"));
    }
}

}  // namespace
}  // namespace hometest
