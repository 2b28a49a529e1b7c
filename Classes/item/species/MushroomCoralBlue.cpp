/*
 * Defines item type 17, which loops through the mushroom_coral_l frames, a name that carries no
 * color.
 */
#include "item/species/MushroomCoralBlue.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

MushroomCoralBlue::MushroomCoralBlue() {
    _itemType = 17;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mushroom_coral_l_0.png"));
}

MushroomCoralBlue::~MushroomCoralBlue() {
    setSprite(nullptr);
}

void MushroomCoralBlue::startItemAnimation() {
    // The loop begins at index 0, the frame the constructor already shows, then runs to 3.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "mushroom_coral_l_%d.png", kFrames, 0.6f);
}
