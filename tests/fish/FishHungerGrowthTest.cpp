// Hunger over the game clock and bites of food; the growth ratio, the growth
// scale and the countdown of the fish window; the love mark; sell prices and
// the diamonds of direct growth; a server record applied in its order.
#include <cmath>
#include <functional>
#include <limits>

#include "SwimFixture.h"
#include "Util/ProgressBar.h"
#include "Util/TToggleSprite.h"
#include "engine/draw/LabelAtlas.h"

namespace fishtest {
namespace {

// The first species that fits; 0 when none does.
int firstSpecies(const std::function<bool(int)>& fits) {
    // Species numbers run from 1 to 224 here, and the lowest match wins, so a test gets the same
    // species on each run. Callers check for 0 before they use the result.
    for (int type = 1; type <= 224; ++type) {
        if (fits(type)) return type;
    }
    return 0;
}

// Puts the window frames and the love mark into the frame cache before a test makes a fish, and
// reads the window board back through its child nodes. The helpers rely on the order and the
// frames of those children, so a change to what the board holds or when it is added shows up here
// first.
class HungerGrowthTest : public SwimTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the steps below write into the temporary folder and
        // load from it.
        SwimTest::SetUp();
        loadWindowFrames();
        // The love mark comes with the fish-detail screen's sheets.
        draw_test::writePng(dir.file("love.png"), 32, 32);
        draw_test::writeSheet(dir.file("love.plist"), "love.png",
                              {{"love_fish.png", engine::Rect(0, 0, 30, 28), engine::Size(30, 28), {}}});
        // A fatal failure here keeps the test body from running, so no test goes on without the
        // love mark's frame.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("love.plist")));
    }

