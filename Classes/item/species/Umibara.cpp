/*
 * Builds item type 276 from the p_paeonia.png frame and adds no animation to it.
 */
#include "item/species/Umibara.h"

#include "engine/draw/Sprite.h"

Umibara::Umibara() {
    _itemType = 276;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_paeonia.png"));
}

Umibara::~Umibara() {
    setSprite(nullptr);
}

void Umibara::startItemAnimation() {}
