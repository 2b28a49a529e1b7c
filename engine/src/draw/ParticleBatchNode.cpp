/*
 * Groups particle systems under one shared texture. addChild gives a system the batch's texture in
 * place of its own and raises the capacity until it covers the particle limits of the children
 * together.
 */
#include "engine/draw/ParticleBatchNode.h"

#include <new>

#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "ParticleBatchNode";
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& filename, unsigned capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename), capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    ParticleBatchNode* batch = new (std::nothrow) ParticleBatchNode();
    if (batch && batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

ParticleBatchNode::~ParticleBatchNode() { releaseAndClear(_texture); }

bool ParticleBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture || !Node::init()) return false;
    assignRetained(_texture, texture);
    // Has to be above zero: addChild raises the capacity by doubling, and doubling 0 would loop
    // forever.
    _capacity = capacity > 0 ? capacity : kDefaultCapacity;
    return true;
}

void ParticleBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system) {
        platformLog(LOG_WARN, kTag, "only particle systems can be added");
        return;
    }
    system->setTexture(_texture);
    Node::addChild(child, zOrder, tag);
    // Adds up the limits of the children, the new one included, not the particles alive now. If
    // 1200 are needed, a capacity of 500 goes to 1000 and then 2000. The cast relies on the type
    // check above.
    unsigned particles = 0;
    for (Ref* ref : *getChildren()) particles += static_cast<ParticleSystem*>(ref)->getTotalParticles();
    while (particles > _capacity) _capacity *= 2;
}

}  // namespace engine