    // The board's gauges and labels in the order init added them: the growth
    // gauge before the hunger gauge; the price before the hours and minutes.
    template <typename T>
    static std::vector<T*> boardChildren(Fish* fish) {
        std::vector<T*> found;
        for (engine::Ref* child : *fish->getFishWindowBoard()->getChildren()) {
            // The cast picks children by type and keeps their order. That is what makes the fixed
            // indexes in the helpers below meaningful: a new gauge or label added earlier on the
            // board would shift them.
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }
    // The growth ratio shown, the same on the window and in the sell list.
    static float growRatio(Fish* fish) {
        // The growth gauge is the first bar on the board. at() throws if there is none, so a
        // missing gauge fails the test instead of reading past the end.
        const float shown = boardChildren<ProgressBar>(fish).at(0)->getProgressBarRatio();
        // Each reading also compares the sell list's bar with the window's, so a test that asks
        // for the ratio checks both.
        EXPECT_FLOAT_EQ(fish->getGrowBarListNode()->getProgressBarRatio(), shown);
        return shown;
    }
    static engine::LabelAtlas* windowPrice(Fish* fish) { return boardChildren<engine::LabelAtlas>(fish).at(0); }
    static std::vector<engine::LabelAtlas*> countdownLabels(Fish* fish) {
        std::vector<engine::LabelAtlas*> labels = boardChildren<engine::LabelAtlas>(fish);
        // The price is the first label, so dropping it leaves the hours at index 0 and the minutes
        // at index 1. The board must hold at least the price label for this.
        labels.erase(labels.begin());
        return labels;
    }
    // The board's child that shows the frame; null when there is not exactly one.
    static engine::Sprite* piece(Fish* fish, const char* frameName) {
        // showing() also finds nothing when the frame is not in the cache, so a null result says
        // something about the board only because SetUp loaded the frames.
        const std::vector<engine::Sprite*> found = showing(fish->getFishWindowBoard(), frameName);
        return found.size() == 1 ? found.front() : nullptr;
    }
};

// One point goes for each whole 15 seconds since the stamp, down to 0. 100 s holds six such
// quarters, so 50 becomes 44; 1500 s holds exactly 100, which empties a full fish.
TEST_F(HungerGrowthTest, HungerFallsOnePointPerWholeQuarterMinute) {
    struct Case {
        const char* name;
        int hunger;
        int64_t elapsed;
        int expected;
        // Whether the update stamp jumps to the clock. It does so when a point is lost and stays
        // otherwise, so 14 s that cost nothing still count at the next refresh.
        bool timeMoves;
    };
    // Half of the lowest value is far in the past, yet subtracting the stamp of 1700000000 from it
    // still fits into 64 bits.
    const int64_t kMin = std::numeric_limits<int64_t>::min();
    const Case cases[] = {
        {"100 s: six quarters", 50, 100, 44, true},
        {"14 s: nothing yet", 50, 14, 50, false},
        {"15 s: one", 50, 15, 49, true},
        {"29 s: one, the rest lost", 50, 29, 49, true},
        {"25 minutes empty a full fish", 100, 1500, 0, true},
        {"far beyond empty", 10, 100000, 0, true},
        {"starving stays and waits", 0, 1000, 0, false},
        {"a clock behind the update", 50, -100, 50, false},
        {"a clock far behind", 50, kMin / 2, 50, false},
    };
    Fish* fish = make(15);
    ASSERT_NE(fish, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t updated = 1700000000;
        fish->setHungryPercent(c.hunger);
        fish->setHungryPercentUpdateTimestamp(updated);
        // No case expects this ratio, so a value left by the case before cannot satisfy the gauge
        // check below.
        fish->getHungryBarNode()->setProgressBarRatio(-1.f);
        // The far-behind case uses its number as the clock itself; the other cases add theirs to
        // the stamp.
        const int64_t at = c.elapsed == kMin / 2 ? kMin / 2 : updated + c.elapsed;
        fish->refreshHungryParam(at);
        EXPECT_EQ(fish->getHungryPercent(), c.expected);
        // A starving fish and a clock behind the stamp both leave the stamp alone, just as a wait
        // too short for a point does.
        EXPECT_EQ(fish->getHungryPercentUpdateTimestamp(), c.timeMoves ? at : updated);
        if (c.timeMoves) {
            // The gauge shows the percentage as a share of one, so 44 points read 0.44.
            EXPECT_FLOAT_EQ(fish->getHungryBarNode()->getProgressBarRatio(), c.expected / 100.f);
        }
    }
    // The remainder is lost: 29 s then 1 s more is one point, not two.
    fish->setHungryPercent(50);
    fish->setHungryPercentUpdateTimestamp(1000);
    // 29 s cost one point and move the stamp to 1029, which drops the 14 s left over. The next
    // call is then 1 s after the stamp and costs nothing.
    fish->refreshHungryParam(1029);
    fish->refreshHungryParam(1030);
    EXPECT_EQ(fish->getHungryPercent(), 49);
    // 1044 is 15 s after 1029, the stamp of the last loss, so the second point goes now.
    fish->refreshHungryParam(1044);
    EXPECT_EQ(fish->getHungryPercent(), 48);
}

// A bite is worth 25 points, cut off at 100: 74 becomes 99, while 75 and 80 both end at 100. A
// fish that is already full is left as it was, stamp included.
TEST_F(HungerGrowthTest, ABiteAddsAQuarterUpToFull) {
    struct Case {
        int hunger, after;
        // What eat() returns: true when the bite leaves the fish below 100, false when it fills
        // the fish or the fish was full before.
        bool earns;
        bool timeMoves;
    };
    const Case cases[] = {
        {80, 100, false, true}, {75, 100, false, true}, {74, 99, true, true},
        {70, 95, true, true},   {0, 25, true, true},    {100, 100, false, false},
    };
    Fish* fish = make(1);
    ASSERT_NE(fish, nullptr);
    // The clock stands 500 s after the stamp set below. Those seconds would cost 33 points in a
    // refresh, yet 74 is expected to become 99, so eat() adds to the stored value without charging
    // the time passed.
    setNow(1700000500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hunger);
        fish->setHungryPercent(c.hunger);
        fish->setHungryPercentUpdateTimestamp(1700000000);
        // Food mode holds the fish this way. The flag is set again for each case because a bite
        // that fills the fish clears it.
        fish->setNotControl(true);
        EXPECT_EQ(fish->eat(), c.earns);
        EXPECT_EQ(fish->getHungryPercent(), c.after);
        EXPECT_EQ(fish->getHungryPercentUpdateTimestamp(), c.timeMoves ? 1700000500 : 1700000000);
        // Filled, the fish is let go; otherwise food mode keeps it.
        EXPECT_EQ(fish->getNotControl(), !(c.timeMoves && c.after == 100));
        if (c.timeMoves) {
            EXPECT_FLOAT_EQ(fish->getHungryBarNode()->getProgressBarRatio(), c.after / 100.f);
        }
    }
}

