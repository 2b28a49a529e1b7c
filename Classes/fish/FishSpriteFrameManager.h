#pragma once

#include <string>

#include "engine/Ref.h"
#include "fish/Fish.h"

namespace engine {
class Array;
}

// The variant a fish of some species, rank and kind is drawn in, as a
// triple: (type, 0, 1) gold, (type, 1, 0) rare, (type, 2, 0) super-rare,
// (type, 0, 0) normal. Triples with the same variant share one sheet.
struct FishVariant {
    Fish::FISH_TYPE type;
    Fish::FISH_RANK rank;
    Fish::FISH_KIND_TYPE kind;

    bool operator==(const FishVariant& other) const {
        return type == other.type && rank == other.rank && kind == other.kind;
    }
    bool operator!=(const FishVariant& other) const { return !(*this == other); }
};

// The fish sprite sheets: each variant of a species (normal, rare "_r",
// super-rare "_sr", gold "_g") has one, "sheet_fish_" + the species' file key
// + suffix, as ".png" and ".plist". The singleton loads a sheet when a fish
// needs it and keeps one record per triple it loaded for.
class FishSpriteFrameManager : public engine::Ref {
public:
    // Made on first use, kept for the run.
    static FishSpriteFrameManager* sharedInstance();

    // The variant drawn: gold when the kind is not 0 and the species has a
    // gold variant; else rank 0 normal, rank 1 rare, any other rank
    // super-rare, falling back from super-rare to rare to normal where the
    // species lacks one. Outside 1 to 224 the triple (type, 0, 0).
    static FishVariant getEffectiveVariant(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // The stem of the variant's frame names ("neontetra_g"); "" outside 1 to
    // 224. The text lives for the whole run.
    static const char* getFrameStem(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // The packaged picture name of the variant's sheet; "" outside 1 to 224.
    // The text lives for the whole run.
    static const char* getPngName(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // The frame list of the same sheet, always read from the package.
    static const char* getPlistName(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // The picture to load: the file in the fish download directory when the
    // image list names the sheet, else the packaged name.
    static std::string getSpriteSheetPng(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    static const char* getSpriteSheetPlist(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);

    virtual engine::Array* getFishLoads() const { return _fishLoads; }

    // Whether a record holds exactly this triple.
    bool hasLoadSpriteFrame(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const;
    // Adds the sheet's frames to the sprite-frame cache, unless another
    // record has them there already, and records the triple. A sheet that
    // cannot be read is not recorded, so a later call tries again.
    void loadSpriteFrame(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // Drops the first record of the triple; the sheet's texture and frames go
    // with it unless another record still draws from the same sheet.
    void unLoadSpriteFrame(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // Unloads every sheet and forgets every record.
    void reset();

private:
    FishSpriteFrameManager();
    ~FishSpriteFrameManager() override;
    int _indexOf(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const;
    bool _sheetInUse(const FishVariant& variant) const;
    static void _unloadSheet(const FishVariant& variant);

    engine::Array* _fishLoads;  // owned; FishLoad records in loading order
};
