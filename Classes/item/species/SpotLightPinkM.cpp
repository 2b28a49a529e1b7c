#include "item/species/SpotLightPinkM.h"

#include "engine/draw/Sprite.h"

SpotLightPinkM::SpotLightPinkM() {
    _itemType = 101;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_red_edit.png"));
}

SpotLightPinkM::~SpotLightPinkM() {
    setSprite(nullptr);
}
