/*
 * Gives item type 307 the still frame g_balloon.png; its empty startItemAnimation keeps that one
 * picture showing.
 */
#include "item/species/Ha2021Balloon.h"

#include "engine/draw/Sprite.h"

Ha2021Balloon::Ha2021Balloon() {
    _itemType = 307;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_balloon.png"));
}

Ha2021Balloon::~Ha2021Balloon() {
    setSprite(nullptr);
}

void Ha2021Balloon::startItemAnimation() {}
