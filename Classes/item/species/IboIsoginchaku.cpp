/*
 * Shows item type 61 on frame 0, then loops three frames on that sprite when startItemAnimation
 * runs.
 */
#include "item/species/IboIsoginchaku.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

IboIsoginchaku::IboIsoginchaku() {
    _itemType = 61;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("white_anemone_0.png"));
}

IboIsoginchaku::~IboIsoginchaku() {
    setSprite(nullptr);
}

void IboIsoginchaku::startItemAnimation() {
    // Adding an index here needs a matching white_anemone frame.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "white_anemone_%d.png", kFrames, 0.6f);
}
