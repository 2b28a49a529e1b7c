/*
 * Builds item type 249 from the single frame xmastree19.png; unlike XmasTree, it starts no frame
 * loop.
 */
#include "item/species/Xmas2019Tree.h"

#include "engine/draw/Sprite.h"

Xmas2019Tree::Xmas2019Tree() {
    _itemType = 249;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree19.png"));
}

Xmas2019Tree::~Xmas2019Tree() {
    setSprite(nullptr);
}

void Xmas2019Tree::startItemAnimation() {}
