// The item catalogue: the rules every price row keeps, the limited types and
// the groups that share a row, the rows the shop is known by, the shop
// picture names, and the values out of range.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "item/Item.h"
#include "item/ItemSpriteFrameManager.h"

namespace {

// Checks the item catalogue of 316 types: prices read through Item::params, and shop picture
// names. The enum gives the column order of a price row, which differs from that of the fish
// table. Price tests check the rules tying the columns together, the limited types and the groups
// with equal rows, and then literal values. Picture tests derive the expected names from the
// sprite sheet names, apart from a few types whose sheet is named differently, and check that
// returned names stay readable after later calls.
enum { COINS, DIAMONDS, SELL, LEVEL, TICKETS, COLUMNS };

constexpr int kTypes = 316;

// Both ends of a span count, so {64, 74} gives 11 types.
std::set<int> expand(const std::vector<std::array<int, 2>>& spans) {
    std::set<int> types;
    for (const auto& span : spans) {
        for (int type = span[0]; type <= span[1]; ++type) types.insert(type);
    }
    return types;
}

// Built on the first call and kept, since the tests ask for it inside their loops. The spans add
// up to 118 types, which the row test asserts.
const std::set<int>& limitedTypes() {
    static const std::vector<std::array<int, 2>> spans = {{64, 74},   {84, 88},   {119, 123}, {128, 132}, {142, 146},
                                                          {156, 165}, {170, 174}, {187, 191}, {201, 210}, {216, 220},
                                                          {233, 237}, {244, 253}, {257, 261}, {269, 273}, {278, 287},
                                                          {290, 294}, {301, 303}, {306, 311}, {314, 316}};
    static const std::set<int> types = expand(spans);
    return types;
}

// Collects a row so that it can be compared whole. A column that params does not know would show
// up as 0.
std::array<int, COLUMNS> rowOf(int type) {
    std::array<int, COLUMNS> row{};
    for (int column = 0; column < COLUMNS; ++column) row[column] = Item::params(type, column);
    return row;
}

TEST(ItemPriceTable, EveryTypeHasExactlyOneCurrencyAndSellsByItsRule) {
    int coinTypes = 0;
    int diamondTypes = 0;
    std::set<int> ticketTypes;
    for (int type = 1; type <= kTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto row = rowOf(type);
        // Each comparison counts as 0 or 1, so the sum is the number of currencies in use; both 0
        // and 2 fail the next check.
        const int currencies = (row[COINS] != 0) + (row[DIAMONDS] != 0) + (row[TICKETS] != 0);
        ASSERT_EQ(currencies, 1) << "exactly one buy currency";
        EXPECT_GE(row[LEVEL], 1);
        EXPECT_LE(row[LEVEL], 350);
        if (row[COINS]) {
            ++coinTypes;
            EXPECT_GE(row[COINS], 40);
            EXPECT_LE(row[COINS], 2000000);
            // Multiplied rather than halved, so an odd price could not pass by rounding: 40 coins
            // sell for 20.
            EXPECT_EQ(row[SELL] * 2, row[COINS]) << "sells for half its price";
        } else if (row[DIAMONDS]) {
            // Limited types also cost diamonds but are left out of this count, as they have a test
            // of their own.
            if (!limitedTypes().count(type)) ++diamondTypes;
            EXPECT_GE(row[DIAMONDS], 1);
            EXPECT_LE(row[DIAMONDS], 60);
            EXPECT_EQ(row[SELL], row[DIAMONDS] * 200) << "200 coins per diamond";
        } else {
            ticketTypes.insert(type);
            // Type 166 costs 9 tickets and sells for 9000 coins.
            EXPECT_EQ(row[SELL], row[TICKETS] * 1000) << "1000 coins per ticket";
        }
    }
    // Together with the limited types the totals cover the catalogue: 121 + 73 + 118 + 4 = 316.
    EXPECT_EQ(coinTypes, 121);
    EXPECT_EQ(diamondTypes, 73);
    EXPECT_EQ(ticketTypes, (std::set<int>{166, 167, 168, 169}));
}

TEST(ItemPriceTable, LimitedTypesAndGroupsShareTheirRows) {
    ASSERT_EQ(limitedTypes().size(), 118u);
    for (int type : limitedTypes()) {
        // One fixed row for a limited type: 1 diamond to buy, 200 coins to sell, level 1.
        EXPECT_EQ(rowOf(type), (std::array<int, COLUMNS>{0, 1, 200, 1, 0})) << "limited type " << type;
    }
    // Types in a group have equal rows but need not be neighbours, as 53 with 211 and 212 shows. A
    // price change to one member has to be made to the whole group.
    const std::vector<std::vector<int>> groups = {{26, 27},
                                                  {28, 29},
                                                  {31, 32, 33},
                                                  {95, 96, 97, 98},
                                                  {99, 100, 101, 102},
                                                  {103, 104, 105, 106},
                                                  {107, 108, 109, 110},
                                                  {133, 134},
                                                  {138, 139},
                                                  {147, 148},
                                                  {196, 197},
                                                  {53, 211, 212}};
    for (const auto& group : groups) {
        // Compares with the first member, so the group's actual values are left to the literal
        // rows below.
        for (int type : group) EXPECT_EQ(rowOf(type), rowOf(group.front())) << type << " and " << group.front();
    }
}

TEST(ItemPriceTable, TellingRowsHoldTheirValues) {
    struct Row {
        // An inclusive range of types that hold the same values; a single type has first equal to
        // last.
        int first, last;
        int values[COLUMNS];
    };
    // Literal values in the enum's order. The groups from 95 to 106 cost 30 diamonds alike and
    // differ only in level: 50, 100 and 150. Types 55, 36 and 239 sit on the upper limits for
    // coins, diamonds and level.
    const Row rows[] = {
        {1, 1, {40, 0, 20, 1, 0}},
        {2, 2, {60, 0, 30, 1, 0}},
        {7, 7, {0, 5, 1000, 11, 0}},
        {16, 16, {0, 12, 2400, 30, 0}},
        {26, 27, {0, 25, 5000, 50, 0}},
        {36, 36, {0, 60, 12000, 58, 0}},
        {55, 55, {2000000, 0, 1000000, 80, 0}},
        {95, 98, {0, 30, 6000, 50, 0}},
        {99, 102, {0, 30, 6000, 100, 0}},
        {103, 106, {0, 30, 6000, 150, 0}},
        {107, 110, {0, 50, 10000, 200, 0}},
        {112, 112, {800000, 0, 400000, 180, 0}},
        {166, 166, {0, 0, 9000, 28, 9}},
        {167, 167, {0, 0, 15000, 45, 15}},
        {168, 168, {0, 0, 18000, 60, 18}},
        {169, 169, {0, 0, 22000, 63, 22}},
        {239, 239, {0, 20, 4000, 350, 0}},
        {313, 313, {320000, 0, 160000, 264, 0}},
    };
    for (const Row& row : rows) {
        for (int type = row.first; type <= row.last; ++type) {
            SCOPED_TRACE("type " + std::to_string(type));
            for (int column = 0; column < COLUMNS; ++column) {
                EXPECT_EQ(Item::params(type, column), row.values[column]) << "column " << column;
            }
        }
    }
}

TEST(ItemPriceTable, WrappersReadTheirColumns) {
    struct Wrapper {
        const char* name;
        int (*read)(Item::ITEM_TYPE);
        int column;
    };
    const Wrapper wrappers[] = {
        {"buyPrice", Item::buyPrice, COINS},
        {"buyDiamond", Item::buyDiamond, DIAMONDS},
        {"sellPrice", Item::sellPrice, SELL},
        {"buyPossibleLevel", Item::buyPossibleLevel, LEVEL},
        {"buyGoldTicket", Item::buyGoldTicket, TICKETS},
    };
    for (const Wrapper& wrapper : wrappers) {
        // Runs from -1 to 317, so the wrappers must also match params just outside the catalogue.
        for (int type = -1; type <= kTypes + 1; ++type) {
            EXPECT_EQ(wrapper.read(type), Item::params(type, wrapper.column)) << wrapper.name << " " << type;
        }
    }
    // Type 166 is bought with tickets and type 7 with diamonds, so the unused currencies must read
    // 0.
    EXPECT_EQ(Item::buyGoldTicket(1), 0);
    EXPECT_EQ(Item::buyGoldTicket(166), 9);
    EXPECT_EQ(Item::buyPrice(166), 0);
    EXPECT_EQ(Item::buyDiamond(166), 0);
    EXPECT_EQ(Item::sellPrice(166), 9000);
    EXPECT_EQ(Item::buyPossibleLevel(166), 28);
    EXPECT_EQ(Item::buyPrice(7), 0);
    EXPECT_EQ(Item::buyDiamond(7), 5);
}

TEST(ItemPriceTable, TypesAndColumnsOutOfRangeGiveZero) {
    // 317 is the first type past the end and 5 the first column past it; the other cases lie below
    // zero or far beyond.
    const struct {
        int type, column;
    } cases[] = {{0, 0}, {317, 2}, {-1, 2}, {5, 5}, {5, -1}, {166, 5}, {166, -1}, {316, 99}};
    for (const auto& c : cases) EXPECT_EQ(Item::params(c.type, c.column), 0) << c.type << "/" << c.column;
}

TEST(ItemPictureNames, IconAndNameAreMadeOfTheTypesKey) {
    // The sheet carries the picture key but for these five types.
    const struct {
        // For these types the key is given by hand, because it cannot be taken from the sheet
        // name.
        int type;
        const char* key;
    } sheetsNamedApart[] = {{15, "entacmaea_quadricolor"},
                            {17, "mushroom_coral_blue"},
                            {31, "table_coral_green"},
                            {32, "table_coral_red"},
                            {33, "table_coral_yellow"}};
    std::set<std::string> icons;
    std::set<std::string> names;
    for (int type = 1; type <= kTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const std::string sheet = ItemSpriteFrameManager::getPngName(type);
        // 15 is the length of "sheet_item_" (11) plus ".png" (4). "sheet_item_stone.png" has 20
        // characters, so 5 are taken from position 11: "stone".
        std::string key = sheet.substr(std::string("sheet_item_").size(), sheet.size() - 15);
        for (const auto& apart : sheetsNamedApart) {
            if (apart.type == type) {
                // Fails once a sheet carries the picture key after all, so the list of exceptions
                // cannot outlive its need.
                EXPECT_NE(key, apart.key);
                key = apart.key;
            }
        }
        EXPECT_EQ(Item::shopThumbnailFile(type), "shop_icon_" + key + ".png");
        EXPECT_EQ(Item::shopNameFile(type), "shop_" + key + ".png");
        // Ties the two ways of asking together: picture 0 is the icon and picture 1 the name.
        EXPECT_STREQ(Item::thumbnailFile(type, 0), Item::shopThumbnailFile(type));
        EXPECT_STREQ(Item::thumbnailFile(type, 1), Item::shopNameFile(type));
        icons.insert(Item::shopThumbnailFile(type));
        names.insert(Item::shopNameFile(type));
    }
    // As many different names as types, so no two types share a picture.
    EXPECT_EQ(icons.size(), 316u);
    EXPECT_EQ(names.size(), 316u);
}

TEST(ItemPictureNames, NamesOfKnownTypesAndOutOfRange) {
    const struct {
        int type, picture;
        const char* name;
    } cases[] = {
        {1, 0, "shop_icon_stone.png"},
        {1, 1, "shop_stone.png"},
        {7, 0, "shop_icon_bubble.png"},
        {17, 0, "shop_icon_mushroom_coral_blue.png"},
        {166, 0, "shop_icon_paracanthurus_hepatus_fig.png"},
        {297, 1, "shop_h_Pinnatifida.png"},
        {316, 0, "shop_icon_kuma_c_figure.png"},
        {1, 2, ""},
        {1, -1, ""},
        {0, 0, ""},
        {0, 1, ""},
        {317, 0, ""},
        {-3, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Item::thumbnailFile(c.type, c.picture), c.name) << c.type << "/" << c.picture;
    }
    EXPECT_STREQ(Item::shopNameFile(0), "");
}

// Constant program data: a name taken once still reads the same after every
// other look-up, so callers may keep it.
TEST(ItemPictureNames, NamesStayValidAfterOtherLookUps) {
    // Keeps the pointers, not copies of the text; a copy would pass whatever the later calls did.
    const char* icon = Item::shopThumbnailFile(1);
    const char* name = Item::shopNameFile(297);
    // The results are dropped on purpose. If the names were written to a shared buffer, these
    // calls would overwrite the two kept above.
    for (int type = 1; type <= kTypes; ++type) {
        Item::shopThumbnailFile(type);
        Item::shopNameFile(type);
    }
    EXPECT_STREQ(icon, "shop_icon_stone.png");
    EXPECT_STREQ(name, "shop_h_Pinnatifida.png");
}

}  // namespace
