/*
 * Defines item type 145, drawn from kuma_t.png and separate from type 87; its animation hook does
 * nothing.
 */
#include "item/species/RinpokoSummber2017.h"

#include "engine/draw/Sprite.h"

RinpokoSummber2017::RinpokoSummber2017() {
    _itemType = 145;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_t.png"));
}

RinpokoSummber2017::~RinpokoSummber2017() {
    setSprite(nullptr);
}

void RinpokoSummber2017::startItemAnimation() {}
