/*
 * Builds item type 113 on the still frame bubblecoral.png, with an empty animation hook.
 */
#include "item/species/DotCoral.h"

#include "engine/draw/Sprite.h"

DotCoral::DotCoral() {
    _itemType = 113;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bubblecoral.png"));
}

DotCoral::~DotCoral() {
    setSprite(nullptr);
}

void DotCoral::startItemAnimation() {}
