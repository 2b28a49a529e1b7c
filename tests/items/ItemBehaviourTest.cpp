// The items with behaviour of their own: the fireworks' pauses from the
// system's rand, their bursts and edit highlight; the treasure box opening
// and closing on a tap; the full-height overlays' stretch and depth through
// memory and rollback; the translucent rainbow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "item/FireworkBurst.h"
#include "item/SystemRandom.h"

namespace {

constexpr float kBurstFrameSeconds = 0.15f;
// The frame index for each step of a burst; a repeated index holds that picture longer. The 17
// steps of 0.15 s last 2.55 s. Index 0 is absent because it is the resting picture, which lets the
// tests tell a pause from a burst.
constexpr int kBurst[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7};

struct Firework {
    int type;
    const char* frames;  // the frame-name format
};
const Firework kFireworks[] = {{187, "firework_%d.png"}, {293, "h_fireworks_%d.png"}};

std::string frameName(const char* format, int index) {
    char name[64];
    std::snprintf(name, sizeof name, format, index);
    return name;
}

class ItemBehaviourTest : public ItemsTest {
protected:
    void TearDown() override {
        // The injected source captures this fixture and is reached through static calls, so it has
        // to go before the fixture does.
        SystemRandom::reset();
        ItemsTest::TearDown();
    }

    // The second generator answers `values` in turn (the last one again once
    // they run out) and counts its draws.
    void injectRand(std::vector<std::int32_t> values) {
        // Counting starts afresh with each injection. The list must hold at least one value,
        // because size() - 1 would wrap round on an empty one.
        draws = 0;
        SystemRandom::setSource([this, values] {
            // With two values, the draws numbered 0, 1, 2 and 3 read the indexes 0, 1, 1 and 1.
            const std::size_t at = std::min<std::size_t>(draws, values.size() - 1);
            ++draws;
            return values[at];
        });
    }

    // Steps in short frames, as the game does.
    void advance(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames, so a quotient that comes out
        // just below 12 for 0.15 s still gives 12 frames.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        stepFrames(frames, kFrame);
    }

    // From the middle of the burst's first step: each step's frame, then,
    // half a step past the burst's end, frame 0 again.
    void expectBurst(Item* item, const Firework& f) {
        // Starting half a step in keeps each check 0.075 s away from the nearest frame change, so
        // small timing errors don't matter.
        for (int step = 0; step < 17; ++step) {
            const std::string expected = frameName(f.frames, kBurst[step]);
            EXPECT_TRUE(shows(item, expected)) << "burst step " << step << " shows " << expected;
            advance(kBurstFrameSeconds);
        }
        // The 17 advances end 0.075 s into the next pause; a caller that goes on must take that
        // off its next wait.
        EXPECT_TRUE(shows(item, frameName(f.frames, 0))) << "back to frame 0 after the burst";
    }

