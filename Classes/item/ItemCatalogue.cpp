/*
 * Answers price and picture-name questions about an item type from two constant tables that the
 * compiler fills from shared .inc lists. Static checks prove that the row at index n holds type n
 * + 1, so a lookup is a range check and one array index. The price getters all go through params
 * and the two file-name getters through thumbnailFile; out of range these give 0 and an empty
 * text.
 */
#include "item/Item.h"

namespace {

constexpr int kItemTypeCount = 316;

// The values index PriceRow::values, so their order must match the order in which the row macros
// fill it. COLUMNS stays last because it serves as the count.
enum Column { BUY_PRICE, BUY_DIAMOND, SELL_PRICE, BUY_POSSIBLE_LEVEL, BUY_GOLD_TICKET, COLUMNS };
enum Thumbnail { SHOP_ICON, SHOP_NAME };

// Each type reads as five columns; a row of one shape leaves the columns of
// the other at 0 (the gold-ticket figures have neither coin nor diamond
// price, the others no ticket price).
struct PriceRow {
    int type;
    int values[COLUMNS];
};

constexpr PriceRow kPrices[] = {
#define ITEM_PRICE_ROW(type, coins, diamonds, sell, level) {type, {coins, diamonds, sell, level, 0}},
#define ITEM_TICKET_ROW(type, sell, level, tickets) {type, {0, 0, sell, level, tickets}},
#include "item/ItemPriceTable.inc"
#undef ITEM_TICKET_ROW
#undef ITEM_PRICE_ROW
};

struct PictureNames {
    int type;
    const char* icon;
    const char* name;
};

// Whole texts, put together by the compiler.
constexpr PictureNames kPictures[] = {
#define ITEM_KEY(type, key) {type, "shop_icon_" key ".png", "shop_" key ".png"},
#define ITEM_KEY_SHEET(type, key, sheetKey) ITEM_KEY(type, key)
#include "item/ItemKeyList.inc"
#undef ITEM_KEY_SHEET
#undef ITEM_KEY
};

// Evaluated at compile time, so a missing, doubled or misplaced row stops the build instead of
// shifting every later lookup: the row at index 4 must carry type 5.
template <typename Row, int Count>
constexpr bool inTypeOrder(const Row (&rows)[Count]) {
    for (int index = 0; index < Count; ++index) {
        if (rows[index].type != index + 1) return false;
    }
    return true;
}
static_assert(sizeof(kPrices) / sizeof(kPrices[0]) == kItemTypeCount, "one price row per item type");
static_assert(inTypeOrder(kPrices), "price rows in type order");
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kItemTypeCount, "one key per item type");
static_assert(inTypeOrder(kPictures), "keys in type order");

}  // namespace

// Types start at 1 and rows at 0, so type 316 reads row 315. A 0 can thus mean an unknown type or
// column as well as a price that does not apply.
int Item::params(ITEM_TYPE type, PARAMS_TYPE column) {
    if (type < 1 || type > kItemTypeCount) return 0;
    if (column < 0 || column >= COLUMNS) return 0;
    return kPrices[type - 1].values[column];
}

int Item::buyPrice(ITEM_TYPE type) { return params(type, BUY_PRICE); }
int Item::buyDiamond(ITEM_TYPE type) { return params(type, BUY_DIAMOND); }
int Item::sellPrice(ITEM_TYPE type) { return params(type, SELL_PRICE); }
int Item::buyPossibleLevel(ITEM_TYPE type) { return params(type, BUY_POSSIBLE_LEVEL); }
int Item::buyGoldTicket(ITEM_TYPE type) { return params(type, BUY_GOLD_TICKET); }

// The result points at a string literal, so it stays valid for the whole run and must not be
// freed.
const char* Item::thumbnailFile(ITEM_TYPE type, THUMBNAIL_TYPE thumbnail) {
    if (type < 1 || type > kItemTypeCount) return "";
    if (thumbnail == SHOP_ICON) return kPictures[type - 1].icon;
    if (thumbnail == SHOP_NAME) return kPictures[type - 1].name;
    return "";
}

const char* Item::shopThumbnailFile(ITEM_TYPE type) { return thumbnailFile(type, SHOP_ICON); }
const char* Item::shopNameFile(ITEM_TYPE type) { return thumbnailFile(type, SHOP_NAME); }
