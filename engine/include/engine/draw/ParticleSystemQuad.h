#pragma once

#include <string>

#include "engine/draw/GLProgram.h"
#include "engine/draw/ParticleSystem.h"

namespace engine {

// The particle system drawn as textured quads: the one screens create.
class ParticleSystemQuad : public ParticleSystem, public ShaderProgramProtocol {
public:
    // Null when the definition file is missing or unreadable.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // An empty system for `count` particles, to be set up by hand.
    static ParticleSystemQuad* createWithTotalParticles(unsigned count);

    bool initWithTotalParticles(unsigned count) override;

private:
    ParticleSystemQuad() = default;
};

}  // namespace engine
