/*
 * Shows item type 22 on frame 0, then loops four frames on that sprite when startItemAnimation
 * runs.
 */
#include "item/species/EchinodorusOpacus.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

EchinodorusOpacus::EchinodorusOpacus() {
    _itemType = 22;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("echino_opacus_0.png"));
}

EchinodorusOpacus::~EchinodorusOpacus() {
    setSprite(nullptr);
}

void EchinodorusOpacus::startItemAnimation() {
    // Index 2, for example, names echino_opacus_2.png.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "echino_opacus_%d.png", kFrames, 0.6f);
}
