#include "item/species/Tbox.h"

#include "engine/draw/Sprite.h"

Tbox::Tbox() {
    _itemType = 75;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tbox_0.png"));
}

Tbox::~Tbox() {
    setSprite(nullptr);
}

void Tbox::startItemAnimation() {}
