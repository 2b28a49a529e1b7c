/*
 * Builds item type 291 from the giftbag_v_21.png frame, whose sprite is cleared on destruction and
 * not animated.
 */
#include "item/species/Va2021Giftbag.h"

#include "engine/draw/Sprite.h"

Va2021Giftbag::Va2021Giftbag() {
    _itemType = 291;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbag_v_21.png"));
}

Va2021Giftbag::~Va2021Giftbag() {
    setSprite(nullptr);
}

void Va2021Giftbag::startItemAnimation() {}
