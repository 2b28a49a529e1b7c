// The species that swim their own way: bottom walkers on the sand, the
// sometimes-bottom swimmers' choice before each leg, and the edge crossers
// that cross the whole tank.
#include <cmath>

#include "SwimFixture.h"
#include "Util/WindowUtility.h"

namespace fishtest {
namespace {

using Vec2 = engine::Vec2;

// Checks where legs end for three groups of species that choose their own paths. A leg is started
// by move and run to its end by finishLeg, and the end is compared with limits worked out from the
// sand, the window and the picture size. Some tests seed the random source and check limits over
// many legs; others script the draws with drawsAre and expect one exact end. On arrival the fish
// starts its next leg by itself, so a loop over legs needs a single move call.
constexpr int kBottomWalkers[] = {3, 6, 56, 62, 90, 93, 95, 110, 112, 120, 127, 134, 144, 154, 163, 174, 193, 208, 213};
constexpr int kEdgeCrossers[] = {60, 65, 106};

class OwnSwimmingTest : public SwimTest {
protected:
    // The band of a bottom leg's heights: [lowest, highest].
    static std::pair<int, int> sandBand(Fish* fish, float sandHeight) {
        engine::Sprite* sprite = fish->getSprite();
        // Each part is cut to a whole number before the sum. The scale counts here, so a caller
        // must set it before asking for the band.
        const int lowest = static_cast<int>(WindowUtility::resizeY(4)) +
                           static_cast<int>(sprite->getContentSize().height * sprite->getScale() * 0.5f);
        // Both ends belong to the band: a sand height of 60 gives 61 heights, from lowest to
        // lowest + 60.
        return {lowest, lowest + static_cast<int>(sandHeight + 1.f) - 1};
    }
};

TEST_F(OwnSwimmingTest, BottomWalkersStartAndWalkOnTheSand) {
    const float sandHeight = 60.f;
    setSand(engine::Rect(0, 30, 960, sandHeight));  // the origin is not added
    engine::Random::seed(11);
    for (int type : kBottomWalkers) {
        SCOPED_TRACE(type);
        Fish* fish = make(type);
        ASSERT_NE(fish, nullptr);
        engine::Sprite* sprite = fish->getSprite();
        const engine::Size content = sprite->getContentSize();
        // Walkers may leave the window by 20 plus half a picture: a width of 100 gives x from -70
        // to 1030.
        const float minX = std::trunc(-(20.f + content.width * 0.5f));
        const float maxX = std::trunc(20.f + 960.f + content.width * 0.5f);
        fish->setRandomPosition();
        EXPECT_GE(sprite->getPositionY(), fish->getMoveMinY());
        EXPECT_LE(sprite->getPositionY(), std::max(fish->getMoveMinY(), sandHeight));
        EXPECT_GE(sprite->getPositionX(), minX);
        EXPECT_LE(sprite->getPositionX(), maxX);
        sprite->setScale(0.8f);
        const auto [lowest, highest] = sandBand(fish, sandHeight);
        fish->move();
        for (int leg = 0; leg < 30; ++leg) {
            // Hunger slows a walker but does not lift its band.
            fish->setHungryPercent(leg % 2 ? 100 : 5);
            finishLeg();
            const Vec2 end = sprite->getPosition();
            EXPECT_GE(end.y, lowest - 0.01f) << "leg " << leg;
            EXPECT_LE(end.y, highest + 0.01f) << "leg " << leg;
            EXPECT_GE(end.x, minX - 0.01f) << "leg " << leg;
            EXPECT_LE(end.x, maxX + 0.01f) << "leg " << leg;
        }
    }
}

TEST_F(OwnSwimmingTest, ABottomWalkerTallerThanTheSandStartsOnTheBottom) {
    setSand(engine::Rect(0, 0, 960, 5));
    Fish* fish = make(3);
    ASSERT_NE(fish, nullptr);
    ASSERT_GT(fish->getMoveMinY(), 6.f) << "the picture is taller than twice the sand";
    // The draws are far from zero, yet the height must come out as the lowest one, since the sand
    // leaves no room above it.
    drawsAre({100, 77, 77});
    fish->setRandomPosition();
    EXPECT_EQ(fish->getSprite()->getPositionY(), fish->getMoveMinY());
}

TEST_F(OwnSwimmingTest, SometimesBottomSwimmersChooseByTheirVariant) {
    const float sandTop = 140.f;
    // The choice between walking and swimming counts the origin, so the sand's top is 100 + 40 =
    // 140. The lowest height of a walking leg does not depend on that origin.
    setSand(engine::Rect(0, 100, 960, 40));
    struct Variant {
        const char* name;
        std::vector<int> types;
        std::vector<std::uint32_t> walkAbove, swimAbove, walkOnSand, swimOnSand;
    };
    // The lists agree with remainders. Above the sand, thirds and sevenths walk when the draw
    // leaves 1 by 3, halves when it is odd, fifths when it leaves 0 or 1 by 5. On the sand, thirds
    // and halves swim free on 5 by 10, sevenths on 5 by 7, fifths on 3 or 4 by 5. So for sevenths
    // on the sand, 12 leaves 5 and swims, while 13 leaves 6 and walks.
    const Variant variants[] = {
        {"thirds", {35, 59, 74, 76, 149, 181, 183}, {1, 4, 7}, {0, 2, 3, 5}, {0, 4, 6, 9, 11}, {5, 15, 25}},
        {"halves", {39, 115}, {1, 3, 9}, {0, 2, 4}, {0, 1, 6, 9}, {5, 15}},
        {"fifths", {165}, {0, 1, 5, 6}, {2, 3, 4, 7}, {0, 1, 2, 5, 7}, {3, 4, 8, 9}},
        {"sevenths", {217}, {1, 4, 7}, {0, 2, 3, 5}, {0, 4, 6, 13}, {5, 12, 19}},
    };
    for (const Variant& v : variants) {
        for (int type : v.types) {
            SCOPED_TRACE(testing::Message() << v.name << ", species " << type);
            Fish* fish = make(type);
            ASSERT_NE(fish, nullptr);
            engine::Sprite* sprite = fish->getSprite();
            fish->setHungryPercent(100);
            const int lowest = sandBand(fish, 40.f).first;
            const float step = std::trunc(WindowUtility::resizeY(40));
            struct Place {
                float y;
                const std::vector<std::uint32_t>& walk;
                const std::vector<std::uint32_t>& swim;
            };
            // Just above the sand top, and at it (which counts as on the sand).
            const Place places[] = {{sandTop + 1.f, v.walkAbove, v.swimAbove}, {sandTop, v.walkOnSand, v.swimOnSand}};
            for (const Place& place : places) {
                for (bool walks : {true, false}) {
                    for (std::uint32_t decision : walks ? place.walk : place.swim) {
                        SCOPED_TRACE(testing::Message() << "y " << place.y << ", draw " << decision);
                        sprite->setPosition(400, place.y);
                        // Then x, then the height of the leg: the band's lowest either way.
                        drawsAre({decision, 0, 0});
                        fish->move();
                        finishLeg();
                        // A height draw of 0 gives the bottom of the free band, one step below the
                        // start but never under the fish's minimum. With a step of 40, a start at
                        // 141 gives 101.
                        const float lowFree = std::max(std::trunc(place.y - step), fish->getMoveMinY());
                        const float expected = walks ? static_cast<float>(lowest) : lowFree;
                        // Were the two heights equal, the next check would pass whichever leg was
                        // chosen.
                        ASSERT_NE(static_cast<float>(lowest), lowFree) << "the two legs can be told apart";
                        EXPECT_NEAR(sprite->getPositionY(), expected, 0.01f);
                        EXPECT_NE(sprite->getActionByTag(Fish::kSwimTag), nullptr) << "and chooses again";
                    }
                }
            }
        }
    }
}

TEST_F(OwnSwimmingTest, EdgeCrossersCrossTheWholeTankAndComeBackAtANewHeight) {
    engine::Random::seed(3);
    for (int type : kEdgeCrossers) {
        SCOPED_TRACE(type);
        Fish* fish = make(type);
        ASSERT_NE(fish, nullptr);
        engine::Sprite* sprite = fish->getSprite();
        fish->setHungryPercent(100);
        fish->setRandomPosition();
        fish->move();
        // The turning points lie a full scaled width outside the window, so the picture is out of
        // sight when its height changes.
        const float width = sprite->getContentSize().width * sprite->getScale();
        float side = 0;
        for (int leg = 0; leg < 12; ++leg) {
            // The height of a leg is already set when the one before it ends, so it can be read
            // here and must hold while the leg runs.
            const float y = sprite->getPositionY();
            stepFrames(1, 0.2f);
            EXPECT_EQ(sprite->getPositionY(), y) << "a straight horizontal line, leg " << leg;
            finishLeg();
            const Vec2 end = sprite->getPosition();
            const bool right = std::fabs(end.x - (winW() + width)) < 0.01f;
            const bool left = std::fabs(end.x + width) < 0.01f;
            EXPECT_TRUE(left || right) << "leg " << leg << " ended at x " << end.x;
            if (side != 0) {
                EXPECT_EQ(right ? 1.f : -1.f, -side) << "back the way it came, leg " << leg;
            }
            side = right ? 1.f : -1.f;
            EXPECT_GE(end.y, fish->getMoveMinY());
            EXPECT_LE(end.y, fish->getMoveMaxY());
        }
    }
}

TEST_F(OwnSwimmingTest, AnEdgeCrosserInsideKeepsItsHeightOutsideTakesItsBand) {
    Fish* fish = make(106);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    const float width = sprite->getContentSize().width;
    const float height = sprite->getContentSize().height;
    struct Case {
        const char* name;
        float x;
        int hunger;
        // Inside the window the parity of this draw picks the direction, odd for right. Outside,
        // the direction is fixed toward the far edge and the draw is added to the minimum height
        // instead.
        std::uint32_t draw;
        float targetX;
        float y;  // -1: keeps its height of 300
    };
    const float hungryTop = std::trunc(winH() * 0.7f - height * 0.5f);
    // Counting both ends, a band from 30 to 400 has 371 heights, so a draw of 370, one less than
    // the band, lands exactly on the top.
    const float band = hungryTop - fish->getMoveMinY() + 1.f;
    const float fullBand = fish->getMoveMaxY() - fish->getMoveMinY() + 1.f;
    // The edges count as inside: x 0 and 960 keep the height, -1 and 961 take a new one. Hunger 10
    // still has the lower ceiling, 11 does not.
    const Case cases[] = {
        {"at the left edge, odd", 0.f, 100, 3, 960.f + width, -1},
        {"at the right edge, even", 960.f, 100, 4, -width, -1},
        {"beyond the left edge", -1.f, 100, 5, 960.f + width, fish->getMoveMinY() + 5},
        {"beyond the right edge", 961.f, 100, 5, -width, fish->getMoveMinY() + 5},
        {"hungry 10: the hungry ceiling", -1.f, 10, static_cast<std::uint32_t>(band) - 1, 960.f + width, hungryTop},
        {"hunger 11: the whole height", -1.f, 11, static_cast<std::uint32_t>(fullBand) - 1, 960.f + width,
         fish->getMoveMaxY()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fish->setHungryPercent(c.hunger);
        sprite->setPosition(c.x, 300);
        drawsAre({c.draw});
        fish->move();
        const float y = c.y < 0 ? 300.f : c.y;
        EXPECT_EQ(sprite->getPositionY(), y) << "set at once";
        stepFrames(1, 0.f);
        stepFrames(1, 0.05f);
        EXPECT_EQ(sprite->getPositionY(), y) << "a horizontal leg";
        // Arrived beyond the far edge, the next leg has already lifted or lowered it.
        finishLeg();
        EXPECT_NEAR(sprite->getPositionX(), c.targetX, 0.01f);
    }
}

}  // namespace
}  // namespace fishtest
