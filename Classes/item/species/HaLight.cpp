/*
 * Shows item type 203 on frame 0, then blinks between two frames once startItemAnimation is
 * called.
 */
#include "item/species/HaLight.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

HaLight::HaLight() {
    _itemType = 203;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_light_0.png"));
}

HaLight::~HaLight() {
    setSprite(nullptr);
}

void HaLight::startItemAnimation() {
    // The loop simply alternates 0 and 1.
    static const int kFrames[] = {0, 1};
    runLoopingFrameAnimation(getSprite(), "s_light_%d.png", kFrames, 0.3f);
}
