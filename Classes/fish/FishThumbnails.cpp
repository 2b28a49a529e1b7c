/*
 * Gives the file names of a species' shop and fish-window pictures. The first valid request builds
 * a table with twelve names for each species, and later ones only index it. Species with
 * listedNames go through listedName, which replaces or blanks the variants they lack; the others
 * have every pattern filled in. The public getters each choose one kind of picture and leave the
 * range checks to thumbnailFile.
 */
#include <string>

#include "fish/FileManager.h"
#include "fish/Fish.h"
#include "fish/FishSpeciesKeys.h"

namespace {

// The values index both kPatterns and the names table, so reordering them means reordering the
// patterns too. THUMBNAILS stays last because it gives the size of both.
enum Thumbnail {
    SHOP_ICON,
    SHOP_NAME,
    WINDOW_ICON,
    WINDOW_ICON_RARE,
    WINDOW_NAME,
    SHOP_ICON_RARE,
    SHOP_ICON_GOLD,
    SHOP_NAME_GOLD,
    WINDOW_ICON_GOLD,
    WINDOW_NAME_GOLD,
    WINDOW_ICON_SUPER_RARE,
    SHOP_ICON_SUPER_RARE,
    THUMBNAILS
};

// The name pattern of each picture: prefix, file key, suffix.
struct Pattern {
    const char* prefix;
    const char* suffix;
};

// One entry per Thumbnail, in the same order. Entry 3 is WINDOW_ICON_RARE: with the key neontetra
// it gives fish_icon_neontetra_r.png.
const Pattern kPatterns[THUMBNAILS] = {
    {"shop_icon_", ".png"},   {"shop_", ".png"},        {"fish_icon_", ".png"},    {"fish_icon_", "_r.png"},
    {"fish_", ".png"},        {"shop_icon_", "_r.png"}, {"shop_icon_", "_g.png"},  {"shop_", "_g.png"},
    {"fish_icon_", "_g.png"}, {"fish_", "_g.png"},      {"fish_icon_", "_sr.png"}, {"shop_icon_", "_sr.png"},
};

// The index is used unchecked, so it must be below THUMBNAILS. Making the prefix a std::string
// first is what lets + join the texts.
std::string filled(int thumbnail, const char* key) {
    return std::string(kPatterns[thumbnail].prefix) + key + kPatterns[thumbnail].suffix;
}

// A species whose names are kept whole: a missing rare variant shows the
// plain picture, a missing gold or super-rare one has no name.
std::string listedName(const FishSpeciesKey& species, int thumbnail) {
    switch (thumbnail) {
        // Falling back means using another pattern with the same key: a species without a rare
        // variant gets fish_icon_ plus its key and .png, the same text as its WINDOW_ICON.
        case WINDOW_ICON_RARE: return filled(species.rare ? thumbnail : WINDOW_ICON, species.fileKey);
        case SHOP_ICON_RARE: return filled(species.rare ? thumbnail : SHOP_ICON, species.fileKey);
        case SHOP_ICON_GOLD:
        case SHOP_NAME_GOLD:
        case WINDOW_ICON_GOLD:
        // The empty string reaches callers of thumbnailFile as "", the same answer as for an
        // unknown species.
        case WINDOW_NAME_GOLD: return species.gold ? filled(thumbnail, species.fileKey) : std::string();
        case WINDOW_ICON_SUPER_RARE:
        case SHOP_ICON_SUPER_RARE: return species.superRare ? filled(thumbnail, species.fileKey) : std::string();
        // The four plain pictures, shop icon and name and window icon and name, depend on no
        // variant.
        default: return filled(thumbnail, species.fileKey);
    }
}

// Every name of every species, made once: the shop lists ask for them on
// every row they draw.
struct PictureNames {
    std::string names[FishSpeciesKeys::kSpeciesCount][THUMBNAILS];

    PictureNames() {
        for (int type = 1; type <= FishSpeciesKeys::kSpeciesCount; ++type) {
            // Dereferenced without a null check because the loop stays within 1 to 224, where find
            // has an entry.
            const FishSpeciesKey& species = *FishSpeciesKeys::find(type);
            for (int thumbnail = 0; thumbnail < THUMBNAILS; ++thumbnail) {
                names[type - 1][thumbnail] = species.listedNames
                                                 ? listedName(species, thumbnail)
                                                 : filled(thumbnail, FileManager::getFileKeyNameByFish(type));
            }
        }
    }
};

// The 224 times 12 names, 2688 strings, are made on the first call and not changed afterwards, so
// the pointers that thumbnailFile hands out stay valid.
const PictureNames& pictureNames() {
    static const PictureNames names;
    return names;
}

}  // namespace

const char* Fish::thumbnailFile(FISH_TYPE type, THUMBNAIL_TYPE thumbnail) {
    // Both checks come before pictureNames is called, so an invalid request neither builds the
    // table nor reads outside it. Type 224 reads row 223, the last one.
    if (type < 1 || type > FishSpeciesKeys::kSpeciesCount) return "";
    if (thumbnail < 0 || thumbnail >= THUMBNAILS) return "";
    return pictureNames().names[type - 1][thumbnail].c_str();
}

// Each getter fixes the picture and passes the type on unchecked; an unknown species gives "" and
// not null.
const char* Fish::shopThumbnailFile(FISH_TYPE type) { return thumbnailFile(type, SHOP_ICON); }
const char* Fish::shopNameFile(FISH_TYPE type) { return thumbnailFile(type, SHOP_NAME); }
const char* Fish::fishWindowThumbnailFile(FISH_TYPE type) { return thumbnailFile(type, WINDOW_ICON); }
const char* Fish::fishWindowThumbnailRareFile(FISH_TYPE type) { return thumbnailFile(type, WINDOW_ICON_RARE); }
const char* Fish::fishWindowNameFile(FISH_TYPE type) { return thumbnailFile(type, WINDOW_NAME); }
const char* Fish::sellThumbnailRareFile(FISH_TYPE type) { return thumbnailFile(type, SHOP_ICON_RARE); }
const char* Fish::shopThumbnailFileG(FISH_TYPE type) { return thumbnailFile(type, SHOP_ICON_GOLD); }
const char* Fish::shopNameFileG(FISH_TYPE type) { return thumbnailFile(type, SHOP_NAME_GOLD); }
const char* Fish::fishWindowThumbnailFileG(FISH_TYPE type) { return thumbnailFile(type, WINDOW_ICON_GOLD); }
const char* Fish::fishWindowNameFileG(FISH_TYPE type) { return thumbnailFile(type, WINDOW_NAME_GOLD); }
const char* Fish::fishWindowThumbnailSRareFile(FISH_TYPE type) { return thumbnailFile(type, WINDOW_ICON_SUPER_RARE); }
const char* Fish::sellThumbnailSRareFile(FISH_TYPE type) { return thumbnailFile(type, SHOP_ICON_SUPER_RARE); }
