#include "item/species/SpotLightYellowM.h"

#include "engine/draw/Sprite.h"

SpotLightYellowM::SpotLightYellowM() {
    _itemType = 102;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_yellow_edit.png"));
}

SpotLightYellowM::~SpotLightYellowM() {
    setSprite(nullptr);
}
