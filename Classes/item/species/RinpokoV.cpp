/*
 * Defines item type 74, drawn from the frame rinpoko_v.png, with an empty animation hook.
 */
#include "item/species/RinpokoV.h"

#include "engine/draw/Sprite.h"

RinpokoV::RinpokoV() {
    _itemType = 74;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("rinpoko_v.png"));
}

RinpokoV::~RinpokoV() {
    setSprite(nullptr);
}

void RinpokoV::startItemAnimation() {}
