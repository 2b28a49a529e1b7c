#pragma once

#include "engine/Ref.h"

// A diamond purchase waiting between the count board and the player's
// confirmation: the good's type and how many. Made by the shop and handed to
// a list, which then holds the only reference. `Kind` only keeps the fish and
// the item cart apart, as both kinds of type are plain numbers.
template <typename Kind, typename Type = int>
class ShopCart : public engine::Ref {
public:
    static ShopCart* create(Type type, int count) {
        ShopCart* cart = new ShopCart();
        cart->_type = type;
        cart->_count = count;
        cart->autorelease();
        return cart;
    }

    virtual Type getType() { return _type; }
    virtual void setType(Type type) { _type = type; }
    virtual int getCount() { return _count; }
    virtual void setCount(int count) { _count = count; }

private:
    ShopCart() = default;

    Type _type{};
    int _count = 0;
};
