/*
 * Defines item type 298, whose art is d_gigantea_r.png; its animation hook does nothing.
 */
#include "item/species/Ootoge.h"

#include "engine/draw/Sprite.h"

Ootoge::Ootoge() {
    _itemType = 298;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("d_gigantea_r.png"));
}

Ootoge::~Ootoge() {
    setSprite(nullptr);
}

void Ootoge::startItemAnimation() {}
