// The fish picture names: the names a species' list holds, the names built
// from patterns, the file keys, and the values out of range.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fish/FileManager.h"
#include "fish/Fish.h"
#include "fish/FishSpeciesKeys.h"
#include "fish/FishSpriteFrameManager.h"

namespace {

// Checks the picture names and file keys of the 224 fish species against names worked out here
// independently. A species' key and variants are read off its sheet names, and the key is then set
// between a prefix and a suffix to give the expected text. Two groups follow different rules: 92
// listed species, whose names respect the variants they have, and 132 others, whose names are
// built from the key alone. Further tests pin single names, hold the one-picture wrappers to
// thumbnailFile, and check the key tables and their variant counts.
constexpr int kSpecies = 224;
constexpr int kPictures = 12;

// The name patterns by picture kind, with the file key between the two parts.
const char* const kPrefixes[kPictures] = {"shop_icon_", "shop_",      "fish_icon_", "fish_icon_",
                                          "fish_",      "shop_icon_", "shop_icon_", "shop_",
                                          "fish_icon_", "fish_",      "fish_icon_", "shop_icon_"};
// Read with kPrefixes at the same index, so the two tables must change together: picture 3 is
// "fish_icon_" + key + "_r.png", picture 9 is "fish_" + key + "_g.png".
const char* const kSuffixes[kPictures] = {".png",   ".png",   ".png",   "_r.png", ".png",    "_r.png",
                                          "_g.png", "_g.png", "_g.png", "_g.png", "_sr.png", "_sr.png"};

std::string pattern(int picture, const std::string& key) { return kPrefixes[picture] + key + kSuffixes[picture]; }

// The size test must come first: the sizes are unsigned, so their difference would wrap round for
// a text shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the species' sheets tell of it: its file key and its variants.
struct Sheets {
    std::string key;
    bool rare, superRare, gold;
};

// Takes the sheet names as a second source, so the picture names are not checked against
// themselves. A variant counts as present when asking for it gives a sheet name with that
// variant's ending.
Sheets sheetsOf(int type) {
    const std::string normal = FishSpriteFrameManager::getPngName(type, 0, 0);
    // Cuts the 11 characters of the prefix, and the return cuts the 4 of ".png":
    // "sheet_fish_neontetra.png" gives "neontetra.png", then "neontetra".
    const std::string stem = normal.substr(std::string("sheet_fish_").size());
    return {stem.substr(0, stem.size() - std::string(".png").size()),
            endsWith(FishSpriteFrameManager::getPngName(type, 1, 0), "_r.png"),
            endsWith(FishSpriteFrameManager::getPngName(type, 2, 0), "_sr.png"),
            endsWith(FishSpriteFrameManager::getPngName(type, 0, 1), "_g.png")};
}

// The 92 species whose names are kept as a list.
std::set<int> listedSpecies() {
    // Both ends belong to a span, so {63, 63} is one species and {21, 24} is four. Species 20 lies
    // between the first two spans and is therefore a built one.
    const int spans[][2] = {{1, 19},    {21, 24},   {26, 38},   {40, 41},   {43, 48},   {59, 60},  {63, 63}, {65, 65},
                            {68, 69},   {71, 72},   {74, 77},   {79, 80},   {82, 83},   {86, 87},  {89, 91}, {93, 101},
                            {103, 103}, {105, 106}, {109, 111}, {113, 114}, {117, 122}, {127, 130}};
    std::set<int> species;
    for (const auto& span : spans) {
        for (int type = span[0]; type <= span[1]; ++type) species.insert(type);
    }
    return species;
}

TEST(FishPictureNames, ListedSpeciesNameOnlyTheVariantsTheyHave) {
    const std::set<int> listed = listedSpecies();
    // Catches a slip in the spans above before the loop relies on them.
    ASSERT_EQ(listed.size(), 92u);
    for (int type : listed) {
        SCOPED_TRACE("species " + std::to_string(type));
        const Sheets sheets = sheetsOf(type);
        for (int picture = 0; picture < kPictures; ++picture) {
            std::string expected = pattern(picture, sheets.key);
            // A missing rare picture falls back to the normal one of the same kind: 3 to 2 and 5
            // to 0. Species 1 has no rare variant, so its picture 5 is "shop_icon_neontetra.png".
            if ((picture == 3 || picture == 5) && !sheets.rare) expected = pattern(picture == 3 ? 2 : 0, sheets.key);
            // Gold and super-rare pictures have no such fallback: without the variant the name is
            // empty, as for species 12 with picture 6.
            if (picture >= 6 && picture <= 9 && !sheets.gold) expected = "";
            if (picture >= 10 && !sheets.superRare) expected = "";
            EXPECT_EQ(Fish::thumbnailFile(type, picture), expected) << "picture " << picture;
        }
        // The key table leaves listed species empty, so an empty key does not mean that the
        // species is unknown.
        EXPECT_STREQ(FileManager::getFileKeyNameByFish(type), "");
    }
}

TEST(FishPictureNames, OtherSpeciesBuildEveryNameFromItsKey) {
    const std::set<int> listed = listedSpecies();
    int built = 0;
    for (int type = 1; type <= kSpecies; ++type) {
        if (listed.count(type)) continue;
        ++built;
        SCOPED_TRACE("species " + std::to_string(type));
        const std::string key = sheetsOf(type).key;
        EXPECT_EQ(FileManager::getFileKeyNameByFish(type), key);
        for (int picture = 0; picture < kPictures; ++picture) {
            // The variants are not consulted here: species 224 has no gold price, yet its picture
            // 9 is still named "fish_o_angelfish_g.png".
            EXPECT_EQ(Fish::thumbnailFile(type, picture), pattern(picture, key)) << "picture " << picture;
        }
    }
    // 224 species less the 92 listed ones.
    EXPECT_EQ(built, 132);
}

TEST(FishPictureNames, NamesGivenForTheShopAndTheFishWindow) {
    // Literal names, so that a mistake shared by the pattern tables and the sheet names would
    // still show. Species 47 has a key that itself ends in "_g", hence the doubled "_g_g" in its
    // gold name.
    const struct {
        int type, picture;
        const char* name;
    } cases[] = {
        {1, 0, "shop_icon_neontetra.png"},
        {1, 5, "shop_icon_neontetra.png"},
        {1, 11, ""},
        {12, 6, ""},
        {15, 10, "fish_icon_clownfish_sr.png"},
        {47, 6, "shop_icon_glassfish_g_g.png"},
        {20, 11, "shop_icon_akakukuri_sr.png"},
        {20, 12, ""},
        {9, 6, "shop_icon_betta_g.png"},
        {224, 1, "shop_o_angelfish.png"},
        {224, 9, "fish_o_angelfish_g.png"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Fish::thumbnailFile(c.type, c.picture), c.name) << c.type << "/" << c.picture;
    }
}

TEST(FishPictureNames, WrappersNameTheirPicture) {
    struct Wrapper {
        const char* name;
        const char* (*name_of)(Fish::FISH_TYPE);
        int picture;
    };
    const Wrapper wrappers[] = {
        {"shopThumbnailFile", Fish::shopThumbnailFile, 0},
        {"shopNameFile", Fish::shopNameFile, 1},
        {"fishWindowThumbnailFile", Fish::fishWindowThumbnailFile, 2},
        {"fishWindowThumbnailRareFile", Fish::fishWindowThumbnailRareFile, 3},
        {"fishWindowNameFile", Fish::fishWindowNameFile, 4},
        {"sellThumbnailRareFile", Fish::sellThumbnailRareFile, 5},
        {"shopThumbnailFileG", Fish::shopThumbnailFileG, 6},
        {"shopNameFileG", Fish::shopNameFileG, 7},
        {"fishWindowThumbnailFileG", Fish::fishWindowThumbnailFileG, 8},
        {"fishWindowNameFileG", Fish::fishWindowNameFileG, 9},
        {"fishWindowThumbnailSRareFile", Fish::fishWindowThumbnailSRareFile, 10},
        {"sellThumbnailSRareFile", Fish::sellThumbnailSRareFile, 11},
    };
    for (const Wrapper& wrapper : wrappers) {
        // Starts below the first species and ends above the last, so the wrappers must also agree
        // with thumbnailFile on types out of range.
        for (int type = -1; type <= kSpecies + 1; ++type) {
            EXPECT_STREQ(wrapper.name_of(type), Fish::thumbnailFile(type, wrapper.picture))
                << wrapper.name << " " << type;
        }
    }
    EXPECT_STREQ(Fish::shopThumbnailFile(1), "shop_icon_neontetra.png");
    EXPECT_STREQ(Fish::sellThumbnailRareFile(1), "shop_icon_neontetra.png");
    EXPECT_STREQ(Fish::sellThumbnailSRareFile(1), "");
    EXPECT_STREQ(Fish::shopThumbnailFileG(12), "");
}

// Bad input gives an empty string, never a null pointer, since EXPECT_STREQ tells the two apart.
// The closing check compares two char pointers with EXPECT_EQ, which means the same address and
// not just equal text.
TEST(FishPictureNames, SpeciesAndPicturesOutOfRangeGiveNoName) {
    const struct {
        int type, picture;
    } cases[] = {{0, 0}, {225, 0}, {-1, 2}, {1, -1}, {1, 12}, {20, -1}, {20, 12}, {224, 100}};
    for (const auto& c : cases) EXPECT_STREQ(Fish::thumbnailFile(c.type, c.picture), "") << c.type << "/" << c.picture;
    // A name stays valid for the run: the same call gives the same text.
    EXPECT_EQ(Fish::thumbnailFile(200, 3), Fish::thumbnailFile(200, 3));
}

TEST(FishFileKeys, KeyTableHoldsTheBuiltSpeciesFrom20To224) {
    // Tries both sides of the edges: 19 and 21 around 20, 130 before 131, and 225 after 224.
    const struct {
        int type;
        const char* key;
    } cases[] = {{1, ""},   {19, ""}, {20, "akakukuri"}, {21, ""}, {130, ""}, {131, "m_snapper"}, {224, "o_angelfish"},
                 {225, ""}, {0, ""},  {-20, ""}};
    for (const auto& c : cases) EXPECT_STREQ(FileManager::getFileKeyNameByFish(c.type), c.key) << c.type;
}

// Counts the species by combination of variants. The six totals add up to 75 + 62 + 22 + 32 + 16 +
// 17 = 224, which leaves none for any other combination.
TEST(FishFileKeys, SpeciesHaveTheirVariants) {
    // normal only, +rare, +rare +super-rare, +gold, +rare +gold, all four
    int species[2][2][2] = {};
    std::set<std::string> keys;
    for (int type = 1; type <= kSpecies; ++type) {
        const FishSpeciesKey* entry = FishSpeciesKeys::find(type);
        // Ends the test on a missing entry, before the lines below read through the pointer.
        ASSERT_NE(entry, nullptr);
        // insert reports false in second when the key is already in the set, so two species
        // sharing a key fail here.
        EXPECT_TRUE(keys.insert(entry->fileKey).second) << entry->fileKey << " twice";
        EXPECT_TRUE(entry->rare || !entry->superRare) << "species " << type << ": super-rare without rare";
        // The flags serve as indexes in the order rare, super-rare, gold.
        ++species[entry->rare][entry->superRare][entry->gold];
    }
    EXPECT_EQ(species[0][0][0], 75);
    EXPECT_EQ(species[1][0][0], 62);
    EXPECT_EQ(species[1][1][0], 22);
    EXPECT_EQ(species[0][0][1], 32);
    EXPECT_EQ(species[1][0][1], 16);
    EXPECT_EQ(species[1][1][1], 17);
    EXPECT_EQ(FishSpeciesKeys::find(0), nullptr);
    EXPECT_EQ(FishSpeciesKeys::find(225), nullptr);
}

}  // namespace
