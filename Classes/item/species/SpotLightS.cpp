/*
 * Builds item type 95 from a lamp picture and the light_s.png light, which the coloured S variants
 * reuse.
 */
#include "item/species/SpotLightS.h"

#include "engine/draw/Sprite.h"

SpotLightS::SpotLightS() {
    _itemType = 95;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_s.png"));
}

SpotLightS::~SpotLightS() {
    setSprite(nullptr);
}
