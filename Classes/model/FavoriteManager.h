#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

// The like data of the game core. So far it holds today's like quota only;
// the ranking and the like-history badges join it with the like screens.
class FavoriteManager : public engine::Ref {
public:
    FavoriteManager() = default;

    // Likes given today, and likes allowed per day; both 0 when made.
    virtual int getFavoriteTodayCount() const { return _favoriteTodayCount; }
    virtual int getFavoriteTodayMaxCount() const { return _favoriteTodayMaxCount; }

    // The newest like-history id already seen, kept on the device under
    // "history_latest_id"; 0 before any.
    int getHistoryLatestIdPlist();

    // Takes "favo_t_count" and "favo_tm_count" of a visit answer; with either
    // missing or not a number, neither changes.
    void initFavoriteTodayCount(JsonMap response);

private:
    int _favoriteTodayCount = 0;
    int _favoriteTodayMaxCount = 0;
};
