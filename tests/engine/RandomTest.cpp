/*
 * Checks the global random source: repeatable by seed, replaceable by an injected function, and
 * reaching both halves of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace {

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    // The generator is shared state, and an injected source may refer to locals of a finished
    // test.
    void TearDown() override { Random::reset(); }

    static std::vector<std::uint32_t> draw(int count) {
        std::vector<std::uint32_t> values;
        for (int i = 0; i < count; ++i) values.push_back(Random::next());
        return values;
    }
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::seed(1234);
    const auto first = draw(16);
    Random::seed(1234);
    EXPECT_EQ(draw(16), first);
    Random::seed(1235);
    EXPECT_NE(draw(16), first);
    // Not stuck on one value.
    EXPECT_GT(std::set<std::uint32_t>(first.begin(), first.end()).size(), 8u);
}

TEST_F(RandomTest, InjectedSourceIsUsedUntilSeededOrReset) {
    std::uint32_t next = 7;
    // The source counts up from 7 by reference, so the test can see how often it was asked.
    Random::setSource([&] { return next++; });
    EXPECT_EQ(draw(3), (std::vector<std::uint32_t>{7, 8, 9}));
    Random::seed(1);
    EXPECT_NE(Random::next(), 10u);
    // Still 10, so the draw after seeding did not call the injected source.
    EXPECT_EQ(next, 10u);
}

TEST_F(RandomTest, CoversTheWholeRange) {
    Random::seed(99);
    bool high = false, low = false;
    // The seed is fixed, so the outcome is the same in each run.
    for (int i = 0; i < 64; ++i) {
        std::uint32_t value = Random::next();
        high = high || value >= 0x80000000u;
        low = low || value < 0x80000000u;
    }
    EXPECT_TRUE(high && low);
}

}  // namespace
