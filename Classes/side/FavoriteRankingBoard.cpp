/*
 * Draws the fixed pictures of one ranking row, chosen by the rank given at creation. A later
 * setRank changes the stored number only, not the frame or the medal.
 */
#include "side/FavoriteRankingBoard.h"

#include <new>

#include "Util/WindowUtility.h"

FavoriteRankingBoard* FavoriteRankingBoard::create(int index, int rank) {
    auto* board = new (std::nothrow) FavoriteRankingBoard(index, rank);
    if (!board || !board->initBoard()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool FavoriteRankingBoard::initBoard() {
    const bool podium = _rank >= 1 && _rank <= 3;
    if (!initWithSpriteFrameName(podium ? "bg_rank_yellow.png" : "bg_rank_blue.png")) return false;
    const float h = getContentSize().height;
    static const char* const kMedals[] = {"icon_rank1.png", "icon_rank2.png", "icon_rank3.png"};
    // The podium test also guards the array: ranks 1 to 3 give indexes 0 to 2, while rank 0 or 4
    // gets the blue frame and no medal.
    if (podium) addPicture(kMedals[_rank - 1], WindowUtility::resizeX(34), h / 2);
    addPicture("bg_letter_bar_240.png", WindowUtility::resizeX(182), h / 2 + WindowUtility::resizeY(2));
    addPicture("i_star_shop.png", WindowUtility::resizeX(120), h / 2);
    addPicture("icon_likeit.png", WindowUtility::resizeX(446), h / 2);
    return true;
}
