/*
 * Defines item type 313, whose art is micranthemum_s_m_c.png; its animation hook is empty.
 */
#include "item/species/NewLarge.h"

#include "engine/draw/Sprite.h"

NewLarge::NewLarge() {
    _itemType = 313;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("micranthemum_s_m_c.png"));
}

NewLarge::~NewLarge() {
    setSprite(nullptr);
}

void NewLarge::startItemAnimation() {}
