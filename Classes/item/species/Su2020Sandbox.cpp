/*
 * Builds item type 269 from the sandbox_s.png frame; starting its animation leaves the sprite as
 * it was.
 */
#include "item/species/Su2020Sandbox.h"

#include "engine/draw/Sprite.h"

Su2020Sandbox::Su2020Sandbox() {
    _itemType = 269;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sandbox_s.png"));
}

Su2020Sandbox::~Su2020Sandbox() {
    setSprite(nullptr);
}

void Su2020Sandbox::startItemAnimation() {}
