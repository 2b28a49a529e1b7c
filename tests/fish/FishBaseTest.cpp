// The fish base class on real species: bounds and start point, the fish
// window, the display sizes, the species sets, the edit-mode highlight and
// undo, pause and resume, the gold sparkle, hiding and removing, and what a
// released fish leaves behind.
#include <cmath>

#include "FishFixture.h"
#include "Util/ProgressBar.h"
#include "Util/TToggleSprite.h"
#include "bridge/GameApp.h"
#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/SpriteBatchNode.h"
#include "fish/FishFactory.h"

namespace fishtest {
namespace {

// These cases make fish through FishFactory from a type, a rank and a kind, then call one feature
// and check the sprite, the board or the running actions it leaves. Cases that step time first put
// the sprite into the scene or a node in it, then advance by stepFrames; where chance plays a part
// they replace the random source, so the outcome is exact. Most fish come from make, which holds a
// reference until TearDown takes the sprites out and lets the fish go. The last two cases hold
// their references by hand, because they count them.
class FishBaseTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        // Loaded before any case makes a fish, so that the window frames can be found by name when
        // a board is built or searched.
        loadWindowFrames();
    }

    // A new fish kept by the test until the end of the case.
    Fish* make(int type, int rank, int kind) {
        Fish* fish = FishFactory::createFish(type, rank, kind);
        if (fish) {
            // A new fish is held only by the pool, which lets go at the next frame step, so a fish
            // used across steps needs this reference. A null result is not kept; the cases check
            // for it themselves.
            fish->retain();
            kept.push_back(fish);
        }
        return fish;
    }
    void TearDown() override {
        for (Fish* fish : kept) {
            // Taken out before the release because a running pass of the garden eel holds a
            // reference to its fish; releasing alone would not free it.
            fish->removeFishSprite();
            fish->release();
        }
        // The base fixture is torn down last, when no kept fish has its sprite in the scene any
        // more.
        FishTest::TearDown();
    }

    static engine::Vec2 childAt(engine::Sprite* board, const std::string& frameName) {
        const std::vector<engine::Sprite*> found = showing(board, frameName);
        // A plain EXPECT, since the ASSERT forms cannot be used in a function that returns a
        // value. If nothing was found, the point (-1, -1) makes the caller's comparison fail as
        // well, instead of reading the front of an empty vector.
        EXPECT_EQ(found.size(), 1u) << frameName;
        return found.empty() ? engine::Vec2(-1, -1) : found.front()->getPosition();
    }

    // Holds one reference for each entry, given back in TearDown.
    std::vector<Fish*> kept;
};

TEST_F(FishBaseTest, BoundsAndStartPointFollowTheSpriteAndTheWindow) {
    struct Case {
        int type;
        bool onTheBottom;
    };
    // Two species start at mid-height and two on their lower bound. Type 73 is the garden eel, the
    // one here that takes the hold-type branch below.
    for (const Case& c : {Case{15, false}, Case{3, true}, Case{73, true}, Case{60, false}}) {
        SCOPED_TRACE(c.type);
        Fish* fish = make(c.type, 0, 0);
        ASSERT_NE(fish, nullptr);
        const engine::Size content = fish->getSprite()->getContentSize();
        // Both bounds are cut to whole numbers separately. A sprite 101 high gives 50.5, so 50,
        // and 640 - 50.5 = 589.5, so 589; the upper bound is therefore not always 640 minus the
        // lower.
        EXPECT_FLOAT_EQ(fish->getMoveMinY(), static_cast<float>(static_cast<int>(content.height * 0.5f)));
        EXPECT_FLOAT_EQ(fish->getMoveMaxY(), static_cast<float>(static_cast<int>(640.f - content.height * 0.5f)));
        const float y = c.onTheBottom ? fish->getMoveMinY() : 320.f;
        const engine::Vec2 at = fish->getSprite()->getPosition();
        EXPECT_EQ(at.y, y);
        // The garden eel then steps aside from the centre, by less than 400.
        if (fish->isHoldType()) {
            EXPECT_LT(std::abs(at.x - 480.f), 400.f);
        } else {
            EXPECT_EQ(at.x, 480.f);
        }
        // The food-mode gauge is made around the start point and stays hidden.
        ASSERT_NE(fish->getHungryBarNode(), nullptr);
        EXPECT_FALSE(fish->getHungryBarNode()->isVisible());
    }
}

