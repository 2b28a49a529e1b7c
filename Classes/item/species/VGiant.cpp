/*
 * Shows item type 125 as a looping sprite once startItemAnimation is called.
 */
#include "item/species/VGiant.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

VGiant::VGiant() {
    _itemType = 125;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("v_giant_0.png"));
}

VGiant::~VGiant() {
    setSprite(nullptr);
}

void VGiant::startItemAnimation() {
    // Frame 0 comes between the others, so 1 and 2 never follow each other directly.
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "v_giant_%d.png", kFrames, 0.5f);
}
