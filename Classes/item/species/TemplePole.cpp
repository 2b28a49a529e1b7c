/*
 * Builds item type 186 from the t_pillar.png frame, which startItemAnimation leaves just as it is.
 */
#include "item/species/TemplePole.h"

#include "engine/draw/Sprite.h"

TemplePole::TemplePole() {
    _itemType = 186;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("t_pillar.png"));
}

TemplePole::~TemplePole() {
    setSprite(nullptr);
}

void TemplePole::startItemAnimation() {}
