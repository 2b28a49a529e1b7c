/*
 * Defines item type 174, drawn from the single frame kuma_ribbon.png, with an animation hook that
 * starts nothing.
 */
#include "item/species/RinpokoRibbon2018.h"

#include "engine/draw/Sprite.h"

RinpokoRibbon2018::RinpokoRibbon2018() {
    _itemType = 174;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_ribbon.png"));
}

RinpokoRibbon2018::~RinpokoRibbon2018() {
    setSprite(nullptr);
}

void RinpokoRibbon2018::startItemAnimation() {}
