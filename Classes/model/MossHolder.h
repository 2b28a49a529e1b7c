#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class MossSprite;

// The moss spots of one aquarium. The server only counts them; the holder
// makes the spots, the screen places them and the player wipes them off.
// Moss that gets no spot (past the cap, or its frame missing) still counts
// as lying, so the count sent back never claims it was wiped.
class MossHolder : public engine::Ref {
public:
    // No more spots than this are made in one aquarium.
    static constexpr int kMaxMosses = 500;

    MossHolder();
    ~MossHolder() override;
    MossHolder(const MossHolder&) = delete;
    MossHolder& operator=(const MossHolder&) = delete;

    // Replaces the moss by n spots, drawing one random number for each: about
    // one in a hundred is golden. A spot whose frame is missing is skipped.
    void generate(int n);
    // Replaces the moss by n plain spots (the tutorial's), never golden.
    void generateNormal(int n);

    // The moss lying: the spots and the moss without a spot.
    int count() const;
    // The holder's own array of spots.
    engine::Array* getMosses() { return _mosses; }
    // The spot was wiped off; a spot not held changes nothing.
    void clean(MossSprite* sprite);

private:
    void _begin(int n);
    void _append(MossSprite* sprite);

    engine::Array* _mosses = nullptr;
    int _unshown = 0;
};
