/*
 * Defines item type 150, drawn from the frame fuji.png, with an empty animation hook.
 */
#include "item/species/MtFuji.h"

#include "engine/draw/Sprite.h"

MtFuji::MtFuji() {
    _itemType = 150;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("fuji.png"));
}

MtFuji::~MtFuji() {
    setSprite(nullptr);
}

void MtFuji::startItemAnimation() {}
