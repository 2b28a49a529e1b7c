/*
 * Builds item type 315 from the giftbox_v_22.png frame, a single picture with no others to step
 * through.
 */
#include "item/species/Va2022GiftBox.h"

#include "engine/draw/Sprite.h"

Va2022GiftBox::Va2022GiftBox() {
    _itemType = 315;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox_v_22.png"));
}

Va2022GiftBox::~Va2022GiftBox() {
    setSprite(nullptr);
}

void Va2022GiftBox::startItemAnimation() {}
