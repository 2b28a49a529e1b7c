/*
 * Shows item type 281 on frame 0 and loops a mostly resting sequence over it.
 */
#include "item/species/Ha2020Gohst.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Ha2020Gohst::Ha2020Gohst() {
    _itemType = 281;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_a_ghost_0.png"));
}

Ha2020Gohst::~Ha2020Gohst() {
    setSprite(nullptr);
}

void Ha2020Gohst::startItemAnimation() {
    // Eleven of the seventeen entries are 0, stretching the pause before 1 to 6.
    static const int kFrames[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    runLoopingFrameAnimation(getSprite(), "g_a_ghost_%d.png", kFrames, 0.3f);
}
