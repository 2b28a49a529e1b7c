/*
 * Defines item type 37, drawn from the single frame mossy_rock.png; its animation hook is
 * deliberately empty.
 */
#include "item/species/LargeMossyHill.h"

#include "engine/draw/Sprite.h"

LargeMossyHill::LargeMossyHill() {
    _itemType = 37;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mossy_rock.png"));
}

LargeMossyHill::~LargeMossyHill() {
    setSprite(nullptr);
}

void LargeMossyHill::startItemAnimation() {}
