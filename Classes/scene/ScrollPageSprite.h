#pragma once

#include "engine/draw/Sprite.h"

class Fish;

// One page of the fish detail pager: a sprite without a picture that holds
// its fish's window board, 275 design units from the detail board's left
// edge and vertically centred on it.
class ScrollPageSprite : public engine::Sprite {
public:
    // Autoreleased; null when it cannot be set up. A null fish gives an empty page.
    static ScrollPageSprite* create(Fish* fish);

    Fish* getFish() const { return _fish; }
    // Stores the fish only; the window board stays where it is.
    void setFish(Fish* fish) { _fish = fish; }

private:
    Fish* _fish = nullptr;  // not retained: the aquarium owns the fish
};
