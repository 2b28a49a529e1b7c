/*
 * Builds item type 85 from the single frame palmtree.png; the empty startItemAnimation gives it no
 * motion.
 */
#include "item/species/YashiTree.h"

#include "engine/draw/Sprite.h"

YashiTree::YashiTree() {
    _itemType = 85;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("palmtree.png"));
}

YashiTree::~YashiTree() {
    setSprite(nullptr);
}

void YashiTree::startItemAnimation() {}
