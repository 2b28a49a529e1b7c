// The fish price table: the rules every row keeps, the rows the shop is known
// by, and the values out of range.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fish/Fish.h"
#include "fish/FishSpeciesKeys.h"

namespace {

// Checks the fish price table through Fish::params, which takes a species and a column. The column
// numbers come from the order of this enum, so it must match the table's. Some tests walk species
// 1 to 224 and check rules that tie columns together, such as the selling price following from the
// buying price, while others pin whole rows, the one-column wrappers and the zeros out of range.
// The gold prices are also compared with the species key table and with the image download list,
// so those three must change together.
enum { COINS, DIAMONDS, TICKETS, SELL, GOLD_SELL, LEVEL, MINUTES, COLUMNS };

constexpr int kSpecies = 224;

// The species whose gold sheet the built-in image list names.
std::set<int> speciesWithGoldSheetsToDownload() {
    std::set<int> species;
// The included list is made of FISH_ROW and ITEM_ROW calls, so these definitions decide what it
// turns into: a fish row of kind 1 adds its type to the set, and an item row becomes nothing. Both
// must be defined before the include.
#define FISH_ROW(type, rank, kind, size) \
    if ((kind) == 1) species.insert(type);
#define ITEM_ROW(type, size)
#include "network/DownloadResourceList.inc"
#undef ITEM_ROW
#undef FISH_ROW
    return species;
}

TEST(FishPriceTable, EverySpeciesHasExactlyOneCurrencyInItsRange) {
    int coinSpecies = 0;
    int diamondSpecies = 0;
    for (int type = 1; type <= kSpecies; ++type) {
        SCOPED_TRACE("species " + std::to_string(type));
        const int coins = Fish::params(type, COINS);
        const int diamonds = Fish::params(type, DIAMONDS);
        // Comparing the two zero tests fails both when a species has no price and when it has two.
        ASSERT_NE(coins == 0, diamonds == 0) << "exactly one buy currency";
        if (coins) {
            ++coinSpecies;
            EXPECT_GE(coins, 10);
            EXPECT_LE(coins, 110000);
            EXPECT_EQ(coins % 10, 0);
            // Multiplied out to stay in whole numbers: 10 coins sell for 11, as 11 * 10 = 10 * 11.
            // Prices are multiples of 10, so the result has no fraction.
            EXPECT_EQ(Fish::params(type, SELL) * 10, coins * 11) << "sells for 1.1 times its price";
        } else {
            ++diamondSpecies;
            EXPECT_GE(diamonds, 1);
            EXPECT_LE(diamonds, 50);
            // Species 9 costs 2 diamonds and sells for 400 coins.
            EXPECT_EQ(Fish::params(type, SELL), diamonds * 200) << "200 coins per diamond";
        }
    }
    // 149 + 75 = 224, one currency for each species.
    EXPECT_EQ(coinSpecies, 149);
    EXPECT_EQ(diamondSpecies, 75);
}

TEST(FishPriceTable, GoldPricesBelongToTheGoldVariantsOnly) {
    std::set<int> priced;
    for (int type = 1; type <= kSpecies; ++type) {
        SCOPED_TRACE("species " + std::to_string(type));
        const int tickets = Fish::params(type, TICKETS);
        // Relies on find giving an entry for the whole range 1 to 224, as the pointer is used at
        // once.
        if (FishSpeciesKeys::find(type)->gold) {
            priced.insert(type);
            EXPECT_GE(tickets, 1);
            EXPECT_LE(tickets, 20);
            EXPECT_EQ(Fish::params(type, GOLD_SELL), tickets * 1000) << "1000 coins per ticket";
        } else {
            // A species without gold holds 1 in both columns, not 0. The ticket count alone
            // therefore does not tell: species 1 and 12 both show 1 ticket, but species 1 sells
            // for 1000 and species 12 for 1.
            EXPECT_EQ(tickets, 1);
            EXPECT_EQ(Fish::params(type, GOLD_SELL), 1);
        }
    }
    EXPECT_EQ(priced.size(), 65u);
    // Compares the sets themselves, so equal counts with different species still fail.
    EXPECT_EQ(priced, speciesWithGoldSheetsToDownload()) << "the gold sheets are those of the same species";
}

TEST(FishPriceTable, LevelsAreTheSpeciesOwnButForTwoAndThree) {
    // Gathers the species under their level. Types are added in rising order, which is why level 2
    // can be compared with exactly {2, 3}.
    std::map<int, std::vector<int>> speciesByLevel;
    for (int type = 1; type <= kSpecies; ++type) {
        SCOPED_TRACE("species " + std::to_string(type));
        const int level = Fish::params(type, LEVEL);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 450);
        speciesByLevel[level].push_back(type);
        const int minutes = Fish::params(type, MINUTES);
        EXPECT_GE(minutes, 3);
        EXPECT_LE(minutes, 5040);
    }
    for (const auto& [level, species] : speciesByLevel) {
        if (level == 2) {
            EXPECT_EQ(species, (std::vector<int>{2, 3}));
        } else {
            // With one shared level, the 224 species spread over 223 levels.
            EXPECT_EQ(species.size(), 1u) << "level " << level << " is shared";
        }
    }
}

