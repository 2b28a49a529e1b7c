// Sprites without a texture: the dimmers behind modal boards are such sprites, a window-sized rectangle of one
// colour at an opacity.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/Scene.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"

using namespace engine;
using namespace render_test;

namespace {

class UntexturedSpriteTest : public RenderTest {
protected:
    Sprite* rectangle(const Rect& box, const Color3B& color, std::uint8_t opacity) {
        Sprite* s = Sprite::create();
        EXPECT_NE(s, nullptr);
        s->setTextureRect(Rect(0, 0, box.size.width, box.size.height));
        s->setColor(color);
        s->setOpacity(opacity);
        s->setPosition(box.getMidX(), box.getMidY());
        scene->addChild(s);
        return s;
    }
};

// A black rectangle at 204 darkens what lies under it to a fifth, and only inside its box.
TEST_F(UntexturedSpriteTest, FillsItsRectangleWithItsColourAtItsOpacity) {
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)), -1);
    rectangle(Rect(20, 20, 60, 40), Color3B(0, 0, 0), 204);
    rectangle(Rect(120, 20, 40, 40), Color3B(0, 0, 255), 255);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(50, 40), Color4B(51, 51, 51, 255)));
    EXPECT_TRUE(near(p.at(140, 40), kBlue));
    EXPECT_TRUE(near(p.at(10, 40), kWhite));
    EXPECT_TRUE(near(p.at(90, 40), kWhite));
    EXPECT_TRUE(near(p.at(50, 70), kWhite));
}

// An empty sprite, as code makes in place of a missing picture, draws nothing.
TEST_F(UntexturedSpriteTest, AnEmptySpriteDrawsNothing) {
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)), -1);
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->setPosition(100, 50);
    empty->setScale(50.f);
    scene->addChild(empty);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(100, 50), kRed));
}

}  // namespace
