/*
 * Builds item type 106 from a lamp picture, the light_l.png light shared with the other L lamps,
 * and a yellow beam made with 120.
 */
#include "item/species/SpotLightYellowL.h"

#include "engine/draw/Sprite.h"

SpotLightYellowL::SpotLightYellowL() {
    _itemType = 106;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_l_yellow_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_l.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_l_yellow.png", 120));
}

SpotLightYellowL::~SpotLightYellowL() {
    setSprite(nullptr);
}
