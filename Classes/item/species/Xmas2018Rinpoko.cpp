/*
 * Builds item type 210 from the single frame kuma_reindeer.png; with startItemAnimation empty, it
 * has no frame loop.
 */
#include "item/species/Xmas2018Rinpoko.h"

#include "engine/draw/Sprite.h"

Xmas2018Rinpoko::Xmas2018Rinpoko() {
    _itemType = 210;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_reindeer.png"));
}

Xmas2018Rinpoko::~Xmas2018Rinpoko() {
    setSprite(nullptr);
}

void Xmas2018Rinpoko::startItemAnimation() {}
