/*
 * Builds item type 302, drawn from ramune_d.png, with a still sprite held from constructor to
 * destructor.
 */
#include "item/species/Summer2021Soda.h"

#include "engine/draw/Sprite.h"

Summer2021Soda::Summer2021Soda() {
    _itemType = 302;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("ramune_d.png"));
}

Summer2021Soda::~Summer2021Soda() {
    setSprite(nullptr);
}

void Summer2021Soda::startItemAnimation() {}
