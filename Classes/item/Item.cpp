#include "item/Item.h"

#include "engine/draw/Sprite.h"

Item::~Item() {
    engine::releaseAndClear(_sprite);
}

void Item::setSprite(engine::Sprite* sprite) {
    engine::assignRetained(_sprite, sprite);
    if (_sprite) _sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
}
