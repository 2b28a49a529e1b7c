/*
 * Builds item type 119 from the single frame xmastree16.png; unlike XmasTree, it starts no frame
 * loop.
 */
#include "item/species/XmasTree2016.h"

#include "engine/draw/Sprite.h"

XmasTree2016::XmasTree2016() {
    _itemType = 119;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree16.png"));
}

XmasTree2016::~XmasTree2016() {
    setSprite(nullptr);
}

void XmasTree2016::startItemAnimation() {}
