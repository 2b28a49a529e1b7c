/*
 * Sets up item type 130 on the single frame cakepops17.png; its animation hook is empty.
 */
#include "item/species/Cakepop2017.h"

#include "engine/draw/Sprite.h"

Cakepop2017::Cakepop2017() {
    _itemType = 130;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cakepops17.png"));
}

Cakepop2017::~Cakepop2017() {
    setSprite(nullptr);
}

void Cakepop2017::startItemAnimation() {}
