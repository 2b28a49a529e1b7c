#pragma once

#include "engine/draw/Sprite.h"

namespace engine {
class SpriteFrame;
}

// What a dropped sprite is, kept as its node tag.
enum DropItems { DROP_ITEMS_EXP = 0, DROP_ITEMS_DIAMOND = 1 };

// An experience star or a diamond lying in an aquarium, worth `value`.
class DropItemSprite : public engine::Sprite {
public:
    // Worth 0, autoreleased; null for a null frame.
    static DropItemSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    DropItemSprite() = default;

    virtual int getValue() { return _value; }
    virtual void setValue(int value) { _value = value; }

private:
    int _value = 0;
};
