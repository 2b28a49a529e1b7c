/*
 * Makes the moss spots for a given count and tracks the moss that got none. Both generators call
 * _begin first, which empties the list and resets _unshown, then pass each new spot to _append, so
 * spots plus _unshown equal the requested count until spots are cleaned.
 */
#include "model/MossHolder.h"

#include <algorithm>

#include "Util/AppToolBox.h"
#include "engine/Array.h"
#include "engine/Random.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "model/MossSprite.h"

namespace {

const unsigned kGoldDraw = 62;
const char* const kGoldFrame = "stain_gold.png";
const char* const kGoldParticle = "stain_effect.plist";
const char* const kPlainFrames[] = {"stain_a.png", "stain_b.png", "stain_c.png"};

// The spots of one generation: none for a count below 1, never more than the cap.
int spotCount(int n) {
    return std::clamp(n, 0, MossHolder::kMaxMosses);
}

// Of the draws 0 to 99, 33 give the first frame and 34 the third. The middle range 33 to 65 gives
// 32, because generate takes 62 out for gold.
const char* plainFrameForDraw(unsigned draw) {
    if (draw <= 32) return kPlainFrames[0];
    if (draw <= 65) return kPlainFrames[1];
    return kPlainFrames[2];
}

MossSprite* makeGoldSpot() {
    MossSprite* spot = MossSprite::createWithSpriteFrameName(kGoldFrame);
    if (!spot) return nullptr;
    // The value 1 is the one that isGold tests for.
    spot->setGoldState(1);
    // The spot still counts as golden when its sparkle cannot be made.
    if (engine::ParticleSystemQuad* particle = AppToolBox::createParticle(kGoldParticle)) {
        particle->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
        particle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        spot->setParticle(particle);
    }
    return spot;
}

}  // namespace

MossHolder::MossHolder() : _mosses(new engine::Array()) {}

MossHolder::~MossHolder() {
    engine::releaseAndClear(_mosses);
}

void MossHolder::generate(int n) {
    _begin(n);
    const int spots = spotCount(n);
    for (int i = 0; i < spots; ++i) {
        const unsigned draw = engine::Random::next() % 100;
        _append(draw == kGoldDraw ? makeGoldSpot() : MossSprite::createWithSpriteFrameName(plainFrameForDraw(draw)));
    }
}

void MossHolder::generateNormal(int n) {
    _begin(n);
    const int spots = spotCount(n);
    for (int i = 0; i < spots; ++i) {
        _append(MossSprite::createWithSpriteFrameName(kPlainFrames[engine::Random::next() % 3]));
    }
}

int MossHolder::count() const {
    return static_cast<int>(_mosses->count()) + _unshown;
}

void MossHolder::clean(MossSprite* sprite) {
    // Leaves _unshown alone, so moss without a spot cannot be wiped off.
    _mosses->removeObject(sprite);
}

void MossHolder::_begin(int n) {
    _mosses->removeAllObjects();
    // For n = 620 there are 500 spots and 120 unshown; a negative n gives 0 for both.
    _unshown = std::max(n, 0) - spotCount(n);
}

void MossHolder::_append(MossSprite* sprite) {
    if (sprite) {
        _mosses->addObject(sprite);
    } else {
        // A spot that could not be made still counts as moss.
        ++_unshown;
    }
}
