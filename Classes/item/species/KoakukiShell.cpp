/*
 * Builds item type 59 on the still frame murex.png, with an animation hook that does nothing.
 */
#include "item/species/KoakukiShell.h"

#include "engine/draw/Sprite.h"

KoakukiShell::KoakukiShell() {
    _itemType = 59;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("murex.png"));
}

KoakukiShell::~KoakukiShell() {
    setSprite(nullptr);
}

void KoakukiShell::startItemAnimation() {}
