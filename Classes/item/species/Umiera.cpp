/*
 * Shows item type 192 as a sprite that startItemAnimation sets looping.
 */
#include "item/species/Umiera.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Umiera::Umiera() {
    _itemType = 192;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sea_pen_0.png"));
}

Umiera::~Umiera() {
    setSprite(nullptr);
}

void Umiera::startItemAnimation() {
    // Three pictures repeat as 0, 1, 2, 0, so 2 leads straight to 0.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "sea_pen_%d.png", kFrames, 0.6f);
}
