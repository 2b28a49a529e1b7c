/*
 * Steers a plus school. Each step moves the followers toward the leader's position plus their
 * stored offset, then checks whether the leader has swum far enough past an edge to turn. The
 * leader itself moves by legs: _masterFishMove passes itself as the callback of the leg it starts,
 * so one leg leads to the next until a turn stops it and starts a new one.
 */
#include "model/PlusFormation.h"

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "model/FormationMotion.h"
#include "model/PlusBox.h"
#include "model/PlusBoxs.h"

namespace {

constexpr float kCreepFactor = 0.0001f;
// Layout units: how close a follower gets to its place, and the leader's leg.
constexpr float kKeepDistance = 2.f;
constexpr float kLegLength = 200.f;

}  // namespace

PlusFormation::PlusFormation(FormationDelegate* delegate)
    : SameFishFormation(delegate, FORMATION_TYPE_PLUS), _plusBoxs(new PlusBoxs()) {}

PlusFormation::~PlusFormation() {
    engine::releaseAndClear(_plusBoxs);
}

void PlusFormation::step() {
    const int count = _memberCount();
    if (!_started || count == 0) return;
    Fish* leader = _member(1);
    engine::Sprite* leaderSprite = leader->getSprite();
    if (!leaderSprite) return;
    const float keep = WindowUtility::resizeX(kKeepDistance);
    const engine::Vec2 at = leaderSprite->getPosition();
    // Orders count from 1 and the leader has order 1, so the followers begin at 2.
    for (int order = 2; order <= count; ++order) {
        PlusBox* box = _plusBoxs->getPlusBox(order);
        Fish* follower = box->getFish();
        engine::Sprite* sprite = follower->getSprite();
        if (!sprite) continue;
        const engine::Vec2 target = at + engine::Vec2(box->getTargetX(), box->getTargetY());
        _chase(target, sprite, kCreepFactor, keep);
        follower->changeTargetPointAction(target, false);
    }
    const float x = at.x;
    const float returnDistance = _plusBoxs->getReturnDistance();
    // A flipped sprite heads right. Testing the heading along with the position keeps a leader
    // that has just turned, and is still beyond the edge, from turning again in the next step.
    // With a return distance of 150, an unflipped leader turns at x = -151 but not at -150.
    const bool turnRight = !leaderSprite->isFlipX() && x < -returnDistance;
    const bool turnLeft = leaderSprite->isFlipX() &&
                          x > engine::Director::getInstance()->getWinSize().width + returnDistance;
    if (!turnRight && !turnLeft) return;
    // The leg under way has to end before the leader is flipped and sent on a new one.
    leader->stopSwim();
    leaderSprite->setFlipX(turnRight);
    _masterFishMove();
}

bool PlusFormation::canStillExist() {
    return _plusBoxs->size() > 2;
}

void PlusFormation::_masterFishMove() {
    Fish* leader = _member(1);
    if (!leader) return;
    FormationMotion::leaderLeg(leader, WindowUtility::resizeX(kLegLength), this,
                               callfunc_sel(PlusFormation::_masterFishMove));
}

void PlusFormation::_chase(const engine::Vec2& target, engine::Sprite* sprite, float factor, float keep) {
    const engine::Vec2 step = FormationMotion::chaseStep(target, sprite->getPosition(), factor, keep);
    // The chase step is in layout units and is scaled before it is added, whereas `keep` was
    // already scaled by step().
    const engine::Size scaled = WindowUtility::resize(step.x, step.y);
    sprite->setPosition(sprite->getPosition() + engine::Vec2(scaled.width, scaled.height));
}

FormationPlaceList* PlusFormation::_placeList() {
    return _plusBoxs;
}
