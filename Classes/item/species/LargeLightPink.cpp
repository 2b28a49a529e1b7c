#include "item/species/LargeLightPink.h"

#include "engine/draw/Sprite.h"

LargeLightPink::LargeLightPink() {
    _itemType = 109;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_red_edit.png"));
}

LargeLightPink::~LargeLightPink() {
    setSprite(nullptr);
}
