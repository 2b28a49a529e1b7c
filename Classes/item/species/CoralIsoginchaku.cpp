/*
 * Shows item type 15 on frame 0 from construction, then loops its frames once startItemAnimation
 * is called.
 */
#include "item/species/CoralIsoginchaku.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

CoralIsoginchaku::CoralIsoginchaku() {
    _itemType = 15;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("entacmaea-quadricolor_0.png"));
}

CoralIsoginchaku::~CoralIsoginchaku() {
    setSprite(nullptr);
}

void CoralIsoginchaku::startItemAnimation() {
    // Starts at 0, the frame the constructor set.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "entacmaea-quadricolor_%d.png", kFrames, 0.6f);
}
