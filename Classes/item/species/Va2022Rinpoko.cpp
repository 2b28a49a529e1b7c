/*
 * Builds item type 316 from the kuma_c_figure.png frame, with its sprite left still by an empty
 * startItemAnimation.
 */
#include "item/species/Va2022Rinpoko.h"

#include "engine/draw/Sprite.h"

Va2022Rinpoko::Va2022Rinpoko() {
    _itemType = 316;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_c_figure.png"));
}

Va2022Rinpoko::~Va2022Rinpoko() {
    setSprite(nullptr);
}

void Va2022Rinpoko::startItemAnimation() {}
