#pragma once

// A row of the shop's experience list. So far only the fixed table of the
// seven experience packs, which the experience list and the purchase
// confirmation both read; the row itself comes with the shop lists.
class ExpShopListBoard {
public:
    // The experience pack 1 to 7 gives; 0 for any other number.
    static int expValue(int no);
    // The pack's price in diamonds; 9999 for any other number.
    static int expPrice(int no);

    ExpShopListBoard() = delete;
};
