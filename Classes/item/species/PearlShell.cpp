/*
 * Defines item type 241, drawn from the frame p_shell.png, with an animation hook that does
 * nothing.
 */
#include "item/species/PearlShell.h"

#include "engine/draw/Sprite.h"

PearlShell::PearlShell() {
    _itemType = 241;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_shell.png"));
}

PearlShell::~PearlShell() {
    setSprite(nullptr);
}

void PearlShell::startItemAnimation() {}
