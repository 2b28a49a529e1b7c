/*
 * Sets up item type 114 as a still picture, glosso.png, with an empty animation hook.
 */
#include "item/species/Glosso.h"

#include "engine/draw/Sprite.h"

Glosso::Glosso() {
    _itemType = 114;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("glosso.png"));
}

Glosso::~Glosso() {
    setSprite(nullptr);
}

void Glosso::startItemAnimation() {}
