/*
 * Runs one breeding pair from its meeting to the birth. execute sends both fish to the point
 * between them, startChase sets the birth time and shows the heart, chase keeps the second fish
 * beside the first, and born sends the request. Its answer goes to the delegate, or leads to a
 * retry or to dissolve. cancel ends it all: it sets _cancelled, which the steps and handlers test
 * first because callbacks may still arrive later.
 */
#include "model/PairBox.h"

#include <algorithm>
#include <cmath>

#include "Util/AppToolBox.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "model/GameCore.h"
#include "model/PairBoxDelegate.h"
#include "network/Server.h"

namespace {

// Seconds from forming to the birth; the meeting move counts toward them,
// but at least one second is left after the fish have met.
constexpr float kBornWaitSeconds = 30.f;
constexpr float kLeastWaitAfterMeeting = 1.f;
// The species that stays in place is due this long after its show.
constexpr int64_t kHoldTypeBornWaitSeconds = 26;
// Design points per second the fish swim to their meeting at least.
constexpr float kLeastMeetingSpeed = 30.f;
// A retry waits twice, 5 seconds and then 0.1, before born runs again.
constexpr float kRetryWaitSeconds = 5.f;
constexpr float kRetrySendSeconds = 0.1f;

}  // namespace

PairBox::PairBox(PairBoxDelegate* delegate) : _delegate(delegate) {
    // Never in the display tree: it runs its own timers.
    onEnter();
}

PairBox::~PairBox() {
    engine::releaseAndClear(_heartParticle);
    onExit();
}

void PairBox::setHeartParticle(engine::ParticleSystem* particle) {
    engine::assignRetained(_heartParticle, particle);
}

// The midpoint of the two sprites: (100, 200) and (300, 100) give (200, 150). Without both sprites
// it falls back to the centre of the window.
engine::Vec2 PairBox::crossPoint() {
    engine::Sprite* first = _fish1 ? _fish1->getSprite() : nullptr;
    engine::Sprite* second = _fish2 ? _fish2->getSprite() : nullptr;
    if (!first || !second) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        return engine::Vec2(window.width * 0.5f, window.height * 0.5f);
    }
    const engine::Vec2 a = first->getPosition();
    const engine::Vec2 b = second->getPosition();
    return engine::Vec2(a.x + (b.x - a.x) * 0.5f, a.y + (b.y - a.y) * 0.5f);
}

void PairBox::execute() {
    if (_cancelled || !_fish1 || !_fish2 || !_fish1->getSprite()) return;
    const engine::Vec2 meeting = crossPoint();
    if (_fish1->isHoldType()) {
        engine::CallFunc* then = engine::CallFunc::create(this, callfunc_sel(PairBox::startChase));
        // With the first fish at x = 100 and the second at 300, the meeting is at 200 and the
        // first is on the left. Just the left fish gets the callback, so startChase is not started
        // twice.
        const bool firstOnLeft = meeting.x >= _fish1->getSprite()->getPositionX();
        _fish1->specialPairBoxExecute(firstOnLeft, meeting, firstOnLeft ? then : nullptr);
        _fish2->specialPairBoxExecute(!firstOnLeft, meeting, firstOnLeft ? nullptr : then);
        return;
    }
    _fish1->stopSwim();
    _fish2->stopSwim();
    _fish1->changeTargetPointAction(meeting, true);
    _fish2->changeTargetPointAction(meeting, true);
    // The faster fish sets the pace, with 30 as the floor, which also keeps the division below
    // away from zero.
    const float speed = std::max({_fish1->_swimSpeed(), _fish2->_swimSpeed(), kLeastMeetingSpeed});
    const float seconds = _fish1->getSprite()->getPosition().distance(meeting) / WindowUtility::resizeX(speed);
    engine::MoveTo* meet = engine::MoveTo::create(seconds, meeting);
    _fish1->startSwim(engine::Sequence::create(meet, engine::CallFunc::create(this, callfunc_sel(PairBox::startChase))));
    // The second fish gets its own copy of the move without the callback; both are equally far
    // from the midpoint, so they arrive together.
    _fish2->startSwim(meet->clone());
    // A meeting move of 12 seconds leaves 18 to wait; one of 29.5 would leave 0.5 and is raised to
    // 1.
    _bornWaitSeconds = std::max(kBornWaitSeconds - seconds, kLeastWaitAfterMeeting);
}