TEST_F(FishBaseTest, TheWindowShowsTheVariantDrawn) {
    struct Case {
        const char* name;
        int type, rank, kind;
        const char* icon;
        const char* effect;    // under the icon, or null
        const char* rankText;  // below the icon, or null
        const char* picture;
    };
    // Icon, effect, rank text and picture are chosen separately. The gold fish of rank 2 keeps the
    // super-rare text but gets no rank effect, and rank alone does not change the large picture.
    // In the last row only the icon falls back, while effect and text stay super-rare.
    const Case cases[] = {
        {"gold wins over rank 2", 15, 2, 1, "fish_icon_clownfish_g.png", nullptr, "txt_fish_window_srare.png",
         "fish_clownfish_g.png"},
        {"rare", 15, 1, 0, "fish_icon_clownfish_r.png", "effect_fish_window_rare.png", "txt_fish_window_rare.png",
         "fish_clownfish.png"},
        {"super-rare", 15, 2, 0, "fish_icon_clownfish_sr.png", "effect_fish_window_srare.png",
         "txt_fish_window_srare.png", "fish_clownfish.png"},
        {"normal", 15, 0, 0, "fish_icon_clownfish.png", nullptr, nullptr, "fish_clownfish.png"},
        // No super-rare variant: the rare icon, as the sheet shows.
        {"super-rare falls back to rare", 20, 2, 0, "fish_icon_akakukuri_r.png", "effect_fish_window_srare.png",
         "txt_fish_window_srare.png", "fish_akakukuri.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* fish = make(c.type, c.rank, c.kind);
        ASSERT_NE(fish, nullptr);
        engine::Sprite* board = fish->getFishWindowBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(childAt(board, c.icon), engine::Vec2(90, 172));
        EXPECT_EQ(childAt(board, "effect_fish_window.png"), engine::Vec2(90, 172));
        // Both effects are looked up in every case, so a wrong one on the board is noticed as well
        // as a lacking one.
        for (const char* effect : {"effect_fish_window_rare.png", "effect_fish_window_srare.png"}) {
            // The null test comes first because a std::string must not be built from a null
            // pointer.
            const bool expected = c.effect && std::string(c.effect) == effect;
            EXPECT_EQ(showing(board, effect).size(), expected ? 1u : 0u) << effect;
        }
        for (const char* text : {"txt_fish_window_rare.png", "txt_fish_window_srare.png"}) {
            const bool expected = c.rankText && std::string(c.rankText) == text;
            EXPECT_EQ(showing(board, text).size(), expected ? 1u : 0u) << text;
            if (expected) {
                EXPECT_EQ(childAt(board, text), engine::Vec2(90, 92));
            }
        }
        // This matters for the last case; the clownfish boards have no reason to hold this icon.
        EXPECT_TRUE(showing(board, "fish_icon_akakukuri_sr.png").empty());
        EXPECT_EQ(childAt(board, c.picture), engine::Vec2(350, 237));
        // The lock is part of the board and starts switched off.
        ASSERT_NE(fish->getLock(), nullptr);
        EXPECT_FALSE(fish->getLock()->isOn());
        EXPECT_EQ(fish->getLock()->getParent(), board);
        EXPECT_EQ(fish->getLock()->getPosition(), engine::Vec2(154, 237));
    }
}

// An application object of the chosen language, as the launch makes it.
class WindowTestApp : public GameApp {
public:
    explicit WindowTestApp(bool japanese) { _appJapanese = japanese; }
};

// The centres of the board's gauges, in the order added.
std::vector<engine::Vec2> gaugeCentres(engine::Sprite* board) {
    std::vector<engine::Vec2> centres;
    for (engine::Ref* child : *board->getChildren()) {
        // The board holds children of other kinds too; the cast gives null for them and they are
        // passed over.
        if (auto* gauge = dynamic_cast<ProgressBar*>(child)) {
            // The point is that of the background frame inside the gauge, not of the gauge node. A
            // gauge without that frame is left out, so the caller's list comes up short.
            const std::vector<engine::Sprite*> frames = FishTest::showing(gauge, "gauge_bg.png");
            if (!frames.empty()) centres.push_back(frames.front()->getPosition());
        }
    }
    return centres;
}

TEST_F(FishBaseTest, TheGaugesStandByTheLanguage) {
    for (bool japanese : {true, false}) {
        // Made before the fish, so the board is laid out with the language already chosen. It goes
        // at the end of each round, so the next round sees its own language.
        WindowTestApp app(japanese);
        Fish* fish = make(1, 0, 0);
        ASSERT_NE(fish, nullptr);
        const float x = japanese ? 378.f : 386.f;
        // Comparing whole vectors also fixes the number and the order: two gauges, the one at 184
        // added first.
        EXPECT_EQ(gaugeCentres(fish->getFishWindowBoard()), (std::vector<engine::Vec2>{{x, 184}, {x, 146}}))
            << (japanese ? "Japanese" : "English");
    }
}

TEST_F(FishBaseTest, TheWindowsGaugesAndCountdownStartInPlace) {
    Fish* fish = make(1, 0, 0);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* board = fish->getFishWindowBoard();
    ASSERT_NE(board, nullptr);
    // English (no application object): the gauges stand at 386, the mark at 378.
    EXPECT_EQ(gaugeCentres(board), (std::vector<engine::Vec2>{{386, 184}, {386, 146}}));
    // showing finds sprites by their frame and returns hidden ones too, so being found says
    // nothing about being visible, which is checked separately.
    const std::vector<engine::Sprite*> mark = showing(board, "grow_max.png");
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark.front()->getPosition(), engine::Vec2(378, 184));
    EXPECT_FALSE(mark.front()->isVisible());
    for (const char* word : {"grow_ato.png", "grow_hour.png", "grow_minute.png"}) {
        const std::vector<engine::Sprite*> found = showing(board, word);
        ASSERT_EQ(found.size(), 1u) << word;
        EXPECT_FALSE(found.front()->isVisible()) << word;
        // The anchor at the middle of the right edge makes each word end at its position, whatever
        // its width.
        EXPECT_EQ(found.front()->getAnchorPoint(), engine::Vec2(1.f, 0.5f)) << word;
    }
    // The list pieces are the fish's own, not on the board.
    ASSERT_NE(fish->getGrowBarListNode(), nullptr);
    EXPECT_EQ(fish->getGrowBarListNode()->getParent(), nullptr);
    ASSERT_NE(fish->getSellPriceListAtlas(), nullptr);
    EXPECT_EQ(fish->getSellPriceListAtlas()->getString(), "0");
}

