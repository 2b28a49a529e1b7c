/*
 * Sets up item type 177 and loops its sprite through c_balansae frames 0 to 2, 0.7 seconds each,
 * so a round takes 2.1.
 */
#include "item/species/Balansae.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Balansae::Balansae() {
    _itemType = 177;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_balansae_0.png"));
}

Balansae::~Balansae() {
    setSprite(nullptr);
}

void Balansae::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "c_balansae_%d.png", kFrames, 0.7f);
}
