/*
 * Builds item type 102 from a lamp picture, the light_m.png light shared with the other M lamps,
 * and a yellow beam made with 120.
 */
#include "item/species/SpotLightYellowM.h"

#include "engine/draw/Sprite.h"

SpotLightYellowM::SpotLightYellowM() {
    _itemType = 102;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_yellow_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_m.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_m_yellow.png", 120));
}

SpotLightYellowM::~SpotLightYellowM() {
    setSprite(nullptr);
}
