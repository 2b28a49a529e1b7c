/*
 * Sets up item type 278 on the still frame t_p_brothers.png, with an animation hook that has
 * nothing to do.
 */
#include "item/species/Ha2020PumpkinBrothers.h"

#include "engine/draw/Sprite.h"

Ha2020PumpkinBrothers::Ha2020PumpkinBrothers() {
    _itemType = 278;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("t_p_brothers.png"));
}

Ha2020PumpkinBrothers::~Ha2020PumpkinBrothers() {
    setSprite(nullptr);
}

void Ha2020PumpkinBrothers::startItemAnimation() {}
