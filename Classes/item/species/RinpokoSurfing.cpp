/*
 * Defines item type 191, drawn from the frame kuma_surfing.png, with an animation hook that starts
 * nothing.
 */
#include "item/species/RinpokoSurfing.h"

#include "engine/draw/Sprite.h"

RinpokoSurfing::RinpokoSurfing() {
    _itemType = 191;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_surfing.png"));
}

RinpokoSurfing::~RinpokoSurfing() {
    setSprite(nullptr);
}

void RinpokoSurfing::startItemAnimation() {}
