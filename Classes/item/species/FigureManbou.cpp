/*
 * Gives item type 168 the still frame mola_fig.png and clears it when destroyed.
 */
#include "item/species/FigureManbou.h"

#include "engine/draw/Sprite.h"

FigureManbou::FigureManbou() {
    _itemType = 168;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mola_fig.png"));
}

FigureManbou::~FigureManbou() {
    setSprite(nullptr);
}

void FigureManbou::startItemAnimation() {}
