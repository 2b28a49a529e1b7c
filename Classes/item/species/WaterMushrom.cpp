/*
 * Builds item type 115 on mushroom_0.png and loops frames 0, 1, 0, 2, so the rest frame returns
 * between the two others.
 */
#include "item/species/WaterMushrom.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

WaterMushrom::WaterMushrom() {
    _itemType = 115;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mushroom_0.png"));
}

WaterMushrom::~WaterMushrom() {
    setSprite(nullptr);
}

void WaterMushrom::startItemAnimation() {
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "mushroom_%d.png", kFrames, 0.6f);
}
