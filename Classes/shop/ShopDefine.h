#pragma once

#include <vector>

#include "engine/Ref.h"

// The gold-ticket list's order of goods, top row first. A code is 100000 plus
// a fish type (gold kind) or 500000 plus an item type.
class ShopDefine : public engine::Ref {
public:
    static constexpr int kFishCodeBase = 100000;
    static constexpr int kItemCodeBase = 500000;

    // Made on first use, never freed.
    static ShopDefine* sharedInstance();

    std::vector<int> getGoldItemOrder() const { return _goldItemOrder; }

private:
    ShopDefine();

    std::vector<int> _goldItemOrder;
};
