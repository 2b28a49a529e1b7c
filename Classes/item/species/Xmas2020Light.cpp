/*
 * Builds item type 285 from the single frame c_s_light.png; startItemAnimation is empty, so no
 * frames alternate.
 */
#include "item/species/Xmas2020Light.h"

#include "engine/draw/Sprite.h"

Xmas2020Light::Xmas2020Light() {
    _itemType = 285;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_s_light.png"));
}

Xmas2020Light::~Xmas2020Light() {
    setSprite(nullptr);
}

void Xmas2020Light::startItemAnimation() {}
