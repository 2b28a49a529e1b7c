/*
 * Creates food pellets from sprite frames and measures how far each has sunk from its first
 * position.
 */
#include "scene/FoodSprite.h"

#include <new>

#include "engine/resources/SpriteFrameCache.h"

namespace {
constexpr float kSinkLimit = 100.f;
}

FoodSprite* FoodSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

FoodSprite* FoodSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    FoodSprite* sprite = new (std::nothrow) FoodSprite();
    if (sprite && sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

void FoodSprite::setPosition(const engine::Vec2& position) {
    // A zero start point means not set yet, so a first position of exactly 0, 0 is replaced by the
    // next one.
    if (_startPoint == engine::Vec2()) _startPoint = position;
    engine::Sprite::setPosition(position);
}

bool FoodSprite::checkOverDropLimit() const {
    // Thrown at height 250, a pellet reaches the limit at 150.
    return _startPoint.y <= 0.f || _startPoint.y - getPosition().y >= kSinkLimit;
}
