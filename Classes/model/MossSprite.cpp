#include "model/MossSprite.h"

#include "engine/draw/ParticleSystem.h"

MossSprite* MossSprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = new MossSprite();
    if (!sprite->initWithSpriteFrameName(name)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

MossSprite::~MossSprite() {
    if (_particle) {
        // The screen put the sparkle next to the spot; it goes with the spot.
        _particle->removeFromParent();
        engine::releaseAndClear(_particle);
    }
}

void MossSprite::setParticle(engine::ParticleSystem* particle) {
    if (particle == _particle) return;
    if (particle) particle->retain();
    if (_particle) _particle->release();
    _particle = particle;
}
