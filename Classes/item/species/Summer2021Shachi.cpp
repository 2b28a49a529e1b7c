/*
 * Builds item type 301, drawn from o_float.png, and leaves that sprite alone when animation is
 * started.
 */
#include "item/species/Summer2021Shachi.h"

#include "engine/draw/Sprite.h"

Summer2021Shachi::Summer2021Shachi() {
    _itemType = 301;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("o_float.png"));
}

Summer2021Shachi::~Summer2021Shachi() {
    setSprite(nullptr);
}

void Summer2021Shachi::startItemAnimation() {}
