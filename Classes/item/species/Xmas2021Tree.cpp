/*
 * Builds item type 309 from the single frame xmastree21.png; unlike XmasTree, it starts no frame
 * loop.
 */
#include "item/species/Xmas2021Tree.h"

#include "engine/draw/Sprite.h"

Xmas2021Tree::Xmas2021Tree() {
    _itemType = 309;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree21.png"));
}

Xmas2021Tree::~Xmas2021Tree() {
    setSprite(nullptr);
}

void Xmas2021Tree::startItemAnimation() {}
