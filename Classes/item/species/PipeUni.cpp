/*
 * Defines item type 222, whose art is s_p_urchin.png; its animation hook does nothing.
 */
#include "item/species/PipeUni.h"

#include "engine/draw/Sprite.h"

PipeUni::PipeUni() {
    _itemType = 222;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_p_urchin.png"));
}

PipeUni::~PipeUni() {
    setSprite(nullptr);
}

void PipeUni::startItemAnimation() {}
