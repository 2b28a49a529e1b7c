#include "Util/AlphaTestSprite.h"

#include <new>

#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"

namespace {

template <typename Init>
AlphaTestSprite* makeSprite(Init init) {
    AlphaTestSprite* sprite = new (std::nothrow) AlphaTestSprite();
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

AlphaTestSprite* AlphaTestSprite::create(const std::string& filename) {
    return makeSprite([&](AlphaTestSprite* s) { return s->initWithFile(filename); });
}

AlphaTestSprite* AlphaTestSprite::createWithSpriteFrameName(const std::string& frameName) {
    return makeSprite([&](AlphaTestSprite* s) { return s->initWithSpriteFrameName(frameName); });
}

AlphaTestSprite* AlphaTestSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return makeSprite([&](AlphaTestSprite* s) { return s->initWithSpriteFrame(frame); });
}

AlphaTestSprite* AlphaTestSprite::createWithTexture(engine::Texture2D* texture) {
    return makeSprite([&](AlphaTestSprite* s) { return s->initWithTexture(texture); });
}

void AlphaTestSprite::draw() {
    useAlphaTestProgram(this);
    engine::Sprite::draw();
}

void AlphaTestSprite::useAlphaTestProgram(engine::Sprite* sprite) {
    engine::GLProgram* program =
        engine::ShaderCache::getInstance()->programForKey(engine::kShaderPositionTextureColorAlphaTest);
    if (!program) return;
    sprite->setShaderProgram(program);
    program->setUniformLocationWith1f(engine::kUniformAlphaTestValue, 0.f);
}
