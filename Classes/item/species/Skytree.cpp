/*
 * Builds item type 24, drawn from blue_tower.png, with no frame animation to start.
 */
#include "item/species/Skytree.h"

#include "engine/draw/Sprite.h"

Skytree::Skytree() {
    _itemType = 24;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("blue_tower.png"));
}

Skytree::~Skytree() {
    setSprite(nullptr);
}

void Skytree::startItemAnimation() {}
