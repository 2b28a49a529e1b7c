/*
 * Builds a sprite from a file, frame name, frame or texture, then draws it with the alpha-test
 * program. The four factories differ only in the init call they hand to makeSprite, which owns the
 * object until that call succeeds. At draw time the program and its threshold are put in place
 * before the base class draws.
 */
#include "Util/AlphaTestSprite.h"

#include <new>

#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"

namespace {

// A failed init deletes the sprite directly, since autorelease has not been reached; with a null
// sprite the delete does nothing.
template <typename Init>
AlphaTestSprite* makeSprite(AlphaTestSprite* sprite, Init init) {
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

constexpr float kDiscardTransparent = 0.f;

}  // namespace

AlphaTestSprite* AlphaTestSprite::create(const std::string& filename) {
    return makeSprite(new (std::nothrow) AlphaTestSprite(),
                      [&](AlphaTestSprite* s) { return s->initWithFile(filename); });
}

AlphaTestSprite* AlphaTestSprite::createWithSpriteFrameName(const std::string& frameName) {
    return makeSprite(new (std::nothrow) AlphaTestSprite(),
                      [&](AlphaTestSprite* s) { return s->initWithSpriteFrameName(frameName); });
}

AlphaTestSprite* AlphaTestSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return makeSprite(new (std::nothrow) AlphaTestSprite(),
                      [&](AlphaTestSprite* s) { return s->initWithSpriteFrame(frame); });
}

AlphaTestSprite* AlphaTestSprite::createWithTexture(engine::Texture2D* texture) {
    return makeSprite(new (std::nothrow) AlphaTestSprite(),
                      [&](AlphaTestSprite* s) { return s->initWithTexture(texture); });
}

void AlphaTestSprite::draw() {
    engine::GLProgram* program =
        engine::ShaderCache::getInstance()->programForKey(engine::kShaderPositionTextureColorAlphaTest);
    // Without the program the sprite is still drawn, with whatever program it already has.
    if (program) {
        setShaderProgram(program);
        program->setUniformLocationWith1f(engine::kUniformAlphaTestValue, kDiscardTransparent);
    }
    Sprite::draw();
}
