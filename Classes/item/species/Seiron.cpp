/*
 * Defines item type 295, drawn from the unnumbered nymphaea_sp.png, with an empty animation hook.
 */
#include "item/species/Seiron.h"

#include "engine/draw/Sprite.h"

Seiron::Seiron() {
    _itemType = 295;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("nymphaea_sp.png"));
}

Seiron::~Seiron() {
    setSprite(nullptr);
}

void Seiron::startItemAnimation() {}
