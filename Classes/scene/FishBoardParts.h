#pragma once
// Pieces the fish detail pager, the detail mode and the sell list share.

#include "engine/Array.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

class Fish;
class MenuButton;
class MenuButtonDelegate;
class WaterBox;

namespace FishBoardParts {

// The aquarium on screen (a friend's during a visit); null before set-up.
WaterBox* shownWaterBox();

// The fish's shop picture as the confirmation boards and the sell list show
// it: the gold picture for the gold kind, else the picture of its rank.
const char* salePicture(const Fish* fish);

// A button reporting to `delegate`, at `at` on `parent`, measured at every
// touch begin and on; null (nothing added) when its frame is missing.
MenuButton* addButton(const char* frame, int tag, MenuButtonDelegate* delegate, engine::Node* parent,
                      const engine::Vec2& at, int touchPriority);

// Visits the fish of the array in order, up to the first slot that holds no
// fish; a missing array is empty.
template <typename Visit>
void forEachFish(engine::Array* fishes, Visit visit);

}  // namespace FishBoardParts

#include "fish/Fish.h"

template <typename Visit>
void FishBoardParts::forEachFish(engine::Array* fishes, Visit visit) {
    if (!fishes) return;
    for (engine::Ref* object : *fishes) {
        auto* fish = dynamic_cast<Fish*>(object);
        if (!fish) return;
        visit(fish);
    }
}
