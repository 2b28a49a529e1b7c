/*
 * Builds item type 100 from a lamp picture, the shared light_m.png light and a green beam, with
 * _colorLight set to mark the coloured variant.
 */
#include "item/species/SpotLightGreenM.h"

#include "engine/draw/Sprite.h"

SpotLightGreenM::SpotLightGreenM() {
    _itemType = 100;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_green_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_m.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_m_green.png", 90));
}

SpotLightGreenM::~SpotLightGreenM() {
    setSprite(nullptr);
}
