#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/draw/BlendFunc.h"
#include "engine/draw/GLProgram.h"

namespace engine {

class Texture2D;

// Draws many sprites of one texture at once. Its children are sprites of
// that texture; any other child is refused with a log line. The capacity
// only grows (it doubles when full) and is kept for tests.
class SpriteBatchNode : public Node, public BlendProtocol, public ShaderProgramProtocol {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    // The picture through the texture cache; null when it is missing.
    static SpriteBatchNode* create(const std::string& filename, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);

    ~SpriteBatchNode() override;

    virtual bool initWithTexture(Texture2D* texture, unsigned capacity);
    virtual bool initWithFile(const std::string& filename, unsigned capacity);

    Texture2D* getTexture() const { return _texture; }
    unsigned getCapacity() const { return _capacity; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    SpriteBatchNode() = default;

    Texture2D* _texture = nullptr;  // retained
    unsigned _capacity = 0;
};

}  // namespace engine
