#include "item/species/Va2021HeartFireworks.h"

#include "engine/draw/Sprite.h"

Va2021HeartFireworks::Va2021HeartFireworks() {
    _itemType = 293;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_fireworks_0.png"));
}

Va2021HeartFireworks::~Va2021HeartFireworks() {
    setSprite(nullptr);
}

void Va2021HeartFireworks::startItemAnimation() {}
