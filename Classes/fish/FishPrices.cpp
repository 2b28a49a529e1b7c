/*
 * Answers questions about a species' prices, required level and growth minutes from a constant
 * table compiled into the program. The named getters each pick one column and go through params,
 * which checks both indexes before it reads. Two compile-time checks keep the row of a species at
 * type - 1, so a lookup needs no search.
 */
#include "fish/Fish.h"

namespace {

constexpr int kSpeciesCount = 224;
constexpr int kColumns = 7;

// The enumerators index PriceRow::values, so their order must follow the order of the figures in
// the table rows.
enum Column { BUY_PRICE, BUY_DIAMOND, BUY_GOLD_TICKET, SELL_PRICE, SELL_GOLD_TICKET, BUY_POSSIBLE_LEVEL, GROW_MINUTES };

struct PriceRow {
    int species;
    int values[kColumns];
};

constexpr PriceRow kRows[] = {
#define FISH_PRICE_ROW(species, ...) {species, {__VA_ARGS__}},
#include "fish/FishPriceTable.inc"
#undef FISH_PRICE_ROW
};

constexpr bool rowsAreInSpeciesOrder() {
    for (int index = 0; index < kSpeciesCount; ++index) {
        if (kRows[index].species != index + 1) return false;
    }
    return true;
}
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kSpeciesCount, "one price row per species");
static_assert(rowsAreInSpeciesOrder(), "price rows in species order");

}  // namespace

// Type 1 reads row 0 and type 224 reads row 223; type 0, type 225 or column 7 gives 0, which looks
// the same as a stored 0.
int Fish::params(FISH_TYPE type, PARAMS_TYPE column) {
    if (type < 1 || type > kSpeciesCount) return 0;
    if (column < 0 || column >= kColumns) return 0;
    return kRows[type - 1].values[column];
}

int Fish::buyPrice(FISH_TYPE type) { return params(type, BUY_PRICE); }
int Fish::buyDiamond(FISH_TYPE type) { return params(type, BUY_DIAMOND); }
int Fish::buyGoldTicket(FISH_TYPE type) { return params(type, BUY_GOLD_TICKET); }
int Fish::sellPrice(FISH_TYPE type) { return params(type, SELL_PRICE); }
int Fish::sellGoldTicket(FISH_TYPE type) { return params(type, SELL_GOLD_TICKET); }
int Fish::buyPossibleLevel(FISH_TYPE type) { return params(type, BUY_POSSIBLE_LEVEL); }
int Fish::growTimeMinute(FISH_TYPE type) { return params(type, GROW_MINUTES); }
