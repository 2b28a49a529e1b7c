/*
 * Keeps the experience and the diamond price of the packs in two parallel arrays, so a pack's
 * entries must stay at the same index.
 */
#include "shop/ExpShopListBoard.h"

namespace {

constexpr int kPacks = ExpShopListBoard::kPacks;
constexpr int kExperience[kPacks] = {200, 650, 1150, 2500, 15000, 80000, 300000};
constexpr int kDiamonds[kPacks] = {1, 3, 5, 10, 50, 200, 500};
constexpr int kPriceOfNoPack = 9999;

bool isPack(int no) { return no >= 1 && no <= kPacks; }

}  // namespace

// Packs count from 1: pack 4 reads index 3, which is 2500 experience.
int ExpShopListBoard::expValue(int no) { return isPack(no) ? kExperience[no - 1] : 0; }

int ExpShopListBoard::expPrice(int no) { return isPack(no) ? kDiamonds[no - 1] : kPriceOfNoPack; }
