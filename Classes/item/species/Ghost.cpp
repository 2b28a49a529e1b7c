/*
 * Sets up item type 157 on the single frame h_ghost.png, with an empty animation hook.
 */
#include "item/species/Ghost.h"

#include "engine/draw/Sprite.h"

Ghost::Ghost() {
    _itemType = 157;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_ghost.png"));
}

Ghost::~Ghost() {
    setSprite(nullptr);
}

void Ghost::startItemAnimation() {}
