/*
 * Notes a type, rank and kind as plain values and compares them through holds; it keeps no
 * reference to the sheet itself.
 */
#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

// The record of a sheet loaded for a fish of this species, rank and kind.
class FishLoad : public engine::Ref {
public:
    static FishLoad* create(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);

    virtual Fish::FISH_TYPE getType() const { return _type; }
    virtual void setType(Fish::FISH_TYPE type) { _type = type; }
    virtual Fish::FISH_RANK getRank() const { return _rank; }
    virtual void setRank(Fish::FISH_RANK rank) { _rank = rank; }
    virtual Fish::FISH_KIND_TYPE getKindType() const { return _kindType; }
    virtual void setKindType(Fish::FISH_KIND_TYPE kindType) { _kindType = kindType; }

    // All three values must match: a record of type 5, rank 1, kind 0 does not hold type 5, rank
    // 2, kind 0.
    bool holds(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const {
        return _type == type && _rank == rank && _kindType == kind;
    }

private:
    FishLoad() = default;

    Fish::FISH_TYPE _type = 0;
    Fish::FISH_RANK _rank = 0;
    Fish::FISH_KIND_TYPE _kindType = 0;
};
