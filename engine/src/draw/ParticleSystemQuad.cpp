/*
 * Builds autoreleased particle systems, from a file or for a given particle count, and gives the
 * count path the cache's shared textured, coloured program; both factories return null when
 * allocation or initialisation fails.
 */
#include "engine/draw/ParticleSystemQuad.h"

#include <new>

#include "engine/draw/ShaderCache.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    ParticleSystemQuad* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned count) {
    ParticleSystemQuad* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystemQuad::initWithTotalParticles(unsigned count) {
    // The base goes first: when it refuses the count, the shader cache is not touched.
    if (!ParticleSystem::initWithTotalParticles(count)) return false;
    setShaderProgram(ShaderCache::getInstance()->programForKey(kShaderPositionTextureColor));
    return true;
}

}  // namespace engine
