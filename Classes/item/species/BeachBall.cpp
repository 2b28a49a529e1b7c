/*
 * Sets up item type 84 with one picture, beachball.png, and leaves its animation step empty.
 */
#include "item/species/BeachBall.h"

#include "engine/draw/Sprite.h"

BeachBall::BeachBall() {
    _itemType = 84;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("beachball.png"));
}

BeachBall::~BeachBall() {
    setSprite(nullptr);
}

void BeachBall::startItemAnimation() {}