    static constexpr float kFrame = 0.0125f;  // exact in binary, so steps add up
    std::size_t draws = 0;
};

TEST_F(ItemBehaviourTest, FireworkPauseIsOneToThreeSecondsFromTheSystemsRand) {
    struct Case {
        std::int32_t rand;
        float pause;
    };
    // Draws from 0 to kMax map evenly onto 1 to 3 s, so 1 << 29, about a quarter of the way, gives
    // 1.5 s. A negative draw gives the shortest pause.
    const Case cases[] = {{0, 1.f}, {1 << 29, 1.5f}, {1 << 30, 2.f}, {SystemRandom::kMax, 3.f}, {-7, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rand);
        injectRand({c.rand});
        EXPECT_FLOAT_EQ(drawFireworkPause(), c.pause);
    }
    // A seeded run covers the range and never leaves it.
    SystemRandom::seed(20261226);
    float low = 3.f;
    float high = 1.f;
    for (int i = 0; i < 2000; ++i) {
        const float pause = drawFireworkPause();
        ASSERT_GE(pause, 1.f);
        ASSERT_LE(pause, 3.f);
        low = std::min(low, pause);
        high = std::max(high, pause);
    }
    EXPECT_LT(low, 1.1f);
    EXPECT_GT(high, 2.9f);
}

TEST_F(ItemBehaviourTest, ASeededSystemRandRepeatsItsSequence) {
    SystemRandom::seed(99);
    std::vector<std::int32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(SystemRandom::next());
    SystemRandom::seed(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SystemRandom::next(), first[static_cast<std::size_t>(i)]) << i;
    // Without this check, a generator that returned one constant would pass as repeating its
    // sequence.
    EXPECT_FALSE(std::all_of(first.begin(), first.end(), [&](std::int32_t v) { return v == first[0]; }));
}

TEST_F(ItemBehaviourTest, AFireworkPausesBurstsAndReturnsToFrameZeroWithOnePausePerRun) {
    for (const Firework& f : kFireworks) {
        SCOPED_TRACE(f.type);
        injectRand({1 << 29, 1 << 30});  // 1.5 s for this run, 2 s for the next
        Item* item = shownItem(f.type);
        ASSERT_NE(item, nullptr);
        const std::string rest = frameName(f.frames, 0);
        item->startItemAnimation();
        // The first run must not touch the second value, which is meant for the run after the
        // resume.
        EXPECT_EQ(draws, 1u) << "the pause is drawn when the animation starts";
        startActions();

        float intoRun = 0.f;  // seconds into the current pause
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            // Stops 0.05 s before the burst is due. The first round waits 1.45 s; later rounds
            // wait 1.375 s, because expectBurst() has already used 0.075 s of their pause.
            advance(1.5f - 0.05f - intoRun);
            EXPECT_TRUE(shows(item, rest)) << "the pause shows frame 0";
            // Crosses the end of the pause and stops in the middle of the first burst step, where
            // expectBurst() has to begin.
            advance(0.05f + kBurstFrameSeconds / 2.f);
            expectBurst(item, f);
            intoRun = kBurstFrameSeconds / 2.f;
        }
        EXPECT_EQ(draws, 1u) << "every burst of one run waits as long";

        // Through item edit mode the next run draws a new pause, 2 s.
        item->pauseAnimation();
        item->resumeAnimation();
        // Pausing and resuming cost one draw between them, so an edited firework gets a new
        // rhythm.
        EXPECT_EQ(draws, 2u);
        startActions();
        // With the old pause of 1.5 s the burst would be under way by now, so a resting frame
        // shows that the new 2 s is in use.
        advance(1.95f);
        EXPECT_TRUE(shows(item, rest));
        advance(0.05f + kBurstFrameSeconds / 2.f);
        EXPECT_TRUE(shows(item, frameName(f.frames, 1)));
    }
}

TEST_F(ItemBehaviourTest, TwoFireworksDrawTheirPausesApart) {
    injectRand({0, 1 << 30});  // 1 s for the first, 2 s for the second
    Item* first = shownItem(187);
    Item* second = shownItem(187);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->startItemAnimation();
    second->startItemAnimation();
    startActions();
    // -1 marks a burst not yet seen, so the first time that frame 0 is gone is kept and later
    // frames don't overwrite it.
    float firstBurst = -1.f;
    float secondBurst = -1.f;
    for (float t = 0.f; t < 3.2f; t += kFrame) {
        if (firstBurst < 0.f && !shows(first, "firework_0.png")) firstBurst = t;
        if (secondBurst < 0.f && !shows(second, "firework_0.png")) secondBurst = t;
        stepFrames(1, kFrame);
    }
    // Each firework keeps its own pause; the tolerance of two frames is 0.025 s.
    EXPECT_NEAR(firstBurst, 1.f, 2 * kFrame);
    EXPECT_NEAR(secondBurst, 2.f, 2 * kFrame);
}

