/*
 * Builds item type 176 around one sprite frame, with an empty startItemAnimation, so it stays
 * still.
 */
#include "item/species/ShougaCoral.h"

#include "engine/draw/Sprite.h"

ShougaCoral::ShougaCoral() {
    _itemType = 176;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_c_coral.png"));
}

ShougaCoral::~ShougaCoral() {
    setSprite(nullptr);
}

void ShougaCoral::startItemAnimation() {}
