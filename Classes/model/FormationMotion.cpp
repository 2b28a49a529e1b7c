/*
 * Computes the movements of a school: leaderLeg() sends the leader on one timed leg and has the
 * school called back at its end, while chaseStep() only returns a follower's offset for the caller
 * to apply.
 */
#include "model/FormationMotion.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"

namespace FormationMotion {

// Converting an out-of-range float to int is undefined, hence the checks before the cast. INT_MAX
// as a float rounds up to 2^31, so >= is needed to catch that value.
int truncated(float value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

void leaderLeg(Fish* leader, float length, engine::Ref* school, engine::SEL_CallFunc next) {
    engine::Sprite* sprite = leader ? leader->getSprite() : nullptr;
    if (!sprite) return;
    const engine::Vec2 at = sprite->getPosition();
    const float bodyLength = sprite->getContentSize().width;
    int top = truncated(at.y + bodyLength);
    if (static_cast<float>(top) > leader->getMoveMaxY()) top = truncated(leader->getMoveMaxY());
    int bottom = truncated(at.y - bodyLength);
    if (static_cast<float>(bottom) < leader->getMoveMinY()) bottom = truncated(leader->getMoveMinY());
    // Far outside its band the span is empty: the leg keeps to the bottom.
    const int64_t span = static_cast<int64_t>(top) + 1 - bottom;
    const int64_t height = span > 0 ? bottom + static_cast<int64_t>(engine::Random::next() % span) : bottom;
    const engine::Vec2 target(at.x + (sprite->isFlipX() ? length : -length), static_cast<float>(height));
    leader->changeTargetPointAction(target, true);
    const float ownSpeed = leader->_swimSpeed();
    const float speed = ownSpeed > kMinimumSwimSpeed ? ownSpeed : kMinimumSwimSpeed;
    const float duration = at.distance(target) / WindowUtility::resizeX(speed);
    leader->startSwim(engine::Sequence::create(engine::MoveTo::create(duration, target),
                                               engine::CallFunc::create(school, next)));
}

engine::Vec2 chaseStep(const engine::Vec2& target, const engine::Vec2& position, float factor, float keep) {
    const engine::Vec2 distance = target - position;
    const float length = distance.length();
    // Also returns before the division below when keep and length are both 0.
    if (!(length > keep)) return engine::Vec2();
    const engine::Vec2 beyond = distance - distance * (keep / length);
    engine::Vec2 step = beyond * std::min(factor, 1.f);
    const float beyondLength = beyond.length();
    // At distance 10, keep 4 and factor 0.5 the step is 3; factor 0.1 would give 0.6, so it
    // becomes 1.
    if (step.length() < 1.f && beyondLength > 0.f) step = beyond / beyondLength;
    return step;
}

}  // namespace FormationMotion