TEST_F(FishBaseTest, DisplaySizesApplyToFullGrownFishOnly) {
    Fish* fish = make(15, 0, 0);
    ASSERT_NE(fish, nullptr);
    fish->getSprite()->setScale(0.6f);  // a growing fish's scale
    // While the fish is growing the type is only stored; the scale belongs to growth and stays at
    // 0.6. resize leaves the type alone too.
    fish->setScaleType(2);
    EXPECT_EQ(fish->getScaleType(), 2);
    EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), 0.6f);
    fish->resize();
    EXPECT_EQ(fish->getScaleType(), 2);
    fish->setScaleType(7);
    EXPECT_EQ(fish->getScaleType(), 7) << "stored as it came while growing";

    fish->fullGrown();
    struct Step {
        int set;
        int stored;
        float scale;
    };
    // Once full grown, the type sets the scale at once: 0 is 1.0, 1 is 0.7 and 2 is 0.85. Anything
    // else is stored as 0. The last step has to leave type 0, since the cycle below starts from
    // there.
    for (const Step& s : {Step{0, 0, 1.f}, Step{1, 1, 0.7f}, Step{2, 2, 0.85f}, Step{9, 0, 1.f}, Step{-1, 0, 1.f}}) {
        fish->setScaleType(s.set);
        EXPECT_EQ(fish->getScaleType(), s.stored) << s.set;
        EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), s.scale) << s.set;
    }
    // Each resize goes to the next type and wraps after 2: from 0 it passes through 1, 2, 0 and 1.
    const float cycle[] = {0.7f, 0.85f, 1.f, 0.7f};
    for (float scale : cycle) {
        fish->resize();
        EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), scale);
    }
    fish->getSprite()->setScale(0.3f);
    // Puts back the scale of the stored type without moving on to the next. The cycle ended at
    // type 1, so 0.3 becomes 0.7 again.
    fish->resizeSpriteScale();
    EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), 0.7f);
}

