#include "item/species/SpotLightYellowS.h"

#include "engine/draw/Sprite.h"

SpotLightYellowS::SpotLightYellowS() {
    _itemType = 98;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_yellow_edit.png"));
}

SpotLightYellowS::~SpotLightYellowS() {
    setSprite(nullptr);
}
