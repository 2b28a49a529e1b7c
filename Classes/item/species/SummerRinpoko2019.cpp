/*
 * Builds item type 237 from the kuma_j_drum.png frame, shown as a still because startItemAnimation
 * has no body.
 */
#include "item/species/SummerRinpoko2019.h"

#include "engine/draw/Sprite.h"

SummerRinpoko2019::SummerRinpoko2019() {
    _itemType = 237;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_j_drum.png"));
}

SummerRinpoko2019::~SummerRinpoko2019() {
    setSprite(nullptr);
}

void SummerRinpoko2019::startItemAnimation() {}
