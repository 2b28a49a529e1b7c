/*
 * Builds item type 230 on the still frame g_a_plant.png, set on construction and cleared on
 * destruction.
 */
#include "item/species/GlassWaterPlant.h"

#include "engine/draw/Sprite.h"

GlassWaterPlant::GlassWaterPlant() {
    _itemType = 230;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_a_plant.png"));
}

GlassWaterPlant::~GlassWaterPlant() {
    setSprite(nullptr);
}

void GlassWaterPlant::startItemAnimation() {}
