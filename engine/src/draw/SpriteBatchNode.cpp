/*
 * A node that takes as children only sprites sharing its one texture. Both factories end in
 * initWithTexture, which retains the texture, sets the starting capacity and picks the shader
 * program; the destructor gives the texture back. From then on addChild filters what comes in and
 * raises the capacity as the children outgrow it.
 */
#include "engine/draw/SpriteBatchNode.h"

#include <new>

#include "engine/Log.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "SpriteBatchNode";
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, unsigned capacity) {
    SpriteBatchNode* batch = new (std::nothrow) SpriteBatchNode();
    if (batch && batch->initWithFile(filename, capacity)) {
        batch->autorelease();
        return batch;
    }
    // Reached with null when the allocation failed, or with a half-built batch when the init did;
    // delete takes both.
    delete batch;
    return nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    SpriteBatchNode* batch = new (std::nothrow) SpriteBatchNode();
    if (batch && batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

SpriteBatchNode::~SpriteBatchNode() { releaseAndClear(_texture); }

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture || !Node::init()) return false;
    assignRetained(_texture, texture);
    _capacity = capacity > 0 ? capacity : kDefaultCapacity;
    setShaderProgram(ShaderCache::getInstance()->programForKey(kShaderPositionTextureColor));
    return true;
}

bool SpriteBatchNode::initWithFile(const std::string& filename, unsigned capacity) {
    // A null texture from the cache makes the init fail, and create then returns nullptr.
    return initWithTexture(TextureCache::getInstance()->addImage(filename), capacity);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        platformLog(LOG_WARN, kTag, "only sprites can be added");
        return;
    }
    if (sprite->getTexture() != _texture) {
        platformLog(LOG_WARN, kTag, "a sprite of another texture was refused");
        return;
    }
    const unsigned before = getChildrenCount();
    Node::addChild(child, zOrder, tag);
    // The capacity doubles only if the base class really took the child: with a capacity of 4, the
    // fifth sprite raises it to 8.
    if (getChildrenCount() > before && getChildrenCount() > _capacity) _capacity *= 2;
}

}  // namespace engine
