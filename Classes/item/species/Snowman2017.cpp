/*
 * Builds item type 163 from the snowman17.png frame and leaves it still when animation is
 * requested.
 */
#include "item/species/Snowman2017.h"

#include "engine/draw/Sprite.h"

Snowman2017::Snowman2017() {
    _itemType = 163;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman17.png"));
}

Snowman2017::~Snowman2017() {
    setSprite(nullptr);
}

void Snowman2017::startItemAnimation() {}
