/*
 * Defines item type 179, which loops through three frames stored under the g_caviar prefix.
 */
#include "item/species/SeaGrape.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

SeaGrape::SeaGrape() {
    _itemType = 179;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_caviar_0.png"));
}

SeaGrape::~SeaGrape() {
    setSprite(nullptr);
}

void SeaGrape::startItemAnimation() {
    // Index 2 selects g_caviar_2.png, after which the loop returns to index 0.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "g_caviar_%d.png", kFrames, 0.6f);
}
