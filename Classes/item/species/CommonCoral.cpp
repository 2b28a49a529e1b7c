/*
 * Builds item type 274 around the still frame montipora_c.png; a call to start animation changes
 * nothing.
 */
#include "item/species/CommonCoral.h"

#include "engine/draw/Sprite.h"

CommonCoral::CommonCoral() {
    _itemType = 274;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("montipora_c.png"));
}

CommonCoral::~CommonCoral() {
    setSprite(nullptr);
}

void CommonCoral::startItemAnimation() {}
