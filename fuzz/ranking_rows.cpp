// The like page: this month's ranking rows and last month's result, read
// twice (a page without generation times keeps the held rows), with today's
// like quota and the like history.
#include "FuzzSupport.h"
#include "model/FavoriteManager.h"

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    FavoriteManager* likes = GameCore::sharedGameCore()->getFavoriteManager();
    likes->initRanking(answer);
    likes->initRanking(answer);
    likes->getRankingResultYear();
    likes->getRankingResultMonth();
    likes->initFavoriteTodayCount(answer);
    likes->incrementFavoriteTodayCount();
    likes->initHistory(answer, false);
}
