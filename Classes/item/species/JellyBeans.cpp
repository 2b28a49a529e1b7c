/*
 * Gives item type 160 the still frame h_beans.png; its startItemAnimation is empty and changes
 * nothing.
 */
#include "item/species/JellyBeans.h"

#include "engine/draw/Sprite.h"

JellyBeans::JellyBeans() {
    _itemType = 160;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_beans.png"));
}

JellyBeans::~JellyBeans() {
    setSprite(nullptr);
}

void JellyBeans::startItemAnimation() {}
