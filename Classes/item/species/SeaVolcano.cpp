/*
 * Defines item type 228, drawn from the frame s_volcano.png, with an animation hook that does
 * nothing.
 */
#include "item/species/SeaVolcano.h"

#include "engine/draw/Sprite.h"

SeaVolcano::SeaVolcano() {
    _itemType = 228;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_volcano.png"));
}

SeaVolcano::~SeaVolcano() {
    setSprite(nullptr);
}

void SeaVolcano::startItemAnimation() {}
