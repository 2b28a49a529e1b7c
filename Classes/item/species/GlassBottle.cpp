/*
 * Builds item type 193 on the still frame g_bottle.png, which stays unchanged when animation is
 * started.
 */
#include "item/species/GlassBottle.h"

#include "engine/draw/Sprite.h"

GlassBottle::GlassBottle() {
    _itemType = 193;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_bottle.png"));
}

GlassBottle::~GlassBottle() {
    setSprite(nullptr);
}

void GlassBottle::startItemAnimation() {}
