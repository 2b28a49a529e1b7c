#pragma once

#include "engine/Ref.h"
#include "model/DropItemSprite.h"

namespace engine {
class Array;
}

// The experience stars and diamonds lying in one aquarium, made from the
// amounts the server counts, and what the player picked up since `memory`.
// What gets no sprite (past the caps, or its frame missing) still lies in the
// aquarium: it cannot be picked up, and it is never counted as picked up.
class DropItemHolder : public engine::Ref {
public:
    // Sprites are made for no more experience and diamonds than these, so
    // they stay few (about 1,100 stars, 1,000 diamonds).
    static constexpr int kMaxExp = 100000;
    static constexpr int kMaxDiamonds = 1000;

    DropItemHolder();
    ~DropItemHolder() override;
    DropItemHolder(const DropItemHolder&) = delete;
    DropItemHolder& operator=(const DropItemHolder&) = delete;

    // Replaces everything lying here, diamonds included, by stars worth n in
    // total: up to 100 stars worth 1, then stars worth 100, 10 and 1 for the rest.
    void generateExp(int n);
    // Adds diamonds worth 1 until the diamonds lying here are worth n; never removes any.
    void generateDiamond(int n);
    // A star or diamond was picked up; one not held changes nothing.
    void remove(DropItemSprite* sprite);
    // Notes what lies here now, for `diffCount`.
    void memory();
    // What was picked up of that kind since `memory`; never below 0, 0 for an unknown kind.
    int diffCount(DropItems kind) const;

    engine::Array* getItems() { return _items; }

private:
    // The worth lying of that kind: its sprites and what has none.
    int64_t _total(DropItems kind) const;
    // Appends `count` sprites of that frame, kind and worth; a missing frame
    // makes none. The worth made.
    int64_t _append(const char* frameName, DropItems kind, int value, int64_t count);

    int _memoryExp = 0;
    int _memoryDiamond = 0;
    engine::Array* _items = nullptr;
    int64_t _unshownExp = 0;
    int64_t _unshownDiamond = 0;
};
