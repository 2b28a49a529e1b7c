// A picture of the home scene of a signed-in account: its fish and items
// are drawn where the model places them.
#include <cmath>

#include "HomeFixture.h"
#include "Util/OnePointHelpLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "fish/Fish.h"
#include "item/Item.h"

namespace hometest {
namespace {

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

void PrintTo(const Pixel& p, std::ostream* os) { *os << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

// The pixel under a point of the design window (origin at the bottom left).
Pixel pixelAt(const engine::Image& picture, const engine::Vec2& point) {
    const int x = static_cast<int>(std::floor(point.x));
    const int y = picture.getHeight() - 1 - static_cast<int>(std::floor(point.y));
    const std::size_t at = (static_cast<std::size_t>(y) * picture.getWidth() + x) * 4;
    const auto& data = picture.getData();
    return Pixel{data[at], data[at + 1], data[at + 2]};
}

// A point inside the sprite, a quarter below its top edge and off its centre line, where its name is not written.
engine::Vec2 chosenPoint(engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    return sprite->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.8f));
}

class HomeRenderTest : public HomeTest {};

// Tests that the picture of the signed-in home shows each fish and item at its place.
TEST_F(HomeRenderTest, ThePictureShowsTheFishAndItemsAtTheirPlaces) {
    for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    frames(30);
    WaterBox* waterBox = currentWaterBox();

    // The items stand where their records put them: x from the middle of the window, y from the bottom.
    const engine::Vec2 itemPlaces[] = {{480.f - 300.f, 60.f}, {480.f + 250.f, 90.f}};
    ASSERT_EQ(waterBox->getItems()->count(), 2u);
    std::vector<engine::Sprite*> shown;
    for (unsigned i = 0; i < 2; ++i) {
        engine::Sprite* sprite = static_cast<Item*>(waterBox->getItems()->objectAtIndex(i))->getSprite();
        EXPECT_EQ(sprite->getPosition(), itemPlaces[i]) << "item " << i;
        // In its batch node under the layer's object node.
        ASSERT_NE(sprite->getParent(), nullptr);
        EXPECT_EQ(sprite->getParent()->getParent(), home->getWaterLayer()->getObjectNode());
        shown.push_back(sprite);
    }
    ASSERT_EQ(waterBox->getFishes()->count(), 3u);
    for (engine::Ref* fish : *waterBox->getFishes()) {
        engine::Sprite* sprite = static_cast<Fish*>(fish)->getSprite();
        ASSERT_NE(sprite, nullptr);
        // In its batch node under the layer's object node.
        ASSERT_NE(sprite->getParent(), nullptr);
        EXPECT_EQ(sprite->getParent()->getParent(), home->getWaterLayer()->getObjectNode());
        shown.push_back(sprite);
    }

    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    ASSERT_EQ(picture.getWidth(), 960);
    ASSERT_TRUE(engine::saveImageFile(picture, "home_scene.png"));

    // Each sprite makes the colour at its chosen point: without it the point looks otherwise.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i < 2 ? "item " + std::to_string(i) : "fish " + std::to_string(i - 2));
        const engine::Vec2 point = chosenPoint(shown[i]);
        ASSERT_GE(point.x, 0.f);
        ASSERT_LT(point.x, 960.f);
        ASSERT_GE(point.y, 0.f);
        ASSERT_LT(point.y, 640.f);
        for (std::size_t other = 0; other < shown.size(); ++other) {
            if (other != i) ASSERT_FALSE(shown[other]->getBoundingBox().containsPoint(point)) << "covered by " << other;
        }
        shown[i]->setVisible(false);
        engine::Image without;
        ASSERT_TRUE(director()->renderPicture(&without));
        shown[i]->setVisible(true);
        EXPECT_FALSE(pixelAt(picture, point) == pixelAt(without, point))
            << "at (" << point.x << ", " << point.y << "): " << ::testing::PrintToString(pixelAt(picture, point));
    }
}

}  // namespace
}  // namespace hometest
