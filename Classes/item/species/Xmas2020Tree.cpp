/*
 * Builds item type 283 from the single frame xmastree20.png; unlike XmasTree, it starts no frame
 * loop.
 */
#include "item/species/Xmas2020Tree.h"

#include "engine/draw/Sprite.h"

Xmas2020Tree::Xmas2020Tree() {
    _itemType = 283;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree20.png"));
}

Xmas2020Tree::~Xmas2020Tree() {
    setSprite(nullptr);
}

void Xmas2020Tree::startItemAnimation() {}