TEST(FishPriceTable, TellingRowsHoldTheirValues) {
    struct Row {
        int type;
        const char* fileKey;
        int values[COLUMNS];
    };
    // Values stand in the enum's column order. Several rows sit on the limits tested above:
    // species 1 with 10 coins and 3 minutes, 177 with 110000 coins, 60 with 5040 minutes, 130 with
    // level 450.
    const Row rows[] = {
        {1, "neontetra", {10, 0, 1, 11, 1000, 1, 3}},
        {2, "dwarf_pufferfish", {20, 0, 1, 22, 1000, 2, 6}},
        {4, "g_gourami", {60, 0, 2, 66, 2000, 3, 30}},
        {9, "betta", {0, 2, 4, 400, 4000, 10, 120}},
        {12, "black_clownfish", {400, 0, 1, 440, 1, 14, 300}},
        {23, "jelly_fish", {0, 50, 15, 10000, 15000, 48, 1680}},
        {26, "mola", {46000, 0, 12, 50600, 12000, 60, 2880}},
        {60, "tuna", {90000, 0, 1, 99000, 1, 150, 5040}},
        {116, "g_catfish", {0, 1, 19, 200, 19000, 114, 120}},
        {130, "h_whale", {0, 50, 1, 10000, 1, 450, 4320}},
        {177, "pirarucu", {110000, 0, 1, 121000, 1, 391, 1800}},
        {224, "o_angelfish", {77000, 0, 1, 84700, 1, 316, 1080}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("species " + std::to_string(row.type));
        EXPECT_STREQ(FishSpeciesKeys::find(row.type)->fileKey, row.fileKey);
        for (int column = 0; column < COLUMNS; ++column) {
            EXPECT_EQ(Fish::params(row.type, column), row.values[column]) << "column " << column;
        }
    }
}

TEST(FishPriceTable, WrappersReadTheirColumns) {
    struct Wrapper {
        const char* name;
        int (*read)(Fish::FISH_TYPE);
        int column;
    };
    const Wrapper wrappers[] = {
        {"buyPrice", Fish::buyPrice, COINS},
        {"buyDiamond", Fish::buyDiamond, DIAMONDS},
        {"buyGoldTicket", Fish::buyGoldTicket, TICKETS},
        {"sellPrice", Fish::sellPrice, SELL},
        {"sellGoldTicket", Fish::sellGoldTicket, GOLD_SELL},
        {"buyPossibleLevel", Fish::buyPossibleLevel, LEVEL},
        {"growTimeMinute", Fish::growTimeMinute, MINUTES},
    };
    for (const Wrapper& wrapper : wrappers) {
        // One type beyond each end is included, so the wrappers must give the same zero as params
        // there.
        for (int type = -1; type <= kSpecies + 1; ++type) {
            EXPECT_EQ(wrapper.read(type), Fish::params(type, wrapper.column)) << wrapper.name << " " << type;
        }
    }
    EXPECT_EQ(Fish::buyPrice(9), 0);
    EXPECT_EQ(Fish::buyDiamond(9), 2);
    EXPECT_EQ(Fish::sellPrice(9), 400);
    EXPECT_EQ(Fish::buyGoldTicket(12), 1);
    EXPECT_EQ(Fish::sellGoldTicket(12), 1);
    EXPECT_EQ(Fish::sellGoldTicket(1), 1000);
}

TEST(FishPriceTable, SpeciesAndColumnsOutOfRangeGiveZero) {
    // Column 7 is the first past the end, as the columns run from 0 to 6.
    const struct {
        int type, column;
    } cases[] = {{0, 0}, {225, 3}, {-1, 1}, {1, 7}, {1, -1}, {224, 7}, {1, 1000}, {100000, 0}};
    for (const auto& c : cases) EXPECT_EQ(Fish::params(c.type, c.column), 0) << c.type << "/" << c.column;
    // In-range corners of the table, to show that the limits do not cut off the first or last
    // column or the last species.
    EXPECT_EQ(Fish::params(1, 0), 10);
    EXPECT_EQ(Fish::params(1, 6), 3);
    EXPECT_EQ(Fish::params(224, 5), 316);
}

}  // namespace
