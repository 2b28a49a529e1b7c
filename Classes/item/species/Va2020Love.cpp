/*
 * Builds item type 259 as one still picture, put in place by the constructor and never animated.
 */
#include "item/species/Va2020Love.h"

#include "engine/draw/Sprite.h"

Va2020Love::Va2020Love() {
    _itemType = 259;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("i_love_coralune.png"));
}

Va2020Love::~Va2020Love() {
    setSprite(nullptr);
}

void Va2020Love::startItemAnimation() {}
