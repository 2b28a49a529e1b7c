/*
 * Builds item type 258 from the giftbox_v_20.png frame, with no animation behind its
 * startItemAnimation call.
 */
#include "item/species/Va2020Giftbox.h"

#include "engine/draw/Sprite.h"

Va2020Giftbox::Va2020Giftbox() {
    _itemType = 258;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox_v_20.png"));
}

Va2020Giftbox::~Va2020Giftbox() {
    setSprite(nullptr);
}

void Va2020Giftbox::startItemAnimation() {}
