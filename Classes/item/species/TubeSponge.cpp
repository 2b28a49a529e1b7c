/*
 * Shows item type 18 as a sprite that loops through five pictures after startItemAnimation.
 */
#include "item/species/TubeSponge.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

TubeSponge::TubeSponge() {
    _itemType = 18;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tubesponge_0.png"));
}

TubeSponge::~TubeSponge() {
    setSprite(nullptr);
}

void TubeSponge::startItemAnimation() {
    // The values number the files: 4 gives tubesponge_4.png, then 0 follows.
    static const int kFrames[] = {0, 1, 2, 3, 4};
    runLoopingFrameAnimation(getSprite(), "tubesponge_%d.png", kFrames, 0.6f);
}
