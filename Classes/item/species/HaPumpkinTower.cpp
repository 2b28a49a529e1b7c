/*
 * Builds item type 201 on the still frame p_tower.png, which is cleared again when the item goes
 * away.
 */
#include "item/species/HaPumpkinTower.h"

#include "engine/draw/Sprite.h"

HaPumpkinTower::HaPumpkinTower() {
    _itemType = 201;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_tower.png"));
}

HaPumpkinTower::~HaPumpkinTower() {
    setSprite(nullptr);
}

void HaPumpkinTower::startItemAnimation() {}
