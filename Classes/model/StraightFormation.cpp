/*
 * Moves a school in single file. Each step walks the places in order and pulls every follower
 * toward the fish ahead, which has already moved in the same step. It then compares the last fish
 * with the screen edges; once that one is out, the leader is flipped, put at the tail's position
 * and sent off by _masterFishMove. _turned carries the turn over to the next step, which closes up
 * the line with the larger factor.
 */
#include "model/StraightFormation.h"

#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "model/FormationMotion.h"
#include "model/NumberBox.h"
#include "model/NumberBoxs.h"

namespace {

// Factor of a follower's step: a creep of one point per frame, or, right
// after a turn, closing up at once.
constexpr float kCreepFactor = 0.0001f;
constexpr float kSnapFactor = 1.f;

}  // namespace

StraightFormation::StraightFormation(FormationDelegate* delegate)
    : SameFishFormation(delegate, FORMATION_TYPE_STRAIGHT), _numberBoxs(new NumberBoxs()) {}

StraightFormation::~StraightFormation() {
    engine::releaseAndClear(_numberBoxs);
}

void StraightFormation::step() {
    const int count = _memberCount();
    if (!_started || count == 0) return;
    const float factor = _turned ? kSnapFactor : kCreepFactor;
    // Cleared before the turn check, so the snap lasts one step unless another turn sets it again.
    _turned = false;
    Fish* leader = _member(1);
    Fish* ahead = leader;
    for (int order = 2; order <= count; ++order) {
        Fish* follower = _member(order);
        engine::Sprite* aheadSprite = ahead->getSprite();
        engine::Sprite* sprite = follower->getSprite();
        if (aheadSprite && sprite) {
            const engine::Vec2 target = aheadSprite->getPosition();
            // Half of each width is the distance between centres at which two sprites touch:
            // widths of 60 and 40 keep 50.
            const float keep =
                aheadSprite->getBoundingBox().size.width * 0.5f + sprite->getBoundingBox().size.width * 0.5f;
            _chase(target, sprite, factor, keep);
            follower->changeTargetPointAction(target, false);
        }
        ahead = follower;
    }
    if (count < 2) return;
    engine::Sprite* leaderSprite = leader->getSprite();
    engine::Sprite* last = ahead->getSprite();
    if (!leaderSprite || !last) return;
    const float width = last->getContentSize().width;
    const float x = last->getPositionX();
    // Leader and tail must face the same way, so after a turn no other can begin until the last
    // fish has flipped too. A tail 40 wide heading left has to pass x = -40 first.
    const bool turnRight = !leaderSprite->isFlipX() && !last->isFlipX() && x < -width;
    const bool turnLeft = !turnRight && leaderSprite->isFlipX() && last->isFlipX() &&
                          x > engine::Director::getInstance()->getWinSize().width + width;
    if (!turnRight && !turnLeft) return;
    _turned = true;
    leader->stopSwim();
    leaderSprite->setFlipX(turnRight);
    // The place order stays as it was: the second fish now follows the leader from the other end
    // of the line.
    leaderSprite->setPosition(last->getPosition());
    _masterFishMove();
}

bool StraightFormation::canStillExist() {
    return _numberBoxs->size() > 4;
}

void StraightFormation::_masterFishMove() {
    Fish* leader = _member(1);
    // An emptied school has no leader, which ends the chain of legs.
    if (!leader) return;
    FormationMotion::leaderLeg(leader, _numberBoxs->totalWidth(), this, callfunc_sel(StraightFormation::_masterFishMove));
}

void StraightFormation::_chase(const engine::Vec2& target, engine::Sprite* sprite, float factor, float keep) {
    sprite->setPosition(sprite->getPosition() + FormationMotion::chaseStep(target, sprite->getPosition(), factor, keep));
}

FormationPlaceList* StraightFormation::_placeList() {
    return _numberBoxs;
}