TEST_F(ItemBehaviourTest, AFocusedFireworkRestsOnFrameZeroUnderItsFullBurst) {
    for (const Firework& f : kFireworks) {
        SCOPED_TRACE(f.type);
        injectRand({0});  // 1 s
        Item* item = shownItem(f.type);
        ASSERT_NE(item, nullptr);
        engine::Sprite* sprite = item->getSprite();
        sprite->setVertexZ(-33.f);
        sprite->setFlipX(true);
        item->startItemAnimation();
        startActions();
        // This is the middle of the step with index 7 in kBurst, which shows frame 4.
        advance(1.f + 7 * kBurstFrameSeconds + kBurstFrameSeconds / 2.f);
        ASSERT_TRUE(shows(item, frameName(f.frames, 4))) << "pressed during its burst";

        // As item edit mode takes an item.
        item->focus();
        item->pauseAnimation();
        item->memory();
        // A firework goes back to its resting picture when edit mode takes it, unlike the treasure
        // box, which keeps the frame it was stopped on.
        EXPECT_TRUE(shows(item, frameName(f.frames, 0)));
        auto* highlight = dynamic_cast<engine::Sprite*>(sprite->getChildByTag(Item::kFocusTag));
        ASSERT_NE(highlight, nullptr);
        // The sprite was showing frame 4 when it was focused, so the highlight is not a copy of
        // the shown frame as it is on an ordinary item.
        EXPECT_TRUE(highlight->isFrameDisplayed(frame(frameName(f.frames, 5))));
        EXPECT_EQ(highlight->getOpacity(), 180);
        EXPECT_FLOAT_EQ(highlight->getVertexZ(), -33.f);
        EXPECT_TRUE(highlight->isFlipX());
        startActions();
        // With a pause of 1 s, a burst still running underneath would be 2 s in by now and show
        // frame 6, not frame 0.
        advance(3.f);
        EXPECT_TRUE(shows(item, frameName(f.frames, 0))) << "the burst stays stopped";
        EXPECT_EQ(highlight->getNumberOfRunningActions(), 1u) << "the highlight pulses";

        item->unFocus();
        item->resumeAnimation();
        EXPECT_EQ(sprite->getChildByTag(Item::kFocusTag), nullptr);
        startActions();
        // The single injected value is used again, so the pause after the edit is 1 s as well.
        advance(1.f + kBurstFrameSeconds / 2.f);
        EXPECT_TRUE(shows(item, frameName(f.frames, 1))) << "bursting again after the edit";
    }
}

TEST_F(ItemBehaviourTest, TheTreasureBoxOpensAndClosesOnATapAndIgnoresATapWhileMoving) {
    Item* box = shownItem(75);
    ASSERT_NE(box, nullptr);
    engine::Sprite* sprite = box->getSprite();
    box->startItemAnimation();
    // For this item startItemAnimation() starts nothing; touchAnimation() is what moves it.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "nothing runs until a tap";
    EXPECT_TRUE(shows(box, "tbox_0.png"));

    const int opening[] = {0, 1, 2, 3, 4};
    box->touchAnimation();
    // The movement runs as an action with tag 300, so finding that tag on the sprite means the box
    // is still opening or closing.
    ASSERT_NE(sprite->getActionByTag(300), nullptr);
    startActions();
    // Each of the five frames lasts 0.6 s, so 0.3 s puts the checks in the middle of a frame.
    advance(0.3f);
    for (int step = 0; step < 5; ++step) {
        EXPECT_TRUE(shows(box, "tbox_" + std::to_string(opening[step]) + ".png")) << "opening step " << step;
        // If this tap counted, the box would turn to closing and the checks for steps 3 and 4
        // would fail.
        if (step == 2) box->touchAnimation();  // ignored
        advance(0.6f);
    }
    EXPECT_EQ(sprite->getActionByTag(300), nullptr) << "3 s later the opening has ended";
    EXPECT_TRUE(shows(box, "tbox_4.png")) << "the box rests open";
    advance(2.f);
    EXPECT_TRUE(shows(box, "tbox_4.png"));

    box->touchAnimation();
    EXPECT_TRUE(shows(box, "tbox_4.png"));
    startActions();
    advance(0.3f);
    // Closing runs the same five frames backwards at the same pace, so it also takes 3 s.
    for (int frameIndex = 4; frameIndex >= 0; --frameIndex) {
        EXPECT_TRUE(shows(box, "tbox_" + std::to_string(frameIndex) + ".png")) << "closing frame " << frameIndex;
        advance(0.6f);
    }
    EXPECT_TRUE(shows(box, "tbox_0.png")) << "the box rests closed";
    EXPECT_EQ(sprite->getActionByTag(300), nullptr);
}

