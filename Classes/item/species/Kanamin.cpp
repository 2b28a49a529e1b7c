/*
 * Shows item type 175 on frame 0, then loops over three pictures when animation starts.
 */
#include "item/species/Kanamin.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Kanamin::Kanamin() {
    _itemType = 175;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("lindernia_a_0.png"));
}

Kanamin::~Kanamin() {
    setSprite(nullptr);
}

void Kanamin::startItemAnimation() {
    // Passing through 0 between 1 and 2 avoids a direct jump.
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "lindernia_a_%d.png", kFrames, 0.6f);
}
