/*
 * Defines item type 262, whose art is the frame l_coral.png; its animation hook does nothing.
 */
#include "item/species/SeeMushroom.h"

#include "engine/draw/Sprite.h"

SeeMushroom::SeeMushroom() {
    _itemType = 262;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("l_coral.png"));
}

SeeMushroom::~SeeMushroom() {
    setSprite(nullptr);
}

void SeeMushroom::startItemAnimation() {}
