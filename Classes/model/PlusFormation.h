#pragma once

#include "engine/Geometry.h"
#include "model/SameFishFormation.h"

namespace engine {
class Sprite;
}
class PlusBoxs;

// A school swarming around its leader: every follower creeps toward its own
// place, an offset from the leader drawn when it joined, while the leader
// swims legs of a fixed length and turns once the school is off the screen.
class PlusFormation : public SameFishFormation {
public:
    explicit PlusFormation(FormationDelegate* delegate);
    ~PlusFormation() override;
    PlusFormation(const PlusFormation&) = delete;
    PlusFormation& operator=(const PlusFormation&) = delete;

    void step() override;
    // More than 2 members.
    bool canStillExist() override;

    // The leader's next leg, 200 layout units long.
    void _masterFishMove() override;
    // One follower's step toward its place, in layout units.
    void _chase(const engine::Vec2& target, engine::Sprite* sprite, float factor, float keep);

protected:
    FormationPlaceList* _placeList() override;

private:
    PlusBoxs* _plusBoxs = nullptr;  // owned
};