TEST_F(FishBaseTest, HungerIsClampedAndSpeciesSetsAreFixed) {
    Fish* fish = make(15, 0, 0);
    ASSERT_NE(fish, nullptr);
    for (const auto& c : {std::pair<int, int>{150, 100}, {-3, 0}, {42, 42}}) {
        fish->setHungryPercent(c.first);
        EXPECT_EQ(fish->getHungryPercent(), c.second);
    }
    int drops = 0, tunas = 0, holds = 0;
    for (int type = 1; type <= 224; ++type) {
        Fish* one = FishFactory::createFish(type, 0, 0);
        ASSERT_NE(one, nullptr);
        // A bool adds 0 or 1, so each sum counts the species in that set.
        drops += one->isDropType();
        tunas += one->isTunaType();
        holds += one->isHoldType();
        if (one->isTunaType()) {
            EXPECT_TRUE(type == 60 || type == 65 || type == 106) << type;
        }
        if (one->isHoldType()) {
            EXPECT_EQ(type, 73);
        }
        // These fish are not made with make, so the test keeps no reference to them; pausing stops
        // any action their sprites may be running.
        one->pauseAnimation();
    }
    EXPECT_EQ(drops, 20);
    // With three tunas in all and each one checked in the loop, the set is exactly 60, 65 and 106;
    // in the same way the only hold type is 73.
    EXPECT_EQ(tunas, 3);
    EXPECT_EQ(holds, 1);
}

TEST_F(FishBaseTest, FocusPulsesOverTheFishAndUnFocusTakesItAway) {
    Fish* fish = make(15, 1, 0);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    scene->addChild(sprite);
    // Depth and flip are changed before focus, so that the highlight can be seen to copy the
    // sprite's present state and not its defaults.
    sprite->setVertexZ(-42.f);
    sprite->setFlipX(true);
    fish->focus();
    auto* highlight = dynamic_cast<engine::Sprite*>(sprite->getChildByTag(Fish::kFocusTag));
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(highlight->isFrameDisplayed(frame("clownfish_r_0.png")));
    EXPECT_EQ(highlight->getOpacity(), 180);
    EXPECT_FLOAT_EQ(highlight->getVertexZ(), -42.f);
    EXPECT_TRUE(highlight->isFlipX());
    const engine::Size content = sprite->getContentSize();
    // A child's position counts from its parent's lower left corner, so half the content size puts
    // the highlight over the middle of the fish.
    EXPECT_EQ(highlight->getPosition(), engine::Vec2(content.width * 0.5f, content.height * 0.5f));
    EXPECT_EQ(highlight->getColor(), engine::Color3B(0, 0, 0));
    // The step of length zero lets the new action start before time counts. After that, five steps
    // of 0.1 s take the colour from black to white, and five more take it back.
    stepFrames(1, 0.f);
    stepFrames(5, 0.1f);
    EXPECT_EQ(highlight->getColor(), engine::Color3B(255, 255, 255));
    stepFrames(5, 0.1f);
    EXPECT_EQ(highlight->getColor(), engine::Color3B(0, 0, 0));

    sprite->setVertexZ(-12.f);
    // Has to be called when the sprite's depth changes during focus; it carries the new -12 over
    // to the highlight.
    fish->reloadFocusVertexZ();
    EXPECT_FLOAT_EQ(highlight->getVertexZ(), -12.f);
    fish->unFocus();
    EXPECT_EQ(sprite->getChildrenCount(), 0u);
}

