/*
 * Checks the number labels that PNAtlas builds from strips of digit pictures, one look per type
 * number. A table gives each type's picture, HD cell size, first glyph and the one family of
 * factories that accepts it; most tests loop over that table or look up a row by type number.
 * Labels are compared with the table, with the strings from the matching to-string calls and with
 * the texture cache, which the types share when they use the same picture. Further tests cover SD
 * art, refused types, missing pictures and removal of a cached picture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Util/PNAtlas.h"
#include "WidgetsFixture.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

using engine::LabelAtlas;
using engine::Size;
using engine::TextureCache;
using Type = PNAtlas::PNATLAS_TYPE;

namespace {

// What each type draws with: picture, HD cell and the picture's first glyph.
struct Look {
    const char* picture;
    unsigned width;
    unsigned height;
    char firstGlyph;
};

// Names the factory family that accepts a type: one integer, two integers joined by a slash, or
// ready-made text. A type belongs to exactly one family, and the other two must refuse it.
enum class Kind { Int, Slash, Text };

struct TypeCase {
    int type;
    Kind kind;
    Look look;
};

// Pictures named here serve several types, so removing one from the cache affects every type that
// draws from it.
const char* const kGame = "count_number_game.png";
const char* const kShop = "count_number_shop.png";
const char* const kItem = "count_number_item.png";
const char* const kGrow = "count_number_grow.png";
const char* const kButtonGrow = "count_number_btn_grow.png";

// Row i must hold type i, without gaps: the format tests index this array directly with a type
// number. A new type therefore goes at its own position, and the list of numbers outside the
// types, which starts above the range at 44, has to move with it.
const TypeCase kTypes[] = {
    {0, Kind::Int, {"count_number_level.png", 24, 36, '.'}},
    {1, Kind::Int, {"count_number_level_shop.png", 22, 32, '.'}},
    {2, Kind::Slash, {"count_number_ex.png", 16, 24, '.'}},
    {3, Kind::Int, {kGame, 16, 22, '-'}},
    {4, Kind::Int, {kGame, 16, 22, '-'}},
    {5, Kind::Slash, {kItem, 12, 18, '.'}},
    {6, Kind::Int, {kShop, 18, 24, '.'}},
    {7, Kind::Int, {kShop, 18, 24, '.'}},
    {8, Kind::Int, {kShop, 18, 24, '.'}},
    {9, Kind::Int, {kShop, 18, 24, '.'}},
    {10, Kind::Int, {kShop, 18, 24, '.'}},
    {11, Kind::Int, {"count_number_sell.png", 18, 24, '.'}},
    {12, Kind::Int, {kGrow, 14, 16, '.'}},
    {13, Kind::Int, {kGrow, 14, 16, '.'}},
    {14, Kind::Int, {kGrow, 14, 16, '.'}},
    {15, Kind::Int, {kButtonGrow, 22, 30, '.'}},
    {16, Kind::Int, {kButtonGrow, 22, 30, '.'}},
    {17, Kind::Int, {kButtonGrow, 22, 30, '.'}},
    {18, Kind::Int, {kButtonGrow, 22, 30, '.'}},
    {19, Kind::Int, {"count_number_lvup.png", 36, 48, '.'}},
    {20, Kind::Int, {"count_number_lvup_yellow.png", 38, 48, '.'}},
    {21, Kind::Int, {"count_number_lvup_yellow_small.png", 28, 40, '.'}},
    {22, Kind::Slash, {"count_number_friend.png", 18, 26, '.'}},
    {23, Kind::Int, {"count_number_log.png", 16, 22, '.'}},
    {24, Kind::Int, {"count_number_log_y.png", 16, 22, '.'}},
    {25, Kind::Int, {"count_number_visit_level.png", 18, 26, '.'}},
    {26, Kind::Slash, {"count_number_visit_ex.png", 12, 18, '.'}},
    {27, Kind::Int, {kItem, 12, 18, '.'}},
    {28, Kind::Int, {kItem, 12, 18, '.'}},
    {29, Kind::Int, {"count_number_badge.png", 16, 20, '.'}},
    {30, Kind::Slash, {"count_number_reward.png", 18, 28, '.'}},
    {31, Kind::Int, {kShop, 18, 24, '.'}},
    {32, Kind::Int, {"count_number_login_day.png", 16, 24, '.'}},
    {33, Kind::Int, {"count_number_login_item.png", 18, 26, '.'}},
    {34, Kind::Int, {kShop, 18, 24, '.'}},
    {35, Kind::Int, {"count_number_charge.png", 26, 32, '.'}},
    {36, Kind::Int, {"count_number_charge_price.png", 18, 24, '.'}},
    {37, Kind::Int, {"count_number_charge.png", 26, 32, '.'}},
    {38, Kind::Slash, {kGame, 16, 22, '-'}},
    {39, Kind::Int, {"count_number_tank.png", 22, 32, '.'}},
    {40, Kind::Int, {kShop, 18, 24, '.'}},
    {41, Kind::Int, {"count_number_lvup_yellow.png", 38, 48, '.'}},
    {42, Kind::Text, {kGame, 16, 22, '-'}},
    {43, Kind::Int, {"count_number_lvup.png", 36, 48, '.'}},
};

Type typeOf(int number) { return static_cast<Type>(number); }

// Picks the one factory that accepts the row's type, since the other families would return null.
// The final return is reached only if the kind matches no enumerator.
LabelAtlas* createOfKind(const TypeCase& c) {
    switch (c.kind) {
        case Kind::Int: return PNAtlas::createAtlasInt(typeOf(c.type), 7);
        case Kind::Slash: return PNAtlas::createAtlasIntSlashInt(typeOf(c.type), 7, 8);
        case Kind::Text: return PNAtlas::createAtlasChar(typeOf(c.type), "7");
    }
    return nullptr;
}

// The strip runs through consecutive ASCII codes up to '9'. From '.' (46) to '9' (57) that is 12
// glyphs, including the slash; starting at '-' (45) adds one more, giving 13.
unsigned glyphCount(char firstGlyph) { return firstGlyph == '-' ? 13u : 12u; }

class PNAtlasTest : public WidgetsTest {
protected:
    // The label draws from the type's picture with the art size's cells, and
    // every glyph of its layout is in the picture.
    void expectLook(const LabelAtlas* label, const TypeCase& c, unsigned divisor) {
        // A failed ASSERT leaves only this helper, so the calling loop still goes on to the next
        // type. It also keeps the lines below from using a null label.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTag(), c.type);
        // The divisor is 1 for HD art and 2 for SD. All cell sizes in the table are even, so the
        // integer division loses nothing: a 22 × 32 cell becomes 11 × 16.
        EXPECT_EQ(label->getItemWidth(), c.look.width / divisor);
        EXPECT_EQ(label->getItemHeight(), c.look.height / divisor);
        EXPECT_EQ(label->getMapStartChar(), static_cast<unsigned>(c.look.firstGlyph));
        EXPECT_EQ(label->getTexture(), TextureCache::getInstance()->textureForKey(c.look.picture));
        // The whole glyph range has to lie in a single row, so the picture's width must match the
        // cell width exactly as many times as there are glyphs.
        EXPECT_EQ(label->getItemsPerRow(), glyphCount(c.look.firstGlyph));
        EXPECT_EQ(label->getItemsPerColumn(), 1u);
    }
};

TEST_F(PNAtlasTest, EveryTypeDrawsFromItsPictureWithHdCells) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        expectLook(createOfKind(c), c, 1);
    }
}

TEST_F(PNAtlasTest, SdArtHalvesEveryCellAndHasThePicturesToo) {
    // The art size has to be switched before the labels are made, because the cells are checked on
    // labels created afterwards. The picture names used as cache keys stay the same.
    useArt(false);
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        expectLook(createOfKind(c), c, 2);
    }
    LabelAtlas* level = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, 12);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getContentSize(), Size(24, 18));  // 12 × 18 cells
}

TEST_F(PNAtlasTest, IntegerLabelsShowTheValueInTheTypesFormat) {
    struct Case {
        int type;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {0, 450, "450"},
        {9, 5, "5"},
        {10, 5, "05"},             // minutes after the hours keep two digits
        {10, 0, "00"},
        {10, 59, "59"},
        {14, 7, "07"},
        {13, 7, "7"},
        {3, -40, "-40"},           // the game picture has the minus glyph
        {3, 0, "0"},
        {29, 1000, "1000"},        // wider than the widest value still shows in full
        {37, 12, "12"},
        {6, INT_MAX, "2147483647"},
        {4, INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " value " + std::to_string(c.value));
        const TypeCase& row = kTypes[c.type];
        LabelAtlas* label = PNAtlas::createAtlasInt(typeOf(c.type), c.value);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getTag(), c.type);
        const float cells = static_cast<float>(std::string(c.text).size());
        // Each character takes one cell in a single row, so the size follows from the text length.
        // Type 10 with value 5 shows "05": 2 × 18 = 36 wide and 24 high.
        EXPECT_EQ(label->getContentSize(),
                  Size(row.look.width * cells, static_cast<float>(row.look.height)));
        // Zero missing glyphs shows that the strip covers every character of the text, which the
        // size alone would not reveal.
        EXPECT_EQ(label->getMissingGlyphCount(), 0u);
        EXPECT_EQ(PNAtlas::createAtlasIntToString(typeOf(c.type), c.value), c.text);
    }
}

TEST_F(PNAtlasTest, SlashLabelsShowBothNumbers) {
    struct Case {
        int type;
        int a;
        int b;
        const char* text;
    };
    const Case cases[] = {
        {2, 120, 300, "120/300"},
        {5, 3, 40, "3/40"},
        {22, 0, 50, "0/50"},
        {26, 123456, 99, "123456/99"},  // past the widest value
        {30, 1, 1, "1/1"},
        {38, -1, 20, "-1/20"},          // the game picture has the minus glyph
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const TypeCase& row = kTypes[c.type];
        LabelAtlas* label = PNAtlas::createAtlasIntSlashInt(typeOf(c.type), c.a, c.b);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getTag(), c.type);
        const float cells = static_cast<float>(std::string(c.text).size());
        // The slash takes a full cell like a digit: "120/300" has 7 characters, so type 2 gives 7
        // × 16 = 112.
        EXPECT_EQ(label->getContentSize().width, row.look.width * cells);
        EXPECT_EQ(label->getMissingGlyphCount(), 0u);
        EXPECT_EQ(PNAtlas::createAtlasIntSlashIntToString(typeOf(c.type), c.a, c.b), c.text);
    }
}

TEST_F(PNAtlasTest, TextLabelShowsItsTextUnchanged) {
    // The samples reach the strip's non-digit glyphs '-', '.' and '/'. Empty text must still give
    // a label, with width 0, and not null.
    for (const char* text : {"12", "-3", "1.5/2", ""}) {
        SCOPED_TRACE(text);
        LabelAtlas* label = PNAtlas::createAtlasChar(PNAtlas::PNATLAS_TYPE_RANK_TEXT, text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getTag(), 42);
        EXPECT_EQ(label->getContentSize().width, 16.f * static_cast<float>(std::string(text).size()));
        EXPECT_EQ(label->getMissingGlyphCount(), 0u);
    }
}

TEST_F(PNAtlasTest, OperationsOfAnotherFamilyGiveNothing) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const Type type = typeOf(c.type);
        // Comparing two booleans checks both directions at once: the type's own family must
        // produce a label, and every other row must get null. The string calls signal the same
        // refusal with an empty result.
        EXPECT_EQ(PNAtlas::createAtlasInt(type, 1) != nullptr, c.kind == Kind::Int);
        EXPECT_EQ(PNAtlas::createAtlasIntToString(type, 1).empty(), c.kind != Kind::Int);
        EXPECT_EQ(PNAtlas::createAtlasIntSlashInt(type, 1, 2) != nullptr, c.kind == Kind::Slash);
        EXPECT_EQ(PNAtlas::createAtlasIntSlashIntToString(type, 1, 2).empty(), c.kind != Kind::Slash);
        EXPECT_EQ(PNAtlas::createAtlasChar(type, "1") != nullptr, c.kind == Kind::Text);
    }
}

TEST_F(PNAtlasTest, NumbersOutsideTheTypesGiveNothing) {
    // -1 and 44 sit directly beside the valid range 0 to 43; the other two are far outside it.
    for (int number : {-1, 44, 1000, INT_MIN}) {
        SCOPED_TRACE(number);
        const Type type = typeOf(number);
        EXPECT_EQ(PNAtlas::createAtlasInt(type, 1), nullptr);
        EXPECT_EQ(PNAtlas::createAtlasIntToString(type, 1), "");
        EXPECT_EQ(PNAtlas::createAtlasIntSlashInt(type, 1, 2), nullptr);
        EXPECT_EQ(PNAtlas::createAtlasIntSlashIntToString(type, 1, 2), "");
        EXPECT_EQ(PNAtlas::createAtlasChar(type, "1"), nullptr);
        // There is no result to compare here; the call just has to return normally for a number
        // that has no picture.
        PNAtlas::removeTexture(type);
    }
}

TEST_F(PNAtlasTest, MissingPictureGivesNoLabel) {
    // Replaces the search paths so that the digit pictures cannot be found. Each factory must then
    // return null instead of a label without a texture.
    engine::FileUtils::getInstance()->setSearchPaths({"images/common/hd"});
    EXPECT_EQ(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, 1), nullptr);
    EXPECT_EQ(PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE, 1, 2), nullptr);
    EXPECT_EQ(PNAtlas::createPurchasePriceEn(1.f), nullptr);
}

TEST_F(PNAtlasTest, LabelTextFollowsTheToStringResults) {
    LabelAtlas* minutes = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_GROW_MINUTES_AFTER_HOURS, 30);
    ASSERT_NE(minutes, nullptr);
    // An existing label is updated by passing it the to-string result, which keeps the type's
    // two-digit format: 3 becomes "03". Two cells of 18 give the width of 36 checked below.
    minutes->setString(PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_GROW_MINUTES_AFTER_HOURS, 3));
    EXPECT_EQ(minutes->getString(), "03");
    EXPECT_EQ(minutes->getContentSize().width, 36.f);
}

TEST_F(PNAtlasTest, PurchasePriceHasTwoDecimals) {
    struct Case {
        float price;
        const char* text;
    };
    const Case cases[] = {{1.5f, "1.50"}, {0.f, "0.00"}, {120.f, "120.00"}, {0.99f, "0.99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelAtlas* label = PNAtlas::createPurchasePriceEn(c.price);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        // The price factory takes no type, yet its label carries tag 36 and the same cell, first
        // glyph and picture as row 36 of the table.
        EXPECT_EQ(label->getTag(), 36);
        EXPECT_EQ(label->getItemWidth(), 18u);
        EXPECT_EQ(label->getItemHeight(), 24u);
        EXPECT_EQ(label->getMapStartChar(), static_cast<unsigned>('.'));
        EXPECT_EQ(label->getTexture(), TextureCache::getInstance()->textureForKey("count_number_charge_price.png"));
        EXPECT_EQ(label->getMissingGlyphCount(), 0u);
    }
    useArt(false);
    LabelAtlas* sd = PNAtlas::createPurchasePriceEn(1.5f);
    ASSERT_NE(sd, nullptr);
    // "1.50" has four characters, and the SD cell is 18 / 2 = 9 by 24 / 2 = 12, so the label
    // measures 36 by 12.
    EXPECT_EQ(sd->getContentSize(), Size(36, 12));
}

TEST_F(PNAtlasTest, RemoveTextureDropsTheSharedPictureButNotTheLabels) {
    TextureCache* cache = TextureCache::getInstance();
    LabelAtlas* buy = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUY_PRICE, 100);
    // Uses a different picture from the buy price, to show that removal touches only the picture
    // of the type it is given.
    LabelAtlas* level = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, 1);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(level, nullptr);
    engine::Texture2D* shop = cache->textureForKey(kShop);
    ASSERT_NE(shop, nullptr);
    // Leaves out the cache's own reference. If the count is 2 now, one for the cache and one for
    // the label, it must be 1 after the removal.
    const unsigned heldByLabel = shop->getReferenceCount() - 1;

    // Type 31 shares the buy prices' picture.
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_REWARD_AMOUNT);
    EXPECT_EQ(cache->textureForKey(kShop), nullptr);
    EXPECT_NE(cache->textureForKey("count_number_level.png"), nullptr);
    // The label's reference keeps the texture alive after the cache lets go, which is also why the
    // raw pointer can still be read here.
    EXPECT_EQ(buy->getTexture(), shop);
    EXPECT_EQ(shop->getReferenceCount(), heldByLabel);

    // Removing it again, or a picture never loaded, changes nothing.
    const std::size_t count = cache->getTextureCount();
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_BUY_PRICE);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_BADGE);
    // The buy price picture already left the cache through type 31, and this test made no badge
    // label, so neither call has an entry to remove.
    EXPECT_EQ(cache->getTextureCount(), count);
}

}  // namespace
