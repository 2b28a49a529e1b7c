/*
 * Builds item type 303 from the kuma_i_catching.png frame, which stays on show because
 * startItemAnimation does nothing.
 */
#include "item/species/Summer2021Rinpoko.h"

#include "engine/draw/Sprite.h"

Summer2021Rinpoko::Summer2021Rinpoko() {
    _itemType = 303;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_i_catching.png"));
}

Summer2021Rinpoko::~Summer2021Rinpoko() {
    setSprite(nullptr);
}

void Summer2021Rinpoko::startItemAnimation() {}
