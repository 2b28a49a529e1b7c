/*
 * Builds item type 92, whose picture is hygrophila.png, and keeps it free of animation.
 */
#include "item/species/Temple.h"

#include "engine/draw/Sprite.h"

Temple::Temple() {
    _itemType = 92;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("hygrophila.png"));
}

Temple::~Temple() {
    setSprite(nullptr);
}

void Temple::startItemAnimation() {}
