/*
 * Builds item type 275 on the still frame n_scallop.png, with nothing for startItemAnimation to
 * run.
 */
#include "item/species/HiougiShell.h"

#include "engine/draw/Sprite.h"

HiougiShell::HiougiShell() {
    _itemType = 275;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("n_scallop.png"));
}

HiougiShell::~HiougiShell() {
    setSprite(nullptr);
}

void HiougiShell::startItemAnimation() {}
