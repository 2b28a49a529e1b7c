/*
 * Sets up item type 205 on the still frame kuma_dracula.png; calling startItemAnimation makes no
 * change to it.
 */
#include "item/species/HaRinpokoDracula.h"

#include "engine/draw/Sprite.h"

HaRinpokoDracula::HaRinpokoDracula() {
    _itemType = 205;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_dracula.png"));
}

HaRinpokoDracula::~HaRinpokoDracula() {
    setSprite(nullptr);
}

void HaRinpokoDracula::startItemAnimation() {}
