#pragma once

#include "item/Item.h"

// The base of the sixteen lights: a lamp that stands or hangs anywhere in the
// tank and has no animation. Its beams come with the lights themselves.
class BaseLight : public Item {
public:
    BaseLight() = default;
    ~BaseLight() override = default;

    void startItemAnimation() override {}
};