void PairBox::startChase() {
    if (_cancelled || !_fish1) return;
    // The pairing may have ended during the move; the first fish then swims on and no birth time
    // is set.
    if (!_fish1->getParing()) {
        _fish1->move();
        return;
    }
    const bool holdType = _fish1->isHoldType();
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    // Rounded up to whole seconds, so a wait of 17.2 becomes 18 and the birth is never due early.
    _willBornTimestamp =
        now + (holdType ? kHoldTypeBornWaitSeconds : static_cast<int64_t>(std::ceil(_bornWaitSeconds)));
    engine::ParticleSystem* heart = AppToolBox::createParticle("heart.plist");
    if (heart && _fish1->getSprite()) {
        heart->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        heart->setPosition(_fish1->getSprite()->getPosition());
        // Retained here so that chase can move the heart and cancel can remove it.
        setHeartParticle(heart);
        if (_delegate) _delegate->delegate_showHeartParticle(heart);
    }
    if (!holdType) _fish1->move();
    _chasing = true;
}

void PairBox::chase() {
    if (_cancelled || !_chasing || !_fish1 || !_fish2) return;
    if (_fish1->isHoldType() || !_fish1->getParing() || !_fish2->getParing()) return;
    engine::Sprite* first = _fish1->getSprite();
    engine::Sprite* second = _fish2->getSprite();
    if (!first || !second) return;
    const engine::Size size = first->getContentSize();
    const engine::Vec2 at = first->getPosition();
    second->setFlipX(first->isFlipX());
    // With the first fish at (200, 100) and 80 by 40 in size, the second goes to (240, 80), or to
    // (160, 80) when flipped. The heart is placed afterwards because crossPoint reads this new
    // position.
    second->setPosition(at.x + (first->isFlipX() ? -size.width : size.width) * 0.5f, at.y - size.height * 0.5f);
    second->setRotation(first->getRotation());
    if (_heartParticle) _heartParticle->setPosition(crossPoint());
}

void PairBox::born() {
    if (_cancelled || !_fish1 || !_fish2) return;
    if (!GameCore::sharedGameCore()->haveFinishedTutorial()) return;
    // Set as the request goes out, not when an answer arrives; during the tutorial it stays
    // untouched.
    _finishedRequest = true;
    Server::sharedServer()->bornFish(_fish1, _fish2, this, jsonhandler_sel(PairBox::_bornSuccess),
                                     errorhandler_sel(PairBox::_bornError), requesthandler_sel(PairBox::_bornOffline));
}

void PairBox::_bornSuccess(JsonMap response) {
    if (_cancelled || !_delegate) return;
    // The aquarium lets the pair go while it takes the answer.
    retain();
    _delegate->delegate_bornSuccess(this, response);
    release();
}

void PairBox::_bornError() {
    if (_cancelled) return;
    // Only refusals count toward the limit. An offline result retries without counting, so a lost
    // connection does not dissolve the pair.
    if (++_refusals >= kBornRequestsRefused) {
        dissolve();
        return;
    }
    _after(kRetryWaitSeconds, callfunc_sel(PairBox::_bornRetry));
}

void PairBox::_bornOffline(engine::Ref* /*request*/) {
    if (_cancelled) return;
    _after(kRetryWaitSeconds, callfunc_sel(PairBox::_bornRetry));
}

void PairBox::_bornRetry() {
    if (_cancelled) return;
    _after(kRetrySendSeconds, callfunc_sel(PairBox::born));
}

void PairBox::_after(float seconds, engine::SEL_CallFunc then) {
    // Runs as an action of the pair itself, so stopAllActions in cancel also drops a waiting
    // retry.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(this, then)));
}

void PairBox::dissolve() {
    if (_cancelled) return;
    _chasing = false;
    Fish* first = _fish1;
    Fish* second = _fish2;
    // Both flags are cleared before either fish moves, so neither starts swimming while its
    // partner is still marked as paired. cancel comes last because it clears the fish pointers.
    if (first) first->setParing(false);
    if (second) second->setParing(false);
    if (second) second->move();
    if (first) first->move();
    cancel();
}

// Leaves the pairing flags of the fish as they are, unlike dissolve. Nothing here resets
// _cancelled, so a cancelled pair stays ended.
void PairBox::cancel() {
    _cancelled = true;
    stopAllActions();
    if (_heartParticle) _heartParticle->removeFromParent();
    engine::releaseAndClear(_heartParticle);
    _fish1 = nullptr;
    _fish2 = nullptr;
    _delegate = nullptr;
}
