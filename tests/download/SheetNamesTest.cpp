// The sheet picture names the downloader looks for and fetches.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"

namespace {

// A sheet is chosen by kind first, then by rank, and a species without the wanted variant falls
// back to one it has. Picture and frame list must come from the same choice, or the frames would
// be cut from the wrong picture.
TEST(FishSheetNames, VariantIsPickedByKindThenRankWithFallbacks) {
    struct Case {
        int type, rank, kind;
        const char* png;
        const char* plist;
    };
    // For type 15, kind 1 wins over rank 2 and gives _g; with kind 0, rank 2 gives _sr and rank 1
    // gives _r. Type 20 has no _sr, so rank 2 drops to _r. Type 40 has no gold sheet, so kind 1
    // with rank 2 gives _sr. In type 47 the first _g belongs to the base name, so gold adds a
    // second. Types 0, 225 and -4 lie outside 1 to 224 and give empty text.
    const Case cases[] = {
        {1, 0, 0, "sheet_fish_neontetra.png", "sheet_fish_neontetra.plist"},
        {1, 2, 0, "sheet_fish_neontetra.png", "sheet_fish_neontetra.plist"},
        {1, 0, 1, "sheet_fish_neontetra_g.png", "sheet_fish_neontetra_g.plist"},
        {15, 2, 1, "sheet_fish_clownfish_g.png", "sheet_fish_clownfish_g.plist"},
        {15, 2, 0, "sheet_fish_clownfish_sr.png", "sheet_fish_clownfish_sr.plist"},
        {15, 1, 0, "sheet_fish_clownfish_r.png", "sheet_fish_clownfish_r.plist"},
        {20, 2, 0, "sheet_fish_akakukuri_r.png", "sheet_fish_akakukuri_r.plist"},
        {12, 1, 1, "sheet_fish_black_clownfish.png", "sheet_fish_black_clownfish.plist"},
        {40, 0, 1, "sheet_fish_jelly_fish_y.png", "sheet_fish_jelly_fish_y.plist"},
        {40, 2, 1, "sheet_fish_jelly_fish_y_sr.png", "sheet_fish_jelly_fish_y_sr.plist"},
        {47, 0, 0, "sheet_fish_glassfish_g.png", "sheet_fish_glassfish_g.plist"},
        {47, 0, 1, "sheet_fish_glassfish_g_g.png", "sheet_fish_glassfish_g_g.plist"},
        {62, 7, 0, "sheet_fish_crab_r.png", "sheet_fish_crab_r.plist"},
        {224, 1, 0, "sheet_fish_o_angelfish_r.png", "sheet_fish_o_angelfish_r.plist"},
        {0, 0, 0, "", ""},
        {225, 0, 0, "", ""},
        {-4, 1, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.rank) + "/" + std::to_string(c.kind));
        EXPECT_STREQ(FishSpriteFrameManager::getPngName(c.type, c.rank, c.kind), c.png);
        EXPECT_STREQ(FishSpriteFrameManager::getPlistName(c.type, c.rank, c.kind), c.plist);
    }
    // The text lives for the run: the same call gives the same text.
    EXPECT_EQ(FishSpriteFrameManager::getPngName(15, 2, 0), FishSpriteFrameManager::getPngName(15, 2, 0));
}

// Asks for all six pairs of rank and kind per species. Fallbacks return a name already seen, and
// the set folds those together, so its size is the number of different sheets the species has.
TEST(FishSheetNames, SpeciesHaveTheirVariantSheets) {
    // Sheets per species: 75 with one, 94 with two, 38 with three, 17 with four.
    int speciesBySheets[5] = {0, 0, 0, 0, 0};
    std::set<std::string> all;
    for (int type = 1; type <= 224; ++type) {
        std::set<std::string> sheets;
        for (int rank = 0; rank <= 2; ++rank) {
            for (int kind = 0; kind <= 1; ++kind) sheets.insert(FishSpriteFrameManager::getPngName(type, rank, kind));
        }
        // These bounds must stop the test, because the size is used as an index into an array of
        // five.
        ASSERT_GE(sheets.size(), 1u);
        ASSERT_LE(sheets.size(), 4u);
        ++speciesBySheets[sheets.size()];
        all.insert(sheets.begin(), sheets.end());
    }
    EXPECT_EQ(speciesBySheets[1], 75);
    EXPECT_EQ(speciesBySheets[2], 94);
    EXPECT_EQ(speciesBySheets[3], 38);
    EXPECT_EQ(speciesBySheets[4], 17);
    // 75 + 2 * 94 + 3 * 38 + 4 * 17 = 445, the same as the number of different names overall, so
    // no two species share a sheet.
    EXPECT_EQ(all.size(), 445u);
}

// Items have one sheet per type, without rank or kind. getPngName gives the bare name whatever the
// download number is, unlike getSpriteSheetPng, which may return a path in the download directory.
TEST(ItemSheetNames, TypesHaveTheirSheetKeys) {
    struct Case {
        int type;
        const char* png;
        const char* plist;
    };
    // The names must match to the letter, including the hyphen in type 15 and the capital in type
    // 297, as they are used as file names. Types outside 1 to 316 give empty text, not null.
    const Case cases[] = {
        {1, "sheet_item_stone.png", "sheet_item_stone.plist"},
        {15, "sheet_item_entacmaea-quadricolor.png", "sheet_item_entacmaea-quadricolor.plist"},
        {17, "sheet_item_mushroom_coral_l.png", "sheet_item_mushroom_coral_l.plist"},
        {31, "sheet_item_tablecoral_green.png", "sheet_item_tablecoral_green.plist"},
        {33, "sheet_item_tablecoral_yellow.png", "sheet_item_tablecoral_yellow.plist"},
        {69, "sheet_item_rinpoko.png", "sheet_item_rinpoko.plist"},
        {297, "sheet_item_h_Pinnatifida.png", "sheet_item_h_Pinnatifida.plist"},
        {316, "sheet_item_kuma_c_figure.png", "sheet_item_kuma_c_figure.plist"},
        {0, "", ""},
        {317, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(ItemSpriteFrameManager::getPngName(c.type), c.png) << c.type;
        EXPECT_STREQ(ItemSpriteFrameManager::getSpriteSheetPlist(c.type), c.plist) << c.type;
    }
    std::set<std::string> names;
    for (int type = 1; type <= 316; ++type) names.insert(ItemSpriteFrameManager::getPngName(type));
    // As many names as types means no two types share a picture, so a stored file belongs to one
    // type.
    EXPECT_EQ(names.size(), 316u);
}

}  // namespace
