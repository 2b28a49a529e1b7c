/*
 * Builds item type 21 on the still frame crocea_clam.png, which a call to start animation leaves
 * untouched.
 */
#include "item/species/HimeshakoShell.h"

#include "engine/draw/Sprite.h"

HimeshakoShell::HimeshakoShell() {
    _itemType = 21;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("crocea_clam.png"));
}

HimeshakoShell::~HimeshakoShell() {
    setSprite(nullptr);
}

void HimeshakoShell::startItemAnimation() {}
