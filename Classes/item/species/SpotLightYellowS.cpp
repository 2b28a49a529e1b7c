/*
 * Builds item type 98 from a lamp picture, the light_s.png light shared with the other S lamps,
 * and a yellow beam made with 120.
 */
#include "item/species/SpotLightYellowS.h"

#include "engine/draw/Sprite.h"

SpotLightYellowS::SpotLightYellowS() {
    _itemType = 98;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_yellow_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_s.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_s_yellow.png", 120));
}

SpotLightYellowS::~SpotLightYellowS() {
    setSprite(nullptr);
}
