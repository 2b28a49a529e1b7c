/*
 * Sets up item type 227 on the still frame scinaia_m.png, cleared when it is destroyed.
 */
#include "item/species/Husanori.h"

#include "engine/draw/Sprite.h"

Husanori::Husanori() {
    _itemType = 227;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("scinaia_m.png"));
}

Husanori::~Husanori() {
    setSprite(nullptr);
}

void Husanori::startItemAnimation() {}
