/*
 * Builds item type 171 around one still frame, c_cake.png, held from construction until the
 * destructor clears it.
 */
#include "item/species/ChocoCake2018.h"

#include "engine/draw/Sprite.h"

ChocoCake2018::ChocoCake2018() {
    _itemType = 171;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_cake.png"));
}

ChocoCake2018::~ChocoCake2018() {
    setSprite(nullptr);
}

void ChocoCake2018::startItemAnimation() {}
