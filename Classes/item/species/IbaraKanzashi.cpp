/*
 * Shows item type 11 on frame 0, then loops four frames once startItemAnimation is called.
 */
#include "item/species/IbaraKanzashi.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

IbaraKanzashi::IbaraKanzashi() {
    _itemType = 11;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_t_w_0.png"));
}

IbaraKanzashi::~IbaraKanzashi() {
    setSprite(nullptr);
}

void IbaraKanzashi::startItemAnimation() {
    // Index 3, the last, names c_t_w_3.png before the loop restarts.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "c_t_w_%d.png", kFrames, 0.6f);
}
