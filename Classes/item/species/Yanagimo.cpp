/*
 * Builds item type 256 on potamogeton_o_0.png and loops frames 0, 1, 0, 2, passing through the
 * rest frame between the other two.
 */
#include "item/species/Yanagimo.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Yanagimo::Yanagimo() {
    _itemType = 256;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("potamogeton_o_0.png"));
}

Yanagimo::~Yanagimo() {
    setSprite(nullptr);
}

void Yanagimo::startItemAnimation() {
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "potamogeton_o_%d.png", kFrames, 0.6f);
}
