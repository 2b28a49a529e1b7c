#include "item/species/SpotLightGreenM.h"

#include "engine/draw/Sprite.h"

SpotLightGreenM::SpotLightGreenM() {
    _itemType = 100;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_green_edit.png"));
}

SpotLightGreenM::~SpotLightGreenM() {
    setSprite(nullptr);
}