TEST_F(FishBaseTest, RollbackGlidesBackToTheRememberedPoint) {
    Fish* fish = make(1, 0, 0);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    scene->addChild(sprite);
    sprite->setPosition(100, 200);
    // Notes where the sprite stands now, so it must be called before the fish is moved.
    fish->memory();
    EXPECT_EQ(fish->getMemoryPoint(), engine::Vec2(100, 200));
    sprite->setPosition(400, 500);
    // Starts a movement instead of placing the sprite at once: after 0.1 s it is still on its way,
    // and after 0.2 s it is exactly at the remembered point.
    fish->rollback();
    stepFrames(1, 0.f);
    stepFrames(1, 0.1f);
    EXPECT_NE(sprite->getPosition(), engine::Vec2(100, 200)) << "half way";
    stepFrames(1, 0.1f);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 200));
}

TEST_F(FishBaseTest, PauseStopsEverythingAndResumeRestartsTheAnimation) {
    Fish* fish = make(1, 0, 1);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    scene->addChild(sprite);
    fish->startSwimAnimation();
    fish->startSwim(engine::MoveTo::create(3.f, engine::Vec2(10, 10)));
    EXPECT_NE(sprite->getActionByTag(Fish::kSwimTag), nullptr);
    fish->pauseAnimation();
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // Only the frame animation comes back. The swim path is gone after a pause, so whoever resumes
    // a fish has to call startSwim again for it to travel.
    fish->resumeAnimation();
    EXPECT_NE(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr);
    EXPECT_EQ(sprite->getActionByTag(Fish::kSwimTag), nullptr);
    // The gold neon tetra cycles its four gold frames at 0.2 s.
    stepFrames(1, 0.f);
    // Frame 0 shows during the first 0.2 s, so the first change brings frame 1 and the fourth
    // comes round to 0.
    const char* expected[] = {"neontetra_g_1.png", "neontetra_g_2.png", "neontetra_g_3.png", "neontetra_g_0.png"};
    for (const char* name : expected) {
        stepFrames(1, 0.2f);
        EXPECT_TRUE(sprite->isFrameDisplayed(frame(name))) << name;
    }
}

TEST_F(FishBaseTest, TheSeaHorseAndTheGoldRedcapKeepToTheirFrames) {
    Fish* seaHorse = make(43, 2, 0);
    Fish* redcap = make(66, 0, 1);
    ASSERT_TRUE(seaHorse && redcap);
    scene->addChild(seaHorse->getSprite());
    scene->addChild(redcap->getSprite());
    seaHorse->startSwimAnimation();
    redcap->startSwimAnimation();
    stepFrames(1, 0.f);
    // Twelve steps cover 2.4 s, three full rounds of a four-frame cycle at 0.2 s. The sea horse
    // must stay on frame 0 throughout; the redcap may change frames but must not show frame 2.
    for (int step = 0; step < 12; ++step) {
        stepFrames(1, 0.2f);
        EXPECT_TRUE(seaHorse->getSprite()->isFrameDisplayed(frame("seahorse_sr_0.png")));
        EXPECT_FALSE(redcap->getSprite()->isFrameDisplayed(frame("redcap_g_2.png")));
    }
}

