/*
 * Defines item type 300, drawn from l_t_o_pisa.png, with an empty animation hook.
 */
#include "item/species/Pisa.h"

#include "engine/draw/Sprite.h"

Pisa::Pisa() {
    _itemType = 300;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("l_t_o_pisa.png"));
}

Pisa::~Pisa() {
    setSprite(nullptr);
}

void Pisa::startItemAnimation() {}
