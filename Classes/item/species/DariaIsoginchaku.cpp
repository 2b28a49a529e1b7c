/*
 * Sets up item type 296 on the still frame p_anemone.png; unlike CoralIsoginchaku, it has no frame
 * loop to start.
 */
#include "item/species/DariaIsoginchaku.h"

#include "engine/draw/Sprite.h"

DariaIsoginchaku::DariaIsoginchaku() {
    _itemType = 296;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_anemone.png"));
}

DariaIsoginchaku::~DariaIsoginchaku() {
    setSprite(nullptr);
}

void DariaIsoginchaku::startItemAnimation() {}
