/*
 * Makes an autoreleased drop sprite from a frame; when its init fails, the sprite is deleted
 * again.
 */
#include "model/DropItemSprite.h"

DropItemSprite* DropItemSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new DropItemSprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
