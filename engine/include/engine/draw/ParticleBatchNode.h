#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/draw/BlendFunc.h"

namespace engine {

class Texture2D;

// Draws many particle systems of one texture together. Its children are
// particle systems, which take the batch's texture as they enter; any other
// child is refused with a log line. The capacity counts particles; it only
// grows (doubling while the children's particles exceed it) and is kept for
// tests.
class ParticleBatchNode : public Node, public BlendProtocol {
public:
    static constexpr unsigned kDefaultCapacity = 500;

    // The picture through the texture cache; null when it is missing.
    static ParticleBatchNode* create(const std::string& filename, unsigned capacity = kDefaultCapacity);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);

    ~ParticleBatchNode() override;

    virtual bool initWithTexture(Texture2D* texture, unsigned capacity);

    Texture2D* getTexture() const { return _texture; }
    unsigned getCapacity() const { return _capacity; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    ParticleBatchNode() = default;

    Texture2D* _texture = nullptr;  // retained
    unsigned _capacity = 0;
};

}  // namespace engine
