#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

class Fish;

// The movements both school shapes share.
namespace FormationMotion {

// Design points per second that a leader swims at least: a fish whose speed
// is 0 would otherwise start a leg that never ends.
constexpr float kMinimumSwimSpeed = 1.f;

// The leader's next leg: `length` points ahead in the direction it faces
// (flipped = right), to a height drawn within one body length (its width) of
// the present one and inside its band, at its swim speed; at the end of the
// leg `next` of `school` runs.
void leaderLeg(Fish* leader, float length, engine::Ref* school, engine::SEL_CallFunc next);

// One follower's step toward `target`: nothing within `keep` points of it;
// otherwise the part of the distance beyond `keep` times min(factor, 1),
// lengthened to 1 point when shorter.
engine::Vec2 chaseStep(const engine::Vec2& target, const engine::Vec2& position, float factor, float keep);

// Truncates toward zero, within the range of int (0 for not-a-number).
int truncated(float value);

}  // namespace FormationMotion
