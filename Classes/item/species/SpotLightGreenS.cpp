#include "item/species/SpotLightGreenS.h"

#include "engine/draw/Sprite.h"

SpotLightGreenS::SpotLightGreenS() {
    _itemType = 96;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_green_edit.png"));
}

SpotLightGreenS::~SpotLightGreenS() {
    setSprite(nullptr);
}
