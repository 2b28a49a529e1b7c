#include "item/species/Hanabi.h"

#include "engine/draw/Sprite.h"

Hanabi::Hanabi() {
    _itemType = 187;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("firework_0.png"));
}

Hanabi::~Hanabi() {
    setSprite(nullptr);
}

void Hanabi::startItemAnimation() {}
