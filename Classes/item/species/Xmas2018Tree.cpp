/*
 * Builds item type 206 from the single frame xmastree18.png; unlike XmasTree, it starts no frame
 * loop.
 */
#include "item/species/Xmas2018Tree.h"

#include "engine/draw/Sprite.h"

Xmas2018Tree::Xmas2018Tree() {
    _itemType = 206;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree18.png"));
}

Xmas2018Tree::~Xmas2018Tree() {
    setSprite(nullptr);
}

void Xmas2018Tree::startItemAnimation() {}
