/*
 * Defines item type 181, whose art is u_mailbox.png; its animation hook does nothing.
 */
#include "item/species/SeaPost.h"

#include "engine/draw/Sprite.h"

SeaPost::SeaPost() {
    _itemType = 181;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("u_mailbox.png"));
}

SeaPost::~SeaPost() {
    setSprite(nullptr);
}

void SeaPost::startItemAnimation() {}
