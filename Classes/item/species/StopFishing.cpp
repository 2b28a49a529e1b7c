/*
 * Builds item type 221, drawn from n_f_ornament.png, and answers a request to animate by doing
 * nothing.
 */
#include "item/species/StopFishing.h"

#include "engine/draw/Sprite.h"

StopFishing::StopFishing() {
    _itemType = 221;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("n_f_ornament.png"));
}

StopFishing::~StopFishing() {
    setSprite(nullptr);
}

void StopFishing::startItemAnimation() {}
