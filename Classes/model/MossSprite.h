#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace engine {
class ParticleSystem;
}

// One moss spot in an aquarium; a golden spot carries a sparkle.
class MossSprite : public engine::Sprite {
public:
    // A plain spot on the named frame, autoreleased; null when the frame does
    // not exist.
    static MossSprite* createWithSpriteFrameName(const std::string& name);

    MossSprite() = default;
    ~MossSprite() override;

    bool isGold() const { return _goldState == 1; }
    void setGoldState(int goldState) { _goldState = goldState; }

    virtual engine::ParticleSystem* getParticle() { return _particle; }
    // Retains the new sparkle and releases the old one.
    virtual void setParticle(engine::ParticleSystem* particle);

private:
    int _goldState = 0;
    engine::ParticleSystem* _particle = nullptr;
};
