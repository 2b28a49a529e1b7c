/*
 * Defines item type 132, drawn from kuma_cake.png rather than type 74's frame, without frame
 * animation.
 */
#include "item/species/RinpokoV2017.h"

#include "engine/draw/Sprite.h"

RinpokoV2017::RinpokoV2017() {
    _itemType = 132;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_cake.png"));
}

RinpokoV2017::~RinpokoV2017() {
    setSprite(nullptr);
}

void RinpokoV2017::startItemAnimation() {}
