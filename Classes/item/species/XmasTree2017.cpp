/*
 * Builds item type 161 from the single frame xmastree17.png; unlike XmasTree, it starts no frame
 * loop.
 */
#include "item/species/XmasTree2017.h"

#include "engine/draw/Sprite.h"

XmasTree2017::XmasTree2017() {
    _itemType = 161;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree17.png"));
}

XmasTree2017::~XmasTree2017() {
    setSprite(nullptr);
}

void XmasTree2017::startItemAnimation() {}
