/*
 * Builds one history row from a brown background and three pictures set at or just above its
 * middle; FavoriteHistoryList fills in the record and adds the texts.
 */
#include "side/FavoriteHistoryBoard.h"

#include <new>

#include "Util/WindowUtility.h"

FavoriteHistoryBoard* FavoriteHistoryBoard::create(int lid) {
    auto* board = new (std::nothrow) FavoriteHistoryBoard(lid);
    if (!board || !board->initBoard()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool FavoriteHistoryBoard::initBoard() {
    // Comes first because it sets the content height used below; without it create returns null.
    if (!initWithSpriteFrameName("bg_rank_brown.png")) return false;
    const float h = getContentSize().height;
    addPicture("i_star_shop.png", WindowUtility::resizeX(40), h / 2);
    addPicture("bg_letter_bar_240.png", WindowUtility::resizeX(148), h / 2 + WindowUtility::resizeY(12));
    addPicture("tank_log.png", WindowUtility::resizeX(430), h / 2);
    return true;
}