TEST_F(HungerGrowthTest, TheFoodGaugeFollowsTheFishAndRefreshesWhenFirstShown) {
    // One species of each sort: the gauge's reference height below depends on whether the fish is
    // a drop type.
    for (int type : {15, 3}) {
        SCOPED_TRACE(type);
        Fish* fish = make(type);
        ASSERT_NE(fish, nullptr);
        engine::Sprite* sprite = fish->getSprite();
        fish->setHungryPercent(50);
        // 150 s are ten quarters, so a refresh takes the 50 down to 40.
        fish->setHungryPercentUpdateTimestamp(now() - 150);
        // The gauge's position is counted from a start point: x 480, and a height of 320 or, for a
        // drop type, the bottom of its range.
        const float startY = fish->isDropType() ? fish->getMoveMinY() : 320.f;
        sprite->setPosition(100, 200);
        fish->stepHungryClippingNodePosition();
        ProgressBar* gauge = fish->getHungryBarNode();
        EXPECT_TRUE(gauge->isVisible());
        EXPECT_EQ(fish->getHungryPercent(), 40) << "refreshed on the first frame";
        // The gauge floats 12 above the sprite's upper edge, measured with the unscaled height, so
        // growth does not change the gap.
        const float gap = sprite->getContentSize().height * 0.5f + 12.f;
        EXPECT_EQ(gauge->getPosition(), engine::Vec2(100 - 480, 200 + gap - startY));
        // Later frames only move it.
        fish->setHungryPercentUpdateTimestamp(now() - 150);
        sprite->setPosition(300, 250);
        fish->stepHungryClippingNodePosition();
        // The stamp was put back 150 s again, so a second refresh would have given 30. Staying at
        // 40 shows that a visible gauge is moved without being refreshed.
        EXPECT_EQ(fish->getHungryPercent(), 40);
        EXPECT_EQ(gauge->getPosition(), engine::Vec2(300 - 480, 250 + gap - startY));
    }
}

