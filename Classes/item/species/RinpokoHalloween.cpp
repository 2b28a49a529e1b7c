/*
 * Defines item type 158, whose art uses the kuma prefix, kuma_h.png; its animation hook is empty.
 */
#include "item/species/RinpokoHalloween.h"

#include "engine/draw/Sprite.h"

RinpokoHalloween::RinpokoHalloween() {
    _itemType = 158;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_h.png"));
}

RinpokoHalloween::~RinpokoHalloween() {
    setSprite(nullptr);
}

void RinpokoHalloween::startItemAnimation() {}
