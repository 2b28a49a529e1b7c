/*
 * Defines item type 89, separate from type 14 and drawn from red_coral_p.png, without frame
 * animation.
 */
#include "item/species/RedCoralP.h"

#include "engine/draw/Sprite.h"

RedCoralP::RedCoralP() {
    _itemType = 89;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("red_coral_p.png"));
}

RedCoralP::~RedCoralP() {
    setSprite(nullptr);
}

void RedCoralP::startItemAnimation() {}
