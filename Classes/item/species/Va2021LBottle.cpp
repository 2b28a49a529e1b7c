/*
 * Builds item type 292, drawn from l_bottle.png, as a still item with nothing for
 * startItemAnimation to do.
 */
#include "item/species/Va2021LBottle.h"

#include "engine/draw/Sprite.h"

Va2021LBottle::Va2021LBottle() {
    _itemType = 292;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("l_bottle.png"));
}

Va2021LBottle::~Va2021LBottle() {
    setSprite(nullptr);
}

void Va2021LBottle::startItemAnimation() {}