// One clock reading has to give a matching ratio, sprite scale, countdown and diamond price. Each
// case makes a new fish, since full growth stays once it is reached.
TEST_F(HungerGrowthTest, GrowthRatioScaleCountdownAndDiamonds) {
    // A grow time of 6 hours.
    const int type = firstSpecies([](int t) { return Fish::growTimeMinute(t) == 360; });
    ASSERT_NE(type, 0);
    // The grow time in seconds, 21600, against which the cases set their time since the purchase.
    const int64_t g = 360 * 60;
    // The scale runs from 0.5 at the purchase to 1 at full growth; half way gives (0.5 × 50 + 50)
    // / 100 = 0.75. Without the cast the division of two integers would give 0 up to the last
    // second.
    auto scaleAt = [g](int64_t since) { return (static_cast<float>(since) / g * 50.f + 50.f) / 100.f; };
    struct Case {
        const char* name;
        int64_t sinceBuy;  // seconds
        float ratio, scale;
        const char* hours;    // null: hidden
        const char* minutes;  // null: the full-growth mark shows
        int diamonds;
    };
    // Minutes have two digits beside an hour and no padding alone: 65 minutes left reads 1 and 05,
    // 5 minutes left reads 5. With 30 s to go the label still says 1, not 0.
    const Case cases[] = {
        {"fresh: 6 hours left", 0, 0.f, 0.5f, "6", "00", 2},
        {"half way", g / 2, 0.5f, 0.75f, "3", "00", 1},
        {"65 minutes left", g - 65 * 60, (g - 65 * 60.f) / g, scaleAt(g - 65 * 60), "1", "05", 1},
        {"an hour left", g - 3600, (g - 3600.f) / g, scaleAt(g - 3600), "1", "00", 1},
        {"59 minutes left", g - 59 * 60, (g - 59 * 60.f) / g, scaleAt(g - 59 * 60), nullptr, "59", 1},
        {"5 minutes left", g - 300, (g - 300.f) / g, scaleAt(g - 300), nullptr, "5", 1},
        {"30 s left", g - 30, (g - 30.f) / g, scaleAt(g - 30), nullptr, "1", 1},
        {"grown", g, 1.f, 1.f, nullptr, nullptr, 1},
        // A negative share shows as none; the countdown keeps to the grow time.
        {"bought in the future", -600, 0.f, 0.5f, "6", "00", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* fish = make(type);
        ASSERT_NE(fish, nullptr);
        fish->setBuyTimeStamp(now() - c.sinceBuy);
        // This sets the gauges and the countdown; refreshFishSize then sets the scale and marks a
        // fish whose grow time has passed as full grown. The diamonds come last because full
        // growth changes their price.
        fish->refreshGrowParam(now());
        fish->refreshFishSize();
        fish->calculateDirectGrowDiamond();
        EXPECT_NEAR(growRatio(fish), c.ratio, 1e-5f);
        EXPECT_NEAR(fish->getSprite()->getScale(), c.scale, 1e-5f);
        // A case without minutes is the grown one, so the same null stands for the full-growth
        // flag and for the mark shown in place of the countdown.
        EXPECT_EQ(fish->getFullGrown(), c.minutes == nullptr);
        EXPECT_EQ(fish->getLastCalculateDirectGrowDiamond(), c.diamonds);
        engine::Sprite* mark = piece(fish, "grow_max.png");
        engine::Sprite* rest = piece(fish, "grow_ato.png");
        engine::Sprite* hourWord = piece(fish, "grow_hour.png");
        engine::Sprite* minuteWord = piece(fish, "grow_minute.png");
        // All four pieces stay on the board in each case and are merely hidden, so a missing one
        // is an error even when it should not be seen.
        ASSERT_TRUE(mark && rest && hourWord && minuteWord);
        const std::vector<engine::LabelAtlas*> labels = countdownLabels(fish);
        ASSERT_EQ(labels.size(), 2u);
        engine::LabelAtlas* hours = labels[0];
        engine::LabelAtlas* minutes = labels[1];
        EXPECT_EQ(mark->isVisible(), c.minutes == nullptr);
        EXPECT_EQ(rest->isVisible(), c.minutes != nullptr);
        EXPECT_EQ(minuteWord->isVisible(), c.minutes != nullptr);
        EXPECT_EQ(minutes->isVisible(), c.minutes != nullptr);
        EXPECT_EQ(hours->isVisible(), c.hours != nullptr);
        EXPECT_EQ(hourWord->isVisible(), c.hours != nullptr);
        // A grown fish has no countdown row to measure.
        if (!c.minutes) continue;
        EXPECT_EQ(minutes->getString(), c.minutes);
        if (c.hours) {
            EXPECT_EQ(hours->getString(), c.hours);
        }
        // The row, right-anchored piece by piece, is centred on the mark.
        std::vector<engine::Node*> row = {rest};
        // The row is built in reading order. Hidden hours are left out, so they must not take up
        // width in the centring either.
        if (c.hours) row.insert(row.end(), {hours, hourWord});
        row.insert(row.end(), {minutes, minuteWord});
        float total = 0;
        for (engine::Node* node : row) total += node->getContentSize().width;
        // The row's right edge lies half its width to the right of the mark. With a total of 100
        // and the mark at 200, the last piece ends at 250, and if it is 24 wide the piece before
        // it ends at 226.
        float right = mark->getPositionX() + total * 0.5f;
        for (auto it = row.rbegin(); it != row.rend(); ++it) {
            EXPECT_FLOAT_EQ((*it)->getPositionX(), right);
            EXPECT_FLOAT_EQ((*it)->getPositionY(), mark->getPositionY());
            right -= (*it)->getContentSize().width;
        }
    }
}

TEST_F(HungerGrowthTest, TheShortestGrowTimeCountsDownFromItsMinutes) {
    const int type = firstSpecies([](int t) { return Fish::growTimeMinute(t) == 3; });
    ASSERT_NE(type, 0);
    Fish* fish = make(type);
    fish->setBuyTimeStamp(now());
    fish->refreshGrowParam(now());
    // Index 1 is the minutes label. Just bought, the fish has its whole three minutes left, shown
    // without padding since no hours stand before them.
    EXPECT_EQ(countdownLabels(fish).at(1)->getString(), "3");
}

// The price steps up at 6, 12, 24 and 36 hours left, and each limit belongs to the dearer side:
// 21599 s cost 1 diamond, 21600 s cost 2.
TEST_F(HungerGrowthTest, DiamondsFollowTheTimeLeft) {
    // 37 hours or more, so that a fish with 36 hours left can still have been bought in the past.
    const int type = firstSpecies([](int t) { return Fish::growTimeMinute(t) >= 36 * 60 + 60; });
    ASSERT_NE(type, 0);
    const int64_t growSeconds = Fish::growTimeMinute(type) * 60;
    struct Case {
        int64_t left;
        int diamonds;
    };
    // The last row leaves 500 s more than the grow time, which means a purchase in the future; it
    // costs the same as the top step.
    const Case cases[] = {
        {1, 1},         {21599, 1},     {21600, 2},     {43199, 2}, {43200, 3},
        {86399, 3},     {86400, 4},     {129599, 4},    {129600, 5}, {growSeconds + 500, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Fish* fish = make(type);
        // Choosing the purchase time fixes the time left: for 1 s left the fish was bought one
        // second less than its grow time ago. No growth refresh is needed first, as the diamonds
        // follow from the purchase time.
        fish->setBuyTimeStamp(now() - growSeconds + c.left);
        fish->calculateDirectGrowDiamond();
        EXPECT_EQ(fish->getLastCalculateDirectGrowDiamond(), c.diamonds);
        // Full growth overrides the time left, so even 36 hours to go cost a single diamond
        // afterwards.
        fish->fullGrown();
        fish->calculateDirectGrowDiamond();
        EXPECT_EQ(fish->getLastCalculateDirectGrowDiamond(), 1) << "full grown";
    }
}

// The price is a tenth of the full price, rounded, plus the grown share of the rest, cut to whole
// coins. For 77 half grown that is 8 + 0.5 × 69 = 8 + 34 = 42; fully grown, 8 + 69 gives 77 again.
TEST_F(HungerGrowthTest, SellPricesGrowFromATenthToTheFullPrice) {
    const int price77 = firstSpecies([](int t) { return Fish::sellPrice(t) == 77; });
    const int bigPrice = firstSpecies([](int t) { return Fish::sellPrice(t) >= 100000; });
    const int fiveDigits =
        firstSpecies([](int t) { return Fish::sellPrice(t) >= 10000 && Fish::sellPrice(t) < 100000; });
    // Species 0 means no match, so one missing price class stops the test before its table is
    // built.
    ASSERT_TRUE(price77 && bigPrice && fiveDigits);
    struct Case {
        const char* name;
        int type, kind;
        float ratio;  // of the grow time passed; 1 is full grown
        int price;
        // Six digits shrink the label to 0.9; five still fit at full size.
        float scale;
    };
    const Case cases[] = {
        // Species 1's gold kind sells for 1000 coins, its normal kind for 11.
        {"gold, half grown", 1, 1, 0.5f, 550, 1.f},
        {"gold, just bought", 1, 1, 0.f, 100, 1.f},
        {"gold, grown", 1, 1, 1.f, 1000, 1.f},
        {"normal, half grown", 1, 0, 0.5f, 1 + 5, 1.f},
        {"normal, grown", 1, 0, 1.f, 11, 1.f},
        // A tenth of 77 is 7.7: rounded to 8, not cut to 7.
        {"a tenth of 77, rounded", price77, 0, 0.f, 8, 1.f},
        {"77, half grown", price77, 0, 0.5f, 8 + 34, 1.f},
        {"six digits", bigPrice, 0, 1.f, Fish::sellPrice(bigPrice), 0.9f},
        {"five digits", fiveDigits, 0, 1.f, Fish::sellPrice(fiveDigits), 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* fish = make(c.type, 0, c.kind);
        ASSERT_NE(fish, nullptr);
        const int64_t growSeconds = Fish::growTimeMinute(c.type) * 60;
        // The ratio becomes a purchase time in whole seconds. Half of species 1's 180 s is 90 s.
        fish->setBuyTimeStamp(now() - static_cast<int64_t>(std::lround(c.ratio * growSeconds)));
        fish->refreshGrowParam(now());
        fish->calculateSellPrice();
        EXPECT_EQ(fish->getLastCalculatePrice(), c.price);
        // The same price text and scale go to the sell list and to the window, so both labels are
        // checked.
        for (engine::LabelAtlas* label : {fish->getSellPriceListAtlas(), windowPrice(fish)}) {
            EXPECT_EQ(label->getString(), std::to_string(c.price));
            EXPECT_FLOAT_EQ(label->getScale(), c.scale);
        }
    }
    // The price follows the growth last shown, not the clock.
    Fish* fish = make(1, 0, 1);
    fish->setBuyTimeStamp(now() - 90);  // half of 3 minutes
    fish->refreshGrowParam(now());
    // 1000 s are well past the three minutes, so a price taken from the clock would be the full
    // 1000 coins. Callers must refresh the growth before the price if they want a current one.
    setNow(now() + 1000);
    fish->calculateSellPrice();
    EXPECT_EQ(fish->getLastCalculatePrice(), 550);
}

TEST_F(HungerGrowthTest, TheLoveMarkIsAddedOnce) {
    Fish* fish = make(15);
    ASSERT_NE(fish, nullptr);
    // Before birth there must be no mark, otherwise the count below could be met by one that was
    // there from the start.
    EXPECT_EQ(piece(fish, "love_fish.png"), nullptr);
    fish->born();
    fish->born();
    EXPECT_TRUE(fish->getBorn());
    // showing() is used instead of piece() because piece() returns null for two marks as well as
    // for none, which would hide a duplicate.
    const std::vector<engine::Sprite*> marks = showing(fish->getFishWindowBoard(), "love_fish.png");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks.front()->getPosition(), engine::Vec2(32, 240));
}

TEST_F(HungerGrowthTest, FullGrowthComesByRecordByServerTimeOrByGrowTime) {
    const int type = firstSpecies([](int t) { return Fish::growTimeMinute(t) == 360; });
    ASSERT_NE(type, 0);
    Fish* byRecord = make(type);
    Fish* byServer = make(type);
    Fish* byGrowTime = make(type);
    // All three start in the same state: one of six hours grown and the server's time still 100 s
    // ahead, so nothing has made them full grown yet.
    for (Fish* fish : {byRecord, byServer, byGrowTime}) {
        fish->setBuyTimeStamp(now() - 60 * 60);
        fish->setFullGrownTimestamp(now() + 100);
        fish->refreshFishSize();
        EXPECT_FALSE(fish->getFullGrown());
    }
    byRecord->fullGrown();
    // A server time equal to the clock already counts as reached.
    byServer->setFullGrownTimestamp(now());
    byServer->refreshFullGrown();
    // The server's time is still ahead for this fish, so the grow time alone, passed to the
    // second, makes it full grown.
    byGrowTime->setBuyTimeStamp(now() - 360 * 60);
    byGrowTime->refreshFishSize();
    for (Fish* fish : {byRecord, byServer, byGrowTime}) {
        EXPECT_TRUE(fish->getFullGrown());
        EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), 1.f);
        // Never back: the size stays.
        fish->setBuyTimeStamp(now());
        // Bought this instant, a growing fish would shrink to 0.5. Full growth is kept whatever
        // the purchase time says later.
        fish->refreshFishSize();
        EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), 1.f);
    }
}

