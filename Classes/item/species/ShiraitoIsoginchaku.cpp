/*
 * Gives item type 178 a starting sprite and, when startItemAnimation is called, a loop over three
 * pictures.
 */
#include "item/species/ShiraitoIsoginchaku.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

ShiraitoIsoginchaku::ShiraitoIsoginchaku() {
    _itemType = 178;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_anemone_0.png"));
}

ShiraitoIsoginchaku::~ShiraitoIsoginchaku() {
    setSprite(nullptr);
}

void ShiraitoIsoginchaku::startItemAnimation() {
    // Frame 0 matches the constructor's picture, so the loop starts without a jump.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "s_anemone_%d.png", kFrames, 0.6f);
}
