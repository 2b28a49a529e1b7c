#include "item/species/SpotLightPinkS.h"

#include "engine/draw/Sprite.h"

SpotLightPinkS::SpotLightPinkS() {
    _itemType = 97;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_red_edit.png"));
}

SpotLightPinkS::~SpotLightPinkS() {
    setSprite(nullptr);
}