// The fish holder's steps for one record, in its order: the fish ends in the
// state the record and the clock give, whatever state it was in.
TEST_F(HungerGrowthTest, ARecordAppliedInTheHoldersOrderLeavesACoherentFish) {
    const int type = firstSpecies([](int t) { return Fish::growTimeMinute(t) == 360; });
    ASSERT_NE(type, 0);
    struct Record {
        const char* name;
        // Both are offsets from the clock in seconds: the purchase lies that far back, and the
        // server's full growth lies ahead, or behind when negative.
        int64_t sinceBuy, fullGrownIn;
        bool fullGrownFlag;
        int scaleType;
        float scale;
        // A price of −1 means that the case does not check it.
        int price;
        bool countdown;
    };
    const int full = Fish::sellPrice(type);
    // The scale type shows on grown fish: type 1 gives 0.7 and type 2 gives 0.85, while the
    // growing fish keeps the 0.75 of its half-way growth although its type is 1 too.
    const Record records[] = {
        {"growing", 180 * 60, 100000, false, 1, 0.75f, -1, true},
        {"full grown by the server's time", 60, -1, false, 1, 0.7f, full, false},
        {"full grown by the record", 60, 100000, true, 2, 0.85f, full, false},
        {"full grown by the grow time", 360 * 60, 100000, false, 0, 1.f, full, false},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.name);
        Fish* fish = make(type);
        ASSERT_NE(fish, nullptr);
        fish->setId(7);
        fish->setBuyTimeStamp(now() - r.sinceBuy);
        fish->setHungryPercentUpdateTimestampBase(now() - 30);
        // 30 s are two whole quarters, so the refresh further down takes the 80 to the 78 expected
        // of each record.
        fish->setHungryPercentUpdateTimestamp(now() - 30);
        fish->setHungryPercent(80);
        fish->refreshHungryBar();
        fish->setFullGrownTimestamp(now() + r.fullGrownIn);
        fish->setShortestBornTimestamp(now() + 50);
        // A record that says full grown is taken at its word. Otherwise the server's time is tried
        // first and then the grow time, and either can end the growth.
        if (r.fullGrownFlag) {
            fish->fullGrown();
        } else {
            fish->refreshFullGrown();
            fish->refreshFishSize();
        }
        // Set after the growth is settled, since full growth on its own gives a scale of 1 and the
        // type then sets the final size.
        fish->setScaleType(r.scaleType);
        fish->refreshHungryParam(now());
        fish->refreshGrowParam(now());
        // Comes after refreshGrowParam because the price uses the growth last shown. Two of the
        // records are full grown just 60 s after the purchase and must still fetch the full price.
        fish->calculateSellPrice();
        fish->calculateDirectGrowDiamond();
        EXPECT_EQ(fish->getHungryPercent(), 78);
        EXPECT_EQ(fish->getScaleType(), r.scaleType);
        EXPECT_NEAR(fish->getSprite()->getScale(), r.scale, 1e-5f);
        if (r.price >= 0) {
            EXPECT_EQ(fish->getLastCalculatePrice(), r.price);
        }
        EXPECT_EQ(piece(fish, "grow_max.png")->isVisible(), !r.countdown);
        // The same for each record, for two reasons: a grown fish costs 1, and the growing one has
        // three hours left, which is under the six-hour step.
        EXPECT_EQ(fish->getLastCalculateDirectGrowDiamond(), 1);
    }
}

}  // namespace
}  // namespace fishtest
