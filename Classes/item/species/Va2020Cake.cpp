/*
 * Builds item type 257 from the c_cake_r.png frame, set once in the constructor and not animated.
 */
#include "item/species/Va2020Cake.h"

#include "engine/draw/Sprite.h"

Va2020Cake::Va2020Cake() {
    _itemType = 257;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_cake_r.png"));
}

Va2020Cake::~Va2020Cake() {
    setSprite(nullptr);
}

void Va2020Cake::startItemAnimation() {}