TEST_F(ItemBehaviourTest, AnOpeningStoppedByItemEditModeClosesFromTheOpenFrameOnTheNextTap) {
    Item* box = shownItem(75);
    ASSERT_NE(box, nullptr);
    box->touchAnimation();
    startActions();
    // 1.5 s lies within the third frame, from 1.2 to 1.8 s, so the box is stopped half open.
    advance(1.5f);
    ASSERT_TRUE(shows(box, "tbox_2.png"));
    box->pauseAnimation();
    advance(1.f);
    EXPECT_TRUE(shows(box, "tbox_2.png")) << "the box keeps the frame it had";
    box->resumeAnimation();
    EXPECT_EQ(box->getSprite()->getNumberOfRunningActions(), 0u) << "nothing restarts the box";

    // The box changes from closed to open when the tap is accepted, not when the movement ends, so
    // an interrupted opening still leads to a closing. The picture therefore jumps from frame 2 to
    // frame 4.
    box->touchAnimation();  // the box counts as open
    EXPECT_TRUE(shows(box, "tbox_4.png")) << "closing starts on the open frame at once";
    startActions();
    // Just past the 3 s that the five frames take.
    advance(3.1f);
    EXPECT_TRUE(shows(box, "tbox_0.png"));

    Item* rebuilt = shownItem(75);
    ASSERT_NE(rebuilt, nullptr);
    rebuilt->touchAnimation();
    EXPECT_TRUE(shows(rebuilt, "tbox_0.png")) << "a new box is closed and opens";
    startActions();
    advance(3.1f);
    EXPECT_TRUE(shows(rebuilt, "tbox_4.png"));
}

TEST_F(ItemBehaviourTest, OverlaysKeepTheirStretchAndDepthThroughMemoryAndRollback) {
    struct Overlay {
        int type;
        float depth;
    };
    for (const Overlay& o : {Overlay{208, -5.f}, Overlay{246, -100.1f}}) {
        SCOPED_TRACE(o.type);
        Item* item = shownItem(o.type);
        ASSERT_NE(item, nullptr);
        engine::Sprite* sprite = item->getSprite();
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.f);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.4f);
        EXPECT_FLOAT_EQ(sprite->getVertexZ(), o.depth);
        EXPECT_TRUE(item->isLimitItem());

        // The layer places it (the sky at -100), then item edit mode takes it.
        sprite->setPosition(400.f, 20.f);
        // Makes the sky's depth differ from the -100.1 it was created with, so the check after
        // memory() can tell which of the two is remembered.
        if (o.type == 246) sprite->setVertexZ(-100.f);
        item->focus();
        item->pauseAnimation();
        item->memory();
        EXPECT_EQ(item->getMemoryPoint(), engine::Vec2(400.f, 20.f));
        // The two axes differ on an overlay, and the one remembered scale is the vertical stretch.
        EXPECT_FLOAT_EQ(item->getMemoryScale(), 2.4f);
        // For type 246 this is the depth it was created with, although the sprite stands at -100
        // when memory() runs. Rollback then returns it to -100.1.
        EXPECT_FLOAT_EQ(item->getMemoryVertexZ(), o.depth);

        // Dragged above the floor band, where the layer gave it a depth.
        sprite->setPosition(150.f, 300.f);
        sprite->setVertexZ(-86.f);
        item->reloadFocusVertexZ();
        item->rollback();
        EXPECT_TRUE(item->getIngRollback());
        startActions();
        advance(0.1f);
        EXPECT_TRUE(item->getIngRollback());
        // An ordinary rollback scales both axes alike; doing that here with the remembered 2.4
        // would stretch the width too.
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.f) << "the width never changes";
        // The total is now 0.22 s, past the 0.2 s that the move back takes.
        advance(0.12f);
        EXPECT_FALSE(item->getIngRollback());
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(400.f, 20.f));
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.f);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.4f);
        EXPECT_FLOAT_EQ(sprite->getVertexZ(), o.depth);
        EXPECT_FLOAT_EQ(sprite->getChildByTag(Item::kFocusTag)->getVertexZ(), o.depth);
    }
}

TEST_F(ItemBehaviourTest, TheRainbowIsTranslucentUnderAnOrdinaryHighlight) {
    Item* rainbow = shownItem(236);
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->getSprite()->getOpacity(), 160);
    rainbow->startItemAnimation();
    EXPECT_EQ(rainbow->getSprite()->getNumberOfRunningActions(), 0u) << "a still picture";
    rainbow->focus();
    auto* highlight = dynamic_cast<engine::Sprite*>(rainbow->getSprite()->getChildByTag(Item::kFocusTag));
    ASSERT_NE(highlight, nullptr);
    // The highlight has the usual 180 and does not take over the sprite's 160.
    EXPECT_EQ(highlight->getOpacity(), 180);
    EXPECT_TRUE(highlight->isFrameDisplayed(frame("rainbow.png")));
}

}  // namespace
