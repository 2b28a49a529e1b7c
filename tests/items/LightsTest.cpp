// The sixteen lights: lamp, white beam and colour beam with its opacity, the
// colour flag, keeping a hanging lamp on the top edge after a resize, and the
// beam placement the aquarium layer asks for.
#include <gtest/gtest.h>

#include <cmath>

#include "ItemsFixture.h"
#include "engine/Director.h"
#include "item/BaseLight.h"

namespace {

// Builds lights through the factory, moves or resizes the lamp sprite, calls reposition or
// placeBeams, and compares the geometry that results. The lamp is the item's own sprite; the white
// beam and the optional colour beam are separate sprites that placeBeams derives from the lamp's
// position and scale. The beam frames come from a common sheet that has to be in the frame cache
// before a light is created. Nothing is added to a scene, as these calls work on the sprites
// alone.
constexpr float kTolerance = 1e-3f;

class LightsTest : public ItemsTest {
protected:
    void SetUp() override {
        // The base class sets the search paths and creates the kept array, so it must run before
        // the beam sheet is looked up by its bare file name.
        ItemsTest::SetUp();
        // Loaded with the common sheets before any light is built.
        ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet_light_type.plist"));
        window = engine::Director::getInstance()->getWinSize();
    }

    // Returns null, with a failure recorded, if the factory gives nothing or an item that is no
    // light. Callers assert on the result before using it. The kept array holds the light until
    // the end of the case.
    BaseLight* light(Item::ITEM_TYPE type) {
        Item* item = ItemFactory::createItem(type);
        auto* result = dynamic_cast<BaseLight*>(item);
        EXPECT_NE(result, nullptr) << type;
        if (result) kept->addObject(result);
        return result;
    }

    // A missing sprite or an unknown frame name gives false, so the expectation fails instead of
    // the test crashing.
    static bool showsFrame(engine::Sprite* sprite, const char* name) {
        engine::SpriteFrame* wanted = frame(name);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }

    // The lamp's top edge, scaled, in its parent's coordinates.
    static float lampTop(BaseLight* lamp) { return lamp->getSprite()->boundingBox().getMaxY(); }

