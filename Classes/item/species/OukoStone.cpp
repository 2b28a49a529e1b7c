/*
 * Defines item type 112; the frame is spelled ohkostone.png, unlike the class, and never animated
 * here.
 */
#include "item/species/OukoStone.h"

#include "engine/draw/Sprite.h"

OukoStone::OukoStone() {
    _itemType = 112;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("ohkostone.png"));
}

OukoStone::~OukoStone() {
    setSprite(nullptr);
}

void OukoStone::startItemAnimation() {}