TEST_F(FishBaseTest, TheGardenEelPlaysItsPassAndStartsItAgain) {
    Fish* eel = make(73, 2, 0);
    ASSERT_NE(eel, nullptr);
    engine::Sprite* sprite = eel->getSprite();
    scene->addChild(sprite);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("gardeneel_r_0.png"))) << "rank 2 uses the rare frames";
    // Remembered before the animation starts, because starting a pass may turn the eel by chance.
    const bool facing = sprite->isFlipX();
    // Set before startSwimAnimation, so that the draws made for the pass already come from here.
    engine::Random::setSource([] { return 0u; });  // no turn, the short pass
    eel->startSwimAnimation();
    engine::Action* first = sprite->getActionByTag(Fish::kSwimAnimationTag);
    ASSERT_NE(first, nullptr);
    stepFrames(1, 0.f);
    stepFrames(1, 1.2f);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("gardeneel_r_1.png")));
    // With the 1.2 s above this makes 6 s, well past the end of the first pass at 4.8 s, so the
    // action found next belongs to the second.
    stepFrames(4, 1.2f);
    engine::Action* again = sprite->getActionByTag(Fish::kSwimAnimationTag);
    ASSERT_NE(again, nullptr);
    // first is compared by address only and not used otherwise, since the finished pass may be
    // gone by now.
    EXPECT_NE(again, first) << "a new pass after 4.8 s";
    EXPECT_EQ(sprite->isFlipX(), facing);
}

TEST_F(FishBaseTest, GoldIsAnyKindOtherThanZero) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, true}, {7, true}, {-1, true}};
    for (const auto& [kind, gold] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        EXPECT_EQ(Fish::isGoldKind(kind), gold);
        Fish* fish = make(1, 0, kind);
        ASSERT_NE(fish, nullptr);
        // A fish that is not gold has no sparkle at all, so callers must be ready for null.
        EXPECT_EQ(fish->getGoldEffect() != nullptr, gold);
    }
}

TEST_F(FishBaseTest, TheGoldSparkleStartsOnceInSixCallsAndOnlyForGoldFish) {
    Fish* gold = make(1, 0, 1);
    Fish* plain = make(1, 0, 0);
    ASSERT_TRUE(gold && plain);
    scene->addChild(gold->getSprite());
    // The sparkle is a node of its own beside the sprite, not its child. It does not inherit the
    // sprite's place or size, so starting it has to copy both.
    scene->addChild(gold->getGoldEffect());
    gold->getSprite()->setPosition(200, 300);
    gold->getSprite()->setScale(0.75f);
    unsigned draw = 0;
    // The source reads draw by reference, so changing the variable decides the next call.
    engine::Random::setSource([&draw] { return draw; });
    draw = 5;  // 5 mod 6 is not 4
    gold->startGoldEffect();
    EXPECT_FALSE(gold->getGoldEffect()->isVisible());
    draw = 10;  // 10 mod 6 = 4
    // The draw would allow a start here, so it is the lack of gold alone that prevents it.
    plain->startGoldEffect();
    EXPECT_EQ(plain->getGoldEffect(), nullptr);
    gold->startGoldEffect();
    engine::Sprite* sparkle = gold->getGoldEffect();
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(200, 300));
    EXPECT_FLOAT_EQ(sparkle->getScale(), 0.75f);
    // While it plays, no new start.
    const unsigned running = sparkle->getNumberOfRunningActions();
    // draw is still 10 and would pass, so only the sparkle already playing holds back a second
    // start.
    gold->startGoldEffect();
    EXPECT_EQ(sparkle->getNumberOfRunningActions(), running);
    stepFrames(1, 0.f);
    stepFrames(1, 0.4f);
    EXPECT_TRUE(sparkle->isFrameDisplayed(frame("kira_s_1.png")));
    // 0.4 s have passed and six more steps make 2.8 s, beyond the 2.4 s of both passes.
    stepFrames(6, 0.4f);
    EXPECT_FALSE(sparkle->isVisible()) << "hidden after two passes of 1.2 s";
}