    engine::Size window;
};

struct LightRow {
    int type;
    const char* lamp;
    const char* beam;
    const char* colorBeam;  // null for a plain light
    // Out of 255. It is compared only when there is a colour beam, so the 0 in plain rows has no
    // effect.
    int opacity;
};

// Written out from the catalogue, apart from the species table.
const LightRow kLights[] = {
    {95, "light_s_edit.png", "light_s.png", nullptr, 0},
    {96, "light_s_green_edit.png", "light_s.png", "light_s_green.png", 90},
    {97, "light_s_red_edit.png", "light_s.png", "light_s_red.png", 130},
    {98, "light_s_yellow_edit.png", "light_s.png", "light_s_yellow.png", 120},
    {99, "light_m_edit.png", "light_m.png", nullptr, 0},
    {100, "light_m_green_edit.png", "light_m.png", "light_m_green.png", 90},
    {101, "light_m_red_edit.png", "light_m.png", "light_m_red.png", 130},
    {102, "light_m_yellow_edit.png", "light_m.png", "light_m_yellow.png", 120},
    {103, "light_l_edit.png", "light_l.png", nullptr, 0},
    {104, "light_l_green_edit.png", "light_l.png", "light_l_green.png", 90},
    {105, "light_l_red_edit.png", "light_l.png", "light_l_red.png", 130},
    {106, "light_l_yellow_edit.png", "light_l.png", "light_l_yellow.png", 120},
    {107, "light_square_edit.png", "light_square.png", nullptr, 0},
    {108, "light_square_green_edit.png", "light_square.png", "light_square_green.png", 90},
    {109, "light_square_red_edit.png", "light_square.png", "light_square_red.png", 130},
    {110, "light_square_yellow_edit.png", "light_square.png", "light_square_yellow.png", 120},
};

TEST_F(LightsTest, EveryLightHasItsLampBeamsAndOpacities) {
    for (const LightRow& row : kLights) {
        SCOPED_TRACE(row.type);
        BaseLight* lamp = light(row.type);
        ASSERT_NE(lamp, nullptr);
        EXPECT_TRUE(showsFrame(lamp->getSprite(), row.lamp));
        EXPECT_TRUE(showsFrame(lamp->getLightSprite(), row.beam));
        EXPECT_EQ(lamp->getLightSprite()->getOpacity(), 255) << "the white beam is opaque";
        // The flag has to agree with the presence of a colour beam in the row.
        EXPECT_EQ(lamp->isColorLight(), row.colorBeam != nullptr);
        if (row.colorBeam) {
            EXPECT_TRUE(showsFrame(lamp->getColorLightSprite(), row.colorBeam));
            EXPECT_EQ(lamp->getColorLightSprite()->getOpacity(), row.opacity);
        } else {
            EXPECT_EQ(lamp->getColorLightSprite(), nullptr);
        }
        EXPECT_TRUE(lamp->canMoveAllSpace());
        // The types split between 106 and 107: 95 to 106 are spot lights and 107 to 110 are large
        // ones. Checking both functions on each row shows that no light falls into both groups or
        // neither.
        EXPECT_EQ(Item::isSpotLight(row.type), row.type <= 106);
        EXPECT_EQ(Item::isLargeLight(row.type), row.type >= 107);
        EXPECT_FALSE(lamp->isLimitItem());
        lamp->startItemAnimation();
        EXPECT_EQ(lamp->getSprite()->getNumberOfRunningActions(), 0u) << "a light has no animation";
    }
}

TEST_F(LightsTest, BeamsAreHeldForTheLightsLifeAndSettingTheSameOneChangesNothing) {
    Item* item = ItemFactory::createItem(97);
    auto* lamp = dynamic_cast<BaseLight*>(item);
    ASSERT_NE(lamp, nullptr);
    // The light needs a reference of its own here because clearing the pool drops the one from its
    // creation. Once the pool is empty the remaining counts are exact.
    lamp->retain();
    engine::AutoreleasePool::getInstance()->clear();
    engine::Sprite* beam = lamp->getLightSprite();
    engine::Sprite* colorBeam = lamp->getColorLightSprite();
    beam->retain();
    colorBeam->retain();
    EXPECT_EQ(beam->getReferenceCount(), 2u) << "this case and the light";
    EXPECT_EQ(colorBeam->getReferenceCount(), 2u);

    // Setting the sprite that is already held must neither add a reference nor lose one. An extra
    // reference would keep the beam alive after the light is gone.
    lamp->setLightSprite(beam);
    lamp->setColorLightSprite(colorBeam);
    EXPECT_EQ(beam->getReferenceCount(), 2u);
    EXPECT_EQ(colorBeam->getReferenceCount(), 2u);

    // This is the last reference to the light, so it is destroyed here. The beams remain only
    // through the references this case took.
    lamp->release();
    EXPECT_EQ(beam->getReferenceCount(), 1u) << "the light let go of its beams";
    EXPECT_EQ(colorBeam->getReferenceCount(), 1u);
    beam->release();
    colorBeam->release();
}

TEST_F(LightsTest, AColourBeamCanBeReplacedAndDropped) {
    BaseLight* lamp = light(96);
    ASSERT_NE(lamp, nullptr);
    engine::Sprite* old = lamp->getColorLightSprite();
    // Without this reference the old beam could be destroyed when it is replaced, and its count
    // could no longer be read.
    old->retain();
    const unsigned held = old->getReferenceCount();
    engine::Sprite* other = engine::Sprite::createWithSpriteFrameName("light_s_yellow.png");
    lamp->setColorLightSprite(other);
    EXPECT_EQ(lamp->getColorLightSprite(), other);
    EXPECT_EQ(old->getReferenceCount(), held - 1);
    // Null is a valid value and leaves the light without a colour beam.
    lamp->setColorLightSprite(nullptr);
    EXPECT_EQ(lamp->getColorLightSprite(), nullptr);
    old->release();
}

TEST_F(LightsTest, WithoutTheBeamSheetALightHasNoBeamsAndPlacesNothing) {
    // The frames must go before the light is built, since the beams are created together with it.
    // The lamp picture comes from the item's own sheet and is not affected.
    frames()->removeSpriteFramesFromFile("sheet_light_type.plist");
    BaseLight* lamp = light(100);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getLightSprite(), nullptr);
    EXPECT_EQ(lamp->getColorLightSprite(), nullptr);
    // The colour flag does not depend on the beam sprite, so code that uses the beam has to test
    // the pointer and not the flag.
    EXPECT_TRUE(lamp->isColorLight());
    lamp->placeBeams();  // nothing to place
    lamp->reposition();
}

