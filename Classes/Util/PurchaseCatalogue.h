#pragma once

#include <string>

// What the dialog's purchase confirmations read of the fish and item
// catalogues: each good's shop icon (a sprite-sheet frame name) and the price
// of one piece. The catalogues live with the fish and item families, which
// install one provider at launch; until one is installed the confirmations
// show neither picture nor price.
class PurchaseCatalogue {
public:
    virtual ~PurchaseCatalogue() = default;

    // Fish::shopThumbnailFile, Fish::shopThumbnailFileG, Fish::buyDiamond, Fish::buyGoldTicket.
    virtual std::string fishShopThumbnailFile(int fishType) const = 0;
    virtual std::string fishShopThumbnailFileG(int fishType) const = 0;
    virtual int fishBuyDiamond(int fishType) const = 0;
    virtual int fishBuyGoldTicket(int fishType) const = 0;
    // Item::shopThumbnailFile, Item::buyDiamond, Item::buyGoldTicket.
    virtual std::string itemShopThumbnailFile(int itemType) const = 0;
    virtual int itemBuyDiamond(int itemType) const = 0;
    virtual int itemBuyGoldTicket(int itemType) const = 0;

    // Not owned; it must outlive its use. Null removes it.
    static void install(const PurchaseCatalogue* catalogue);
    static const PurchaseCatalogue* installed();
};
