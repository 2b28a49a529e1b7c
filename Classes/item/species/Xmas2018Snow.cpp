#include "item/species/Xmas2018Snow.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Xmas2018Snow::Xmas2018Snow() {
    _itemType = 208;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("f_snow_0.png"));
    if (engine::Sprite* sprite = getSprite()) {
        sprite->setScaleY(2.4f);
        sprite->setVertexZ(-5.0f);
    }
}

Xmas2018Snow::~Xmas2018Snow() {
    setSprite(nullptr);
}

void Xmas2018Snow::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3, 4, 5, 6};
    runLoopingFrameAnimation(getSprite(), "f_snow_%d.png", kFrames, 0.3f);
}

// The stretch and depth are the class's, whatever the layer gave the sprite.
void Xmas2018Snow::memory() {
    rememberPlacement(2.4f, -5.0f);
}

// Only the height is stretched.
void Xmas2018Snow::rollback() {
    rollbackToScale(1.0f, getMemoryScale());
}
