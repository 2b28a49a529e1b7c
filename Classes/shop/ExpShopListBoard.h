#pragma once

#include <string>

#include "shop/ShopListBoard.h"

// A row of the shop's experience list: one of the seven fixed experience
// packs. The pack table is also read by the purchase confirmation.
class ExpShopListBoard : public ShopListBoard {
public:
    static constexpr int kPacks = 7;

    // A new autoreleased row of pack 1; null when the frame is missing.
    static ExpShopListBoard* createWithSpriteFrameName(const std::string& frameName) {
        return createRow<ExpShopListBoard>(frameName);
    }

    // The experience pack 1 to 7 gives; 0 for any other number.
    static int expValue(int no);
    // The pack's price in diamonds; 9999 for any other number.
    static int expPrice(int no);

    virtual int getNo() { return _no; }
    virtual void setNo(int no) { _no = no; }
    int goodType() override { return _no; }

private:
    friend class ShopListBoard;
    ExpShopListBoard() = default;

    int _no = 1;
};
