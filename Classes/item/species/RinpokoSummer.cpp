/*
 * Defines item type 87, drawn from the frame kuma_beach.png, with an animation hook that starts
 * nothing.
 */
#include "item/species/RinpokoSummer.h"

#include "engine/draw/Sprite.h"

RinpokoSummer::RinpokoSummer() {
    _itemType = 87;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_beach.png"));
}

RinpokoSummer::~RinpokoSummer() {
    setSprite(nullptr);
}

void RinpokoSummer::startItemAnimation() {}
