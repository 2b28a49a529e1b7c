#pragma once

#include "engine/Ref.h"

// The kind of a dropped sprite: an experience star or a diamond.
enum DropItems { DROP_ITEMS_EXP = 0, DROP_ITEMS_DIAMOND = 1 };

// The experience stars and diamonds lying in one aquarium. So far only the
// amounts lying and those remembered; the sprites come with the aquarium
// model.
class DropItemHolder : public engine::Ref {
public:
    DropItemHolder() = default;

    // Everything lying is replaced by stars worth n in total.
    void generateExp(int n);
    // Diamonds are added until those lying are worth n.
    void generateDiamond(int n);
    // Remembers what lies in the aquarium now.
    void memory();
    // What was picked up since memory, never below 0; 0 for another kind.
    int diffCount(DropItems kind) const;

private:
    int _memoryExp = 0;
    int _memoryDiamond = 0;
    int _exp = 0;
    int _diamond = 0;
};
