#pragma once

#include "engine/Geometry.h"
#include "model/SameFishFormation.h"

namespace engine {
class Sprite;
}
class NumberBoxs;

// A school in single file: the leader swims legs as long as the line, each
// member follows the one ahead nose to tail, and once the last member has
// left the screen the leader jumps to the tail and leads the line back.
class StraightFormation : public SameFishFormation {
public:
    explicit StraightFormation(FormationDelegate* delegate);
    ~StraightFormation() override;
    StraightFormation(const StraightFormation&) = delete;
    StraightFormation& operator=(const StraightFormation&) = delete;

    void step() override;
    // More than 4 members.
    bool canStillExist() override;

    // The leader's next leg, as long as the line.
    void _masterFishMove() override;
    // One follower's step toward the one ahead.
    void _chase(const engine::Vec2& target, engine::Sprite* sprite, float factor, float keep);

protected:
    FormationPlaceList* _placeList() override;

private:
    NumberBoxs* _numberBoxs = nullptr;  // owned
    bool _turned = false;
};
