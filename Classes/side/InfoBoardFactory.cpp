/*
 * Chooses the board class for a notice from its type code and, for presents, from the class of its
 * record. factory serves the list of everything, while the other three turn away types that are
 * not theirs with null. InfoLayer leaves those nulls out, so its tabs are the same notices passed
 * through different functions.
 */
#include "side/InfoBoardFactory.h"

#include "model/FavoriteRankingRow.h"
#include "model/InfoLoginBonusRow.h"
#include "model/InfoRow.h"
#include "model/NewsRow.h"
#include "model/PresentRow.h"
#include "side/FriendBoard.h"
#include "side/NewsBoard.h"
#include "side/PresentBoard.h"

namespace {

bool isFriendType(int type) {
    return type == InfoRow::INFO_TABLE_TYPE_FRIEND_REQUEST || type == InfoRow::INFO_TABLE_TYPE_CLEANING;
}

bool isPresentType(int type) {
    switch (type) {
        case InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS:
        case InfoRow::INFO_TABLE_TYPE_SHARE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS_2:
        case InfoRow::INFO_TABLE_TYPE_PRESENT:
        case InfoRow::INFO_TABLE_TYPE_FAVORITE_RANKING:
            return true;
        default:
            return false;
    }
}

// A present board reads the record of its kind; another record is no present.
bool hasPresentRecord(InfoRow* row) {
    switch (row->getType()) {
        case InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS: return dynamic_cast<InfoLoginBonusRow*>(row) != nullptr;
        case InfoRow::INFO_TABLE_TYPE_FAVORITE_RANKING: return dynamic_cast<FavoriteRankingRow*>(row) != nullptr;
        // The four remaining present types share PresentRow.
        default: return dynamic_cast<PresentRow*>(row) != nullptr;
    }
}

}  // namespace

InfoBoard* InfoBoardFactory::factory(MenuButtonDelegate* delegate, InfoRow* row) {
    if (!row) return nullptr;
    if (isFriendType(row->getType())) return factoryFriend(delegate, row);
    // A present with the wrong record ends here with null and does not fall through to a news
    // board.
    if (isPresentType(row->getType())) return factoryPresent(delegate, row);
    // The record is not checked here, unlike in factoryNews, so a news board may hold a row that
    // is not a NewsRow.
    return NewsBoard::create(delegate, row);
}

InfoBoard* InfoBoardFactory::factoryFriend(MenuButtonDelegate* delegate, InfoRow* row) {
    // Checked again because the friend tab calls this directly with notices of other types too.
    if (!row || !isFriendType(row->getType())) return nullptr;
    return FriendBoard::create(delegate, row);
}

InfoBoard* InfoBoardFactory::factoryPresent(MenuButtonDelegate* delegate, InfoRow* row) {
    if (!row || !isPresentType(row->getType()) || !hasPresentRecord(row)) return nullptr;
    return PresentBoard::create(delegate, row);
}

InfoBoard* InfoBoardFactory::factoryNews(MenuButtonDelegate* delegate, InfoRow* row) {
    if (!row || row->getType() != InfoRow::INFO_TABLE_TYPE_NEWS || !dynamic_cast<NewsRow*>(row)) return nullptr;
    return NewsBoard::create(delegate, row);
}
