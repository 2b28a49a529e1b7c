/*
 * Builds item type 261 from the kuma_cupid.png frame, which remains still since startItemAnimation
 * is empty.
 */
#include "item/species/Va2020Rinpoko.h"

#include "engine/draw/Sprite.h"

Va2020Rinpoko::Va2020Rinpoko() {
    _itemType = 261;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_cupid.png"));
}

Va2020Rinpoko::~Va2020Rinpoko() {
    setSprite(nullptr);
}

void Va2020Rinpoko::startItemAnimation() {}
