/*
 * Defines item type 10, which starts on frame 0 and loops through four numbered frames.
 */
#include "item/species/MicroSorum.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

MicroSorum::MicroSorum() {
    _itemType = 10;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("microsorum_0.png"));
}

MicroSorum::~MicroSorum() {
    setSprite(nullptr);
}

void MicroSorum::startItemAnimation() {
    // Index 3, for example, selects microsorum_3.png through the pattern below.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "microsorum_%d.png", kFrames, 0.6f);
}
