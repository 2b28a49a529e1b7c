/*
 * Tests the two holders that turn amounts of moss and dropped items into sprites. In both, the
 * amount and the sprites are separate: caps and missing frames reduce the sprites while the amount
 * stays whole. Moss kinds come from draws that useDraws scripts, with drawsTaken counting them.
 * Drop items are compared with a snapshot taken by memory(), and diffCount reports how much has
 * gone since, so memory() has to come before the removals that are to be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AquariumFixture.h"
#include "engine/Array.h"
#include "engine/Scene.h"
#include "engine/draw/ParticleSystem.h"
#include "model/DropItemHolder.h"
#include "model/DropItemSprite.h"
#include "model/MossHolder.h"
#include "model/MossSprite.h"
#include "support/FrameSteps.h"

namespace {

using aquariumtest::AquariumTest;

class MossTest : public AquariumTest {
protected:
    MossHolder* holder = nullptr;
    void SetUp() override {
        AquariumTest::SetUp();
        holder = keep(new MossHolder());
    }
    MossSprite* spot(unsigned index) { return static_cast<MossSprite*>(holder->getMosses()->objectAtIndex(index)); }
    // A spot that matches none of the four frames is listed as "?", so an unexpected picture fails
    // the comparison instead of shortening the list.
    std::vector<std::string> frames() {
        std::vector<std::string> names;
        for (unsigned i = 0; i < holder->getMosses()->count(); ++i) {
            std::string name = "?";
            for (const char* candidate : {"stain_a.png", "stain_b.png", "stain_c.png", "stain_gold.png"}) {
                if (shows(spot(i), candidate)) name = candidate;
            }
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(MossTest, EachDrawPicksOneSpotAndOnlySixtyTwoIsGolden) {
    // The draw counts modulo 100: 0 to 32 give stain_a, 33 to 65 stain_b and 66 to 99 stain_c,
    // with 62 cut out for gold. So 162 is golden again and 100 is back at stain_a.
    useDraws({0, 32, 33, 61, 62, 63, 65, 66, 99, 162, 100});
    holder->generate(11);
    EXPECT_EQ(drawsTaken, 11u);
    EXPECT_EQ(frames(), (std::vector<std::string>{"stain_a.png", "stain_a.png", "stain_b.png", "stain_b.png",
                                                  "stain_gold.png", "stain_b.png", "stain_b.png", "stain_c.png",
                                                  "stain_c.png", "stain_gold.png", "stain_a.png"}));
    for (unsigned i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const bool gold = i == 4 || i == 9;
        EXPECT_EQ(spot(i)->isGold(), gold);
        engine::ParticleSystem* particle = spot(i)->getParticle();
        ASSERT_EQ(particle != nullptr, gold);
        if (!particle) continue;
        EXPECT_EQ(particle->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
        EXPECT_EQ(particle->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
}

TEST_F(MossTest, GenerateReplacesTheSpotsAndBoundsThemButCountsAllMoss) {
    struct Case {
        int n;
        int spots;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{-4, 0}, Case{MossHolder::kMaxMosses + 1, MossHolder::kMaxMosses},
                          Case{2147483647, MossHolder::kMaxMosses}}) {
        SCOPED_TRACE(c.n);
        // drawsTaken starts over with useDraws, so the total is 5 for the first generate plus one
        // for each spot of the second. With 2147483647 moss that is kMaxMosses draws, while
        // count() still gives the whole number.
        useDraws({});
        holder->generate(5);
        holder->generate(c.n);
        EXPECT_EQ(holder->getMosses()->count(), static_cast<unsigned>(c.spots));
        EXPECT_EQ(holder->count(), std::max(c.n, 0));
        EXPECT_EQ(drawsTaken, 5u + static_cast<unsigned>(c.spots));
    }
}

TEST_F(MossTest, TutorialMossIsNeverGolden) {
    // Here the frame follows the draw's remainder by three: 62 leaves 2 and gives stain_c, where
    // generate would have made it golden.
    useDraws({0, 1, 2, 62, 5});
    holder->generateNormal(5);
    EXPECT_EQ(frames(), (std::vector<std::string>{"stain_a.png", "stain_b.png", "stain_c.png", "stain_c.png",
                                                  "stain_c.png"}));
    for (unsigned i = 0; i < 5; ++i) EXPECT_FALSE(spot(i)->isGold());
}

TEST_F(MossTest, AMissingFrameSkipsItsSpotsButNotItsMoss) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("stain_b.png");
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("stain_gold.png");
    // Draws 40 and 62 ask for the two removed frames, so two of the four moss have no spot to
    // wipe.
    useDraws({0, 40, 62, 70});
    holder->generate(4);
    EXPECT_EQ(frames(), (std::vector<std::string>{"stain_a.png", "stain_c.png"}));
    EXPECT_EQ(holder->count(), 4);
    holder->clean(spot(0));
    EXPECT_EQ(holder->count(), 3);
}

TEST_F(MossTest, AGoldenSpotWithoutItsSparkleStaysGolden) {
    engine::FileUtils::getInstance()->removeFile(dir.file("stain_effect.plist"));
    // The cached entries are dropped after the file is removed, so the sparkle is looked up anew
    // and not found.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    useDraws({62});
    holder->generate(1);
    ASSERT_EQ(holder->count(), 1);
    EXPECT_TRUE(spot(0)->isGold());
    EXPECT_EQ(spot(0)->getParticle(), nullptr);
}

TEST_F(MossTest, WipingASpotTakesItsSparkleOffTheScreen) {
    useDraws({62, 0});
    holder->generate(2);
    test_support::stepFrame();  // the holder is the spots' only owner now
    MossSprite* gold = spot(0);
    engine::ParticleSystem* particle = gold->getParticle();
    ASSERT_NE(particle, nullptr);
    scene->addChild(gold);
    // The sparkle is a child of the scene and not of its spot, so removing the spot leaves it
    // showing; clean() has to detach it.
    scene->addChild(particle);
    gold->removeFromParent();
    // Retained so that getParent() can still be read after clean() lets go of the spot.
    particle->retain();
    holder->clean(gold);
    EXPECT_EQ(holder->count(), 1);
    EXPECT_EQ(particle->getParent(), nullptr);
    particle->release();
    holder->clean(gold);  // no longer held
    holder->clean(nullptr);
    EXPECT_EQ(holder->count(), 1);
}

class DropItemTest : public AquariumTest {
protected:
    DropItemHolder* holder = nullptr;
    void SetUp() override {
        AquariumTest::SetUp();
        holder = keep(new DropItemHolder());
    }
    // Sprites by kind and worth.
    std::map<std::pair<int, int>, int> tally() {
        std::map<std::pair<int, int>, int> counts;
        for (engine::Ref* object : *holder->getItems()) {
            auto* sprite = static_cast<DropItemSprite*>(object);
            ++counts[{sprite->getTag(), sprite->getValue()}];
        }
        return counts;
    }
    // Returns null when no such sprite is lying; remove() takes null without changing the amounts.
    DropItemSprite* first(int tag, int value) {
        for (engine::Ref* object : *holder->getItems()) {
            auto* sprite = static_cast<DropItemSprite*>(object);
            if (sprite->getTag() == tag && sprite->getValue() == value) return sprite;
        }
        return nullptr;
    }
};

TEST_F(DropItemTest, ExperienceIsSplitIntoStarsWorthItsWholeAmount) {
    using Tally = std::map<std::pair<int, int>, int>;
    struct Case {
        int n;
        Tally expected;
    };
    const int cap = DropItemHolder::kMaxExp;
    // The first 100 points become single stars and the rest is split into hundreds, tens and ones.
    // 357 leaves 257, which is 2 hundreds, 5 tens and 7 ones, so there are 107 single stars in
    // all. 2147483647 gets only the sprites that kMaxExp would get.
    for (const Case& c : {Case{0, {}}, Case{-7, {}}, Case{1, {{{0, 1}, 1}}}, Case{100, {{{0, 1}, 100}}},
                          Case{101, {{{0, 1}, 101}}}, Case{200, {{{0, 1}, 100}, {{0, 100}, 1}}},
                          Case{357, {{{0, 1}, 107}, {{0, 100}, 2}, {{0, 10}, 5}}},
                          Case{2147483647, {{{0, 1}, 100}, {{0, 100}, (cap - 100) / 100}}}}) {
        SCOPED_TRACE(c.n);
        holder->generateExp(c.n);
        EXPECT_EQ(tally(), c.expected);
    }
    // The order of the steps: the hundred single stars come first.
    holder->generateExp(357);
    std::vector<int> worths;
    for (engine::Ref* object : *holder->getItems()) worths.push_back(static_cast<DropItemSprite*>(object)->getValue());
    std::vector<int> expected(100, 1);
    expected.insert(expected.end(), {100, 100, 10, 10, 10, 10, 10, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(worths, expected);
    EXPECT_TRUE(shows(first(0, 100), "star_item_l.png"));
    EXPECT_TRUE(shows(first(0, 10), "star_item_m.png"));
    EXPECT_TRUE(shows(first(0, 1), "star_item.png"));
}

TEST_F(DropItemTest, DiamondsAreToppedUpAndStarsReplaceThem) {
    struct Case {
        int lying;
        int target;
        int expected;
    };
    for (const Case& c : {Case{3, 5, 5}, Case{7, 5, 7}, Case{0, -3, 0}, Case{0, 2147483647, DropItemHolder::kMaxDiamonds},
                          Case{DropItemHolder::kMaxDiamonds + 5, DropItemHolder::kMaxDiamonds + 9, DropItemHolder::kMaxDiamonds}}) {
        SCOPED_TRACE(c.target);
        // generateExp clears diamonds as well as stars, so it empties the holder before the case
        // and has to run before generateDiamond.
        holder->generateExp(0);
        holder->generateDiamond(c.lying);
        // The target is a total, not an increment: 3 lying with target 5 adds 2, and 7 lying with
        // target 5 keeps all 7.
        holder->generateDiamond(c.target);
        // An absent key reads as 0 from the temporary map, which covers the case without diamonds.
        EXPECT_EQ((tally()[{1, 1}]), c.expected);
    }
    holder->generateExp(2);
    EXPECT_EQ(tally(), (std::map<std::pair<int, int>, int>{{{0, 1}, 2}}));
    EXPECT_TRUE(shows(static_cast<DropItemSprite*>(holder->getItems()->objectAtIndex(0)), "star_item.png"));
}

TEST_F(DropItemTest, WhatWasPickedUpIsNeverNegative) {
    holder->generateExp(130);
    holder->generateDiamond(3);
    holder->memory();
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_EXP), 0);
    // 130 is 100 single stars and 3 tens, so there is a ten to remove.
    holder->remove(first(0, 10));
    holder->remove(first(1, 1));
    holder->remove(nullptr);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_EXP), 10);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_DIAMOND), 1);
    EXPECT_EQ(holder->diffCount(static_cast<DropItems>(7)), 0);
    // More is lying now than at the snapshot (500 against 130, 9 against 3), and the difference is
    // held at 0.
    holder->generateExp(500);
    holder->generateDiamond(9);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_EXP), 0);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_DIAMOND), 0);
}

TEST_F(DropItemTest, AMissingFrameSkipsItsSpritesButNotItsWorth) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("star_item_m.png");
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("diamond_item.png");
    holder->generateExp(357);
    holder->generateDiamond(4);
    // The five tens have no sprites, yet their 50 points still count as lying.
    EXPECT_EQ(tally(), (std::map<std::pair<int, int>, int>{{{0, 1}, 107}, {{0, 100}, 2}}));
    holder->memory();
    holder->remove(first(0, 100));
    holder->generateDiamond(4);  // the four are still lying
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_EXP), 100);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_DIAMOND), 0);
    // Cleaning ends with 12 experience lying: 18 and all 4 diamonds were picked up.
    holder->generateExp(30);
    holder->generateDiamond(4);
    holder->memory();
    holder->generateExp(12);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_EXP), 18);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_DIAMOND), 4);
    EXPECT_EQ(DropItemSprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(DropItemTest, AmountsPastTheCapsLieWithoutSprites) {
    holder->generateExp(2147483647);
    holder->generateDiamond(2147483647);
    EXPECT_EQ(holder->getItems()->count(),
              static_cast<unsigned>(100 + (DropItemHolder::kMaxExp - 100) / 100 + DropItemHolder::kMaxDiamonds));
    holder->memory();
    holder->remove(first(0, 100));
    holder->remove(first(1, 1));
    // Taking one sprite lowers the lying amount by that sprite's worth, even where much of the
    // amount has no sprite.
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_EXP), 100);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_DIAMOND), 1);
    // Topping up makes no sprite past the cap and adds the rest as lying.
    holder->generateDiamond(2147483647);
    EXPECT_EQ(holder->diffCount(DROP_ITEMS_DIAMOND), 0);
}

}  // namespace
