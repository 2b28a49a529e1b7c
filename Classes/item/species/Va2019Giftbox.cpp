/*
 * Builds item type 217 from the giftbox_v_19.png frame, a still item even after startItemAnimation
 * is called.
 */
#include "item/species/Va2019Giftbox.h"

#include "engine/draw/Sprite.h"

Va2019Giftbox::Va2019Giftbox() {
    _itemType = 217;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox_v_19.png"));
}

Va2019Giftbox::~Va2019Giftbox() {
    setSprite(nullptr);
}

void Va2019Giftbox::startItemAnimation() {}
