/*
 * Resets the flag and the stamp together, so the row can be stamped again.
 */
#include "side/DailyBoard.h"

#include <new>

DailyBoard* DailyBoard::createWithSpriteFrameName(const std::string& frameName, int id) {
    return createBoard<DailyBoard>(frameName, id);
}

void DailyBoard::unCheck() {
    _check = false;
    removeChildByTag(kStampTag, true);
}
