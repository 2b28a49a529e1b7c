/*
 * Builds item type 312, whose picture is g_beadmaking.png, and gives it no animation.
 */
#include "item/species/Tonbo.h"

#include "engine/draw/Sprite.h"

Tonbo::Tonbo() {
    _itemType = 312;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_beadmaking.png"));
}

Tonbo::~Tonbo() {
    setSprite(nullptr);
}

void Tonbo::startItemAnimation() {}
