#include "model/DropItemHolder.h"

void DropItemHolder::generateExp(int n) {
    _exp = n > 0 ? n : 0;
    _diamond = 0;
}

void DropItemHolder::generateDiamond(int n) {
    if (n > _diamond) _diamond = n;
}

void DropItemHolder::memory() {
    _memoryExp = _exp;
    _memoryDiamond = _diamond;
}

int DropItemHolder::diffCount(DropItems kind) const {
    int picked = 0;
    if (kind == DROP_ITEMS_EXP) picked = _memoryExp - _exp;
    if (kind == DROP_ITEMS_DIAMOND) picked = _memoryDiamond - _diamond;
    return picked > 0 ? picked : 0;
}
