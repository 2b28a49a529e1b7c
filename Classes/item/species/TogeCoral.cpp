/*
 * Builds item type 238 from the t_b_coral.png frame and holds it still throughout its own code.
 */
#include "item/species/TogeCoral.h"

#include "engine/draw/Sprite.h"

TogeCoral::TogeCoral() {
    _itemType = 238;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("t_b_coral.png"));
}

TogeCoral::~TogeCoral() {
    setSprite(nullptr);
}

void TogeCoral::startItemAnimation() {}
