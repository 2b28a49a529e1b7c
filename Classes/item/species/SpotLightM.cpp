/*
 * Builds item type 99 from a lamp picture and the light_m.png light, with no colour beam of its
 * own.
 */
#include "item/species/SpotLightM.h"

#include "engine/draw/Sprite.h"

SpotLightM::SpotLightM() {
    _itemType = 99;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_m_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_m.png"));
}

SpotLightM::~SpotLightM() {
    setSprite(nullptr);
}
