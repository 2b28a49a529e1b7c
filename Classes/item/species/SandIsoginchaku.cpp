/*
 * Defines item type 199, which loops through three frames stored under the a_anemone prefix.
 */
#include "item/species/SandIsoginchaku.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

SandIsoginchaku::SandIsoginchaku() {
    _itemType = 199;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("a_anemone_0.png"));
}

SandIsoginchaku::~SandIsoginchaku() {
    setSprite(nullptr);
}

void SandIsoginchaku::startItemAnimation() {
    // Index 0 matches the constructor's frame; 1 and 2 select a_anemone_1.png and a_anemone_2.png.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "a_anemone_%d.png", kFrames, 0.6f);
}
