#pragma once

#include "network/JsonMap.h"

namespace engine {
class ParticleSystem;
}
class PairBox;

// The owner of a breeding pair: the aquarium.
class PairBoxDelegate {
public:
    virtual ~PairBoxDelegate() = default;
    // Shows the pair's heart.
    virtual void delegate_showHeartParticle(engine::ParticleSystem* particle) = 0;
    // The birth answer of the pair arrived.
    virtual void delegate_bornSuccess(PairBox* pair, const JsonMap& response) = 0;
};
