/*
 * Builds item type 223 from the s_w_tanuki.png frame, with no animation to start.
 */
#include "item/species/Tanuki.h"

#include "engine/draw/Sprite.h"

Tanuki::Tanuki() {
    _itemType = 223;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_w_tanuki.png"));
}

Tanuki::~Tanuki() {
    setSprite(nullptr);
}

void Tanuki::startItemAnimation() {}