TEST_F(FishBaseTest, HidingAndRemovingTouchTheSparkleOfGoldFishOnly) {
    Fish* gold = make(15, 0, 1);
    Fish* plain = make(15, 0, 0);
    ASSERT_TRUE(gold && plain);
    for (Fish* fish : {gold, plain}) scene->addChild(fish->getSprite());
    scene->addChild(gold->getGoldEffect());
    // Shown by hand, without waiting for a lucky draw, so that the hiding below has something to
    // change.
    gold->getGoldEffect()->setVisible(true);
    gold->fishVisibleFalse();
    plain->fishVisibleFalse();
    EXPECT_FALSE(gold->getSprite()->isVisible());
    EXPECT_FALSE(plain->getSprite()->isVisible());
    EXPECT_FALSE(gold->getGoldEffect()->isVisible());
    // Shown again because the call above hid it; otherwise the check after removal would pass
    // without removeFishSprite hiding anything.
    gold->getGoldEffect()->setVisible(true);
    gold->removeFishSprite();
    plain->removeFishSprite();
    // Removing only detaches the sprite. The fish still owns it, so it can be read here and added
    // again.
    for (Fish* fish : {gold, plain}) EXPECT_EQ(fish->getSprite()->getParent(), nullptr);
    EXPECT_EQ(gold->getGoldEffect()->getParent(), nullptr);
    EXPECT_FALSE(gold->getGoldEffect()->isVisible());
    // The fish keeps its pieces.
    EXPECT_NE(gold->getFishWindowBoard(), nullptr);
}

TEST_F(FishBaseTest, AFishReleasedWhileItsSpriteIsInABatchNodeLeavesNothingBehind) {
    // Made without make, because the test has to be the one to give up the last reference.
    Fish* fish = FishFactory::createFish(15, 0, 1);
    ASSERT_NE(fish, nullptr);
    // A batch node draws all its sprites from one texture, so it is made from the sheet of the
    // gold clownfish it will hold.
    engine::SpriteBatchNode* node = engine::SpriteBatchNode::create("sheet_fish_clownfish_g.png", 100);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    engine::Sprite* sprite = fish->getSprite();
    engine::Sprite* sparkle = fish->getGoldEffect();
    node->addChild(sprite);
    scene->addChild(sparkle);
    fish->startSwimAnimation();
    // The test's own references keep both sprites alive after the fish goes, so that their counts
    // can still be read.
    sprite->retain();
    sparkle->retain();
    fish->retain();
    stepFrames(1, 0.f);  // the pool lets go of everything made
    const unsigned spriteHeld = sprite->getReferenceCount();
    const unsigned sparkleHeld = sparkle->getReferenceCount();
    ASSERT_EQ(fish->getReferenceCount(), 1u);
    fish->release();  // the last reference: the fish goes now
    // The node and the running action may hold the sprite as well, so the counts are compared with
    // those from just before: exactly one fewer, the fish's share.
    EXPECT_EQ(sprite->getReferenceCount(), spriteHeld - 1) << "the fish let its sprite go";
    EXPECT_EQ(sparkle->getReferenceCount(), sparkleHeld - 1) << "and its sparkle";
    // The animation runs on without the fish, and the sprite leaves cleanly.
    stepFrames(10, 0.2f);
    // Cleaning up also stops the actions, which hold their target. That leaves the test's
    // reference alone, and the count comes down to 1.
    sprite->removeFromParentAndCleanup(true);
    sparkle->removeFromParentAndCleanup(true);
    EXPECT_EQ(sprite->getReferenceCount(), 1u);
    EXPECT_EQ(sparkle->getReferenceCount(), 1u);
    sprite->release();
    sparkle->release();
}

TEST_F(FishBaseTest, AnEelIsKeptByItsRunningPassUntilItsSpriteIsRemoved) {
    // Made without make, since another reference would blur the counts below.
    Fish* eel = FishFactory::createFish(73, 0, 0);
    ASSERT_NE(eel, nullptr);
    eel->retain();
    scene->addChild(eel->getSprite());
    eel->startSwimAnimation();
    stepFrames(1, 0.f);
    // While the pass runs, giving up the owner's reference does not free the eel. Its sprite has
    // to be removed first to end the pass.
    EXPECT_EQ(eel->getReferenceCount(), 2u) << "the test and the pass's callback";
    eel->removeFishSprite();
    // One more frame, so that the stopped pass has let go of the eel before the count is read.
    stepFrames(1, 0.f);
    EXPECT_EQ(eel->getReferenceCount(), 1u);
    eel->release();
}

}  // namespace
}  // namespace fishtest
