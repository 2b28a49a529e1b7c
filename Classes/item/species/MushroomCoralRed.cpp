/*
 * Defines item type 19, which loops through the mushroom_coral_mini frames, a name that carries no
 * color.
 */
#include "item/species/MushroomCoralRed.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

MushroomCoralRed::MushroomCoralRed() {
    _itemType = 19;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mushroom_coral_mini_0.png"));
}

MushroomCoralRed::~MushroomCoralRed() {
    setSprite(nullptr);
}

void MushroomCoralRed::startItemAnimation() {
    // The loop begins at index 0, the frame the constructor already shows, then runs to 3.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "mushroom_coral_mini_%d.png", kFrames, 0.6f);
}
