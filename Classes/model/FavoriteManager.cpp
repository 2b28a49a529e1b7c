#include "model/FavoriteManager.h"

#include "Util/PNRecordIO.h"
#include "engine/String.h"

int FavoriteManager::getHistoryLatestIdPlist() {
    return PNRecordIO::maxRecord(engine::String::create("history_latest_id"));
}

void FavoriteManager::initFavoriteTodayCount(JsonMap response) {
    int count = 0;
    int maxCount = 0;
    if (!readJsonInt(response, "favo_t_count", count) || !readJsonInt(response, "favo_tm_count", maxCount)) {
        return;
    }
    _favoriteTodayCount = count;
    _favoriteTodayMaxCount = maxCount;
}
