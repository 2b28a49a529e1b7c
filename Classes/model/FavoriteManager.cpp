#include "model/FavoriteManager.h"

void FavoriteManager::initFavoriteTodayCount(JsonMap response) {
    int count = 0;
    int maxCount = 0;
    if (!readJsonInt(response, "favo_t_count", count) || !readJsonInt(response, "favo_tm_count", maxCount)) {
        return;
    }
    _favoriteTodayCount = count;
    _favoriteTodayMaxCount = maxCount;
}
