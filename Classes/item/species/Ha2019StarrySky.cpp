#include "item/species/Ha2019StarrySky.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Ha2019StarrySky::Ha2019StarrySky() {
    _itemType = 246;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_sky_0.png"));
    if (engine::Sprite* sprite = getSprite()) {
        sprite->setScaleY(2.4f);
        sprite->setVertexZ(-100.1f);
    }
}

Ha2019StarrySky::~Ha2019StarrySky() {
    setSprite(nullptr);
}

void Ha2019StarrySky::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3, 4, 5, 6, 7};
    runLoopingFrameAnimation(getSprite(), "s_sky_%d.png", kFrames, 0.3f);
}

// The stretch and depth are the class's, whatever the layer gave the sprite.
void Ha2019StarrySky::memory() {
    rememberPlacement(2.4f, -100.1f);
}

// Only the height is stretched.
void Ha2019StarrySky::rollback() {
    rollbackToScale(1.0f, getMemoryScale());
}
