/*
 * Runs the DrawPrimitives singleton through its record of draws: a case sets blending, blend
 * function, point size and colour, calls drawPoints, then reads back the current state or the
 * recorded draws. All cases share one instance, so the fixture resets it before and after each
 * case; otherwise state and records would leak from one case into the next.
 */
#include <gtest/gtest.h>

#include "engine/draw/DrawPrimitives.h"

using engine::BlendFunc;
using engine::Color4B;
using engine::DrawPrimitives;
using engine::Vec2;

namespace {

class DrawPrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override { draw()->resetForTests(); }
    void TearDown() override { draw()->resetForTests(); }
    static DrawPrimitives* draw() { return DrawPrimitives::getInstance(); }
};

TEST_F(DrawPrimitivesTest, EachDrawKeepsTheStateItRanUnder) {
    draw()->setBlendingEnabled(true);
    draw()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    draw()->setPointSize(6.f);
    draw()->setDrawColor(Color4B(150, 150, 150, 255));
    draw()->drawPoints({Vec2(1, 2), Vec2(3, 4)});
    // Changing colour and blending after the first draw shows that a record holds its own copy of
    // the state: draws[0] must still read (150, 150, 150, 255) with blending on.
    draw()->setDrawColor(Color4B(255, 0, 0, 128));
    draw()->setBlendingEnabled(false);
    draw()->drawPoints({Vec2(5, 6)});
    draw()->drawPoints({});  // nothing to draw

    const auto& draws = draw()->getRecordedDraws();
    // Three drawPoints calls leave two records, because the call with an empty list adds none.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].points, (std::vector<Vec2>{Vec2(1, 2), Vec2(3, 4)}));
    EXPECT_EQ(draws[0].pointSize, 6.f);
    EXPECT_EQ(draws[0].color, Color4B(150, 150, 150, 255));
    EXPECT_TRUE(draws[0].blending);
    EXPECT_EQ(draws[0].blendFunc, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(draws[1].color, Color4B(255, 0, 0, 128));
    EXPECT_FALSE(draws[1].blending);
}

TEST_F(DrawPrimitivesTest, PointSizeBelowOneDrawsAsOne) {
    draw()->setPointSize(0.f);
    EXPECT_EQ(draw()->getPointSize(), 1.f);
    draw()->setPointSize(-3.f);
    EXPECT_EQ(draw()->getPointSize(), 1.f);
}

TEST_F(DrawPrimitivesTest, RecordKeepsTheNewestDrawsOnly) {
    for (std::size_t i = 0; i < DrawPrimitives::kRecordLimit + 10; ++i) {
        draw()->drawPoints({Vec2(static_cast<float>(i), 0)});
    }
    const auto& draws = draw()->getRecordedDraws();
    ASSERT_EQ(draws.size(), DrawPrimitives::kRecordLimit);
    // Ten draws more than the limit push out the ten oldest, x = 0 to 9, so the front record is x
    // = 10 and the back one is kRecordLimit + 9.
    EXPECT_EQ(draws.front().points[0].x, 10.f);
    EXPECT_EQ(draws.back().points[0].x, static_cast<float>(DrawPrimitives::kRecordLimit + 9));
}

TEST_F(DrawPrimitivesTest, ReinitGivesAFreshSurfacesStateAndKeepsWhatWasDrawn) {
    draw()->setBlendingEnabled(true);
    draw()->setPointSize(4.f);
    draw()->setDrawColor(Color4B(1, 2, 3, 4));
    draw()->setBlendFunc(BlendFunc::ADDITIVE);
    draw()->drawPoints({Vec2(7, 8)});
    draw()->reinit();
    EXPECT_FALSE(draw()->isBlendingEnabled());
    EXPECT_EQ(draw()->getPointSize(), 1.f);
    EXPECT_EQ(draw()->getDrawColor(), Color4B(255, 255, 255, 255));
    EXPECT_EQ(draw()->getBlendFunc(), BlendFunc());
    // reinit puts the state back to its defaults but leaves the records alone, and the kept record
    // still shows size 4; resetForTests, in the next case, empties the list as well.
    ASSERT_EQ(draw()->getRecordedDraws().size(), 1u);
    EXPECT_EQ(draw()->getRecordedDraws().front().pointSize, 4.f);
}

TEST_F(DrawPrimitivesTest, ResetGivesAFreshSurface) {
    draw()->setBlendingEnabled(true);
    draw()->setPointSize(4.f);
    draw()->setDrawColor(Color4B(1, 2, 3, 4));
    draw()->setBlendFunc(BlendFunc::ADDITIVE);
    draw()->drawPoints({Vec2()});
    draw()->resetForTests();
    EXPECT_FALSE(draw()->isBlendingEnabled());
    EXPECT_EQ(draw()->getPointSize(), 1.f);
    EXPECT_EQ(draw()->getDrawColor(), Color4B(255, 255, 255, 255));
    EXPECT_EQ(draw()->getBlendFunc(), BlendFunc());
    EXPECT_TRUE(draw()->getRecordedDraws().empty());
}

}  // namespace