TEST_F(LightsTest, RepositionKeepsAHangingLampOnTheTopEdge) {
    struct Case {
        const char* name;
        int step;
        // A value of 1 puts the lamp's bottom one content height below the window's top, which is
        // the hanging line. A negative value is a marker for a lamp standing at y 0.
        float bottomBelowTop;  // the lamp's y is window height minus this many content heights
        bool moves;
    };
    // A lamp whose bottom is below the hanging line stays where it is. From that line upwards its
    // scaled top is brought to the window's edge, which can mean up or down: a small lamp on the
    // line falls short and is raised, while a full-size one at 0.3 sticks out by 0.7 of its height
    // and is lowered.
    const Case cases[] = {
        {"standing on the floor band", 3, -1.f, false},
        {"just below the hanging line", 3, 1.02f, false},
        {"hanging with its top on the edge", 3, 1.f, false},
        {"small, bottom on the hanging line, top below the edge", 1, 1.f, true},
        {"middle size, half way into the top", 2, 0.5f, true},
        {"full size, poking out of the top", 3, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseLight* lamp = light(103);
        ASSERT_NE(lamp, nullptr);
        engine::Sprite* sprite = lamp->getSprite();
        const float h = sprite->getContentSize().height;
        // With no height every case but the first would land on the same y, and the table would
        // test nothing.
        ASSERT_GT(h, 0.f);
        // For a lamp 100 high in a window of 640, the value 1.02 gives y 538, two units below the
        // hanging line at 540.
        const float y = c.bottomBelowTop < 0.f ? 0.f : window.height - c.bottomBelowTop * h;
        sprite->setPosition(200.f, y);
        // The size step must be set before reposition, which works with the scaled height.
        lamp->setScaleType(c.step);
        lamp->reposition();
        if (c.moves) {
            EXPECT_NEAR(lampTop(lamp), window.height, kTolerance);
        } else {
            EXPECT_FLOAT_EQ(sprite->getPositionY(), y);
        }
        // Only the height is corrected; x must stay as it was in every case.
        EXPECT_FLOAT_EQ(sprite->getPositionX(), 200.f);
    }
}

TEST_F(LightsTest, AHangingLampStaysOnTheEdgeThroughEveryResize) {
    BaseLight* lamp = light(107);
    ASSERT_NE(lamp, nullptr);
    engine::Sprite* sprite = lamp->getSprite();
    // The lamp begins at full size with its bottom on the hanging line, so its top touches the
    // edge before the first resize.
    sprite->setPosition(300.f, window.height - sprite->getContentSize().height);
    ASSERT_NEAR(lampTop(lamp), window.height, kTolerance);
    for (int press = 0; press < 4; ++press) {  // 1, 2, 3, 1
        SCOPED_TRACE(press);
        // Resizing changes the height, so the top would leave the edge without the reposition that
        // follows. Each round starts from the position the last one left, so a drift would add up
        // and be seen.
        lamp->resize();
        lamp->reposition();
        EXPECT_NEAR(lampTop(lamp), window.height, kTolerance);
    }
    // Four presses from step 3 pass through 1, 2 and 3 and end on 1 again, which shows that the
    // step wraps round.
    EXPECT_EQ(lamp->getScaleType(), 1);
}

TEST_F(LightsTest, BeamsHangFromTheTopOrRiseFromTheLampAndSpanTheWindow) {
    struct Case {
        const char* name;
        int type;
        float y;
        int step;
        bool hangs;
    };
    // The border is half the window height, 320 here, and belongs to the hanging side: a lamp at
    // 320 hangs and one at 319 stands.
    const Case cases[] = {
        {"coloured lamp at exactly half the height", 104, 320.f, 3, true},
        {"coloured lamp near the top, small", 98, 600.f, 1, true},
        {"coloured lamp just below half the height", 109, 319.f, 2, false},
        {"plain lamp on the floor", 95, 0.f, 3, false},
        {"plain large lamp hanging, middle size", 107, 500.f, 2, true},
    };
    // The y values in the table are written for this height and would fall on the wrong side of
    // the border with another one.
    ASSERT_FLOAT_EQ(window.height, 640.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseLight* lamp = light(c.type);
        ASSERT_NE(lamp, nullptr);
        lamp->getSprite()->setPosition(250.f, c.y);
        lamp->setScaleType(c.step);
        lamp->placeBeams();
        engine::Sprite* beam = lamp->getLightSprite();
        // The beam picture is drawn for a hanging lamp, so it is turned upside down when the light
        // rises from below.
        EXPECT_EQ(beam->isFlipY(), !c.hangs);
        // The anchor is the end the light starts from: the top centre when hanging, the bottom
        // centre when rising.
        EXPECT_EQ(beam->getAnchorPoint(), engine::Vec2(0.5f, c.hangs ? 1.f : 0.f));
        // A hanging beam starts at the window's top edge and not at the lamp: with the lamp at 500
        // the beam is at 640. A rising beam starts at the lamp's own y.
        EXPECT_EQ(beam->getPosition(), engine::Vec2(250.f, c.hangs ? window.height : c.y));
        // A beam picture 320 high, for example, would be stretched by 640 / 320 = 2.
        const float stretch = window.height / beam->getContentSize().height;
        EXPECT_NEAR(beam->getScaleY(), stretch, kTolerance);
        // Only the width follows the lamp's scale, so a smaller lamp throws a narrower beam that
        // is still as long as the window is high.
        EXPECT_NEAR(beam->getScaleX(), stretch * lamp->getSprite()->getScale(), kTolerance);
        EXPECT_NEAR(beam->boundingBox().size.height, window.height, kTolerance) << "spans the window";

        engine::Sprite* colorBeam = lamp->getColorLightSprite();
        EXPECT_EQ(colorBeam != nullptr, lamp->isColorLight());
        if (!colorBeam) continue;
        // The colour beam lies over the white one, so all its placement values have to match or
        // the two would come apart.
        EXPECT_EQ(colorBeam->isFlipY(), beam->isFlipY());
        EXPECT_EQ(colorBeam->getAnchorPoint(), beam->getAnchorPoint());
        EXPECT_EQ(colorBeam->getPosition(), beam->getPosition());
        EXPECT_FLOAT_EQ(colorBeam->getScaleX(), beam->getScaleX());
        EXPECT_FLOAT_EQ(colorBeam->getScaleY(), beam->getScaleY());
    }
}

TEST_F(LightsTest, AMovedLampsBeamsFollowItFromHangingToStandingAndBack) {
    BaseLight* lamp = light(101);
    ASSERT_NE(lamp, nullptr);
    engine::Sprite* beam = lamp->getLightSprite();
    // One lamp crosses the border at 320 in both directions. Flip and anchor must be set on each
    // call, since values left from the standing position would be wrong when it hangs again.
    for (float y : {500.f, 40.f, 400.f}) {
        SCOPED_TRACE(y);
        lamp->getSprite()->setPosition(120.f, y);
        lamp->placeBeams();
        const bool hangs = y >= window.height / 2.f;
        EXPECT_EQ(beam->isFlipY(), !hangs);
        EXPECT_EQ(lamp->getColorLightSprite()->isFlipY(), !hangs);
        EXPECT_EQ(lamp->getColorLightSprite()->getAnchorPoint(), engine::Vec2(0.5f, hangs ? 1.f : 0.f));
        EXPECT_EQ(lamp->getColorLightSprite()->getPosition(), engine::Vec2(120.f, hangs ? window.height : y));
    }
}

TEST_F(LightsTest, ABeamWithoutHeightIsPlacedButNotScaled) {
    BaseLight* lamp = light(100);
    ASSERT_NE(lamp, nullptr);
    engine::Sprite* beam = lamp->getLightSprite();
    // An empty texture rectangle gives the beam a content height of 0, so the stretch of window
    // height divided by beam height cannot be computed.
    beam->setTextureRect(engine::Rect(0.f, 0.f, 20.f, 0.f));
    ASSERT_EQ(beam->getContentSize().height, 0.f);
    // A scale that placeBeams would not produce here by itself, so finding it afterwards proves
    // that the scaling step was left out.
    beam->setScale(1.5f);
    lamp->getSprite()->setPosition(80.f, 30.f);
    lamp->placeBeams();
    EXPECT_TRUE(beam->isFlipY());
    EXPECT_EQ(beam->getPosition(), engine::Vec2(80.f, 30.f));
    EXPECT_FLOAT_EQ(beam->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(beam->getScaleY(), 1.5f);
    // The colour beam still has its own height but ends up with 1.5 as well, so its scale is taken
    // over from the white beam and not worked out separately.
    EXPECT_FLOAT_EQ(lamp->getColorLightSprite()->getScaleY(), 1.5f);
    EXPECT_TRUE(std::isfinite(lamp->getColorLightSprite()->getScaleX()));
}

}  // namespace
