/*
 * Builds item type 101 from a lamp picture, the plain light_m.png light and a beam; the pink
 * variant uses the red picture files.
 */
#include "item/species/SpotLightPinkM.h"

#include "engine/draw/Sprite.h"

SpotLightPinkM::SpotLightPinkM() {
    _itemType = 101;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_red_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_m.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_m_red.png", 130));
}

SpotLightPinkM::~SpotLightPinkM() {
    setSprite(nullptr);
}
