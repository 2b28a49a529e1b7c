/*
 * Builds item type 314 from the cakepops22.png frame, kept still by an empty startItemAnimation.
 */
#include "item/species/Va2022Cake.h"

#include "engine/draw/Sprite.h"

Va2022Cake::Va2022Cake() {
    _itemType = 314;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cakepops22.png"));
}

Va2022Cake::~Va2022Cake() {
    setSprite(nullptr);
}

void Va2022Cake::startItemAnimation() {}
