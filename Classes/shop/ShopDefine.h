#pragma once

#include "engine/Ref.h"

// The gold-ticket list's order of goods. So far only the one shared instance
// the shop makes sure of; the order itself comes with the gold-ticket list.
class ShopDefine : public engine::Ref {
public:
    static ShopDefine* sharedInstance();

private:
    ShopDefine() = default;
};
