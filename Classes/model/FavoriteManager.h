#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class LabelAtlas;
class Scale9Sprite;
}

// The like data of the game core: today's like quota while visiting, the rows
// of this month's like ranking and of last month's result as the like screen
// last received them, and the like-history badge, a count of unseen history
// entries that the device keeps and two badges draw (status bar, like screen).
class FavoriteManager : public engine::Ref {
public:
    FavoriteManager();
    ~FavoriteManager() override;

    // Likes given today, and likes allowed per day; both 0 when made.
    virtual int getFavoriteTodayCount() const { return _favoriteTodayCount; }
    virtual int getFavoriteTodayMaxCount() const { return _favoriteTodayMaxCount; }
    // Year and month (1 to 12) of the current ranking; 0 until known.
    virtual int getRankingYear() const { return _rankingYear; }
    virtual int getRankingMonth() const { return _rankingMonth; }

    // The badges and their numbers, registered by the status bar and the like
    // screen when they are built; retained.
    virtual engine::Scale9Sprite* getStatusLayerFavoHistoryBadge() const { return _statusLayerFavoHistoryBadge; }
    virtual void setStatusLayerFavoHistoryBadge(engine::Scale9Sprite* badge);
    virtual engine::LabelAtlas* getStatusLayerFavoHistoryAtlas() const { return _statusLayerFavoHistoryAtlas; }
    virtual void setStatusLayerFavoHistoryAtlas(engine::LabelAtlas* atlas);
    virtual engine::Scale9Sprite* getFavoriteLayerFavoHistoryBadge() const { return _favoriteLayerFavoHistoryBadge; }
    virtual void setFavoriteLayerFavoHistoryBadge(engine::Scale9Sprite* badge);
    virtual engine::LabelAtlas* getFavoriteLayerFavoHistoryAtlas() const { return _favoriteLayerFavoHistoryAtlas; }
    virtual void setFavoriteLayerFavoHistoryAtlas(engine::LabelAtlas* atlas);

    // The server's generation times of the held rows, sent back by the like
    // page request so that the server knows which rows the client holds.
    virtual int64_t getRankingGenerateTimestamp() const { return _rankingGenerateTimestamp; }
    virtual void setRankingGenerateTimestamp(int64_t timestamp) { _rankingGenerateTimestamp = timestamp; }
    virtual int64_t getRankingResultGenerateTimestamp() const { return _rankingResultGenerateTimestamp; }
    virtual void setRankingResultGenerateTimestamp(int64_t timestamp) { _rankingResultGenerateTimestamp = timestamp; }

    // Rows of Ranking in the order received.
    virtual engine::Array* getRankingRowset() const { return _rankingRowset; }
    virtual engine::Array* getRankingResultRowset() const { return _rankingResultRowset; }

    // The server is still computing the ranking, or last month's result.
    virtual bool getRankingCalculating() const { return _rankingCalculating; }
    virtual void setRankingCalculating(bool calculating) { _rankingCalculating = calculating; }
    virtual bool getRankingResultCalculating() const { return _rankingResultCalculating; }
    virtual void setRankingResultCalculating(bool calculating) { _rankingResultCalculating = calculating; }

    // Takes "favo_t_count" and "favo_tm_count" of a visit answer; with either
    // missing or not a number, neither changes.
    void initFavoriteTodayCount(const JsonMap& response);
    bool canFavoriteToday() const { return _favoriteTodayCount < _favoriteTodayMaxCount; }
    void incrementFavoriteTodayCount();

    // The like page's answer: year and month (both, with a month of 0 to 12),
    // then this month's rows and last month's result. A calculating marker
    // empties its rows; without it and without a generation time the held
    // rows stay.
    void initRanking(const JsonMap& response);
    // Last month: December of the year before in January; 0 while unknown.
    int getRankingResultYear() const;
    int getRankingResultMonth() const;

    // Learns new like-history entries from an answer: when its
    // "favo_latest_id" is newer than the stored one, "favo_cup" more entries
    // are unseen.
    void initHistory(const JsonMap& response, bool statusLayerOnly);
    // Stores the newest id and the unseen count (kept within 0 to 50) and
    // redraws the badges: only the status bar's when statusLayerOnly.
    void writeHistoryPlist(int latestId, int badgeCount, bool statusLayerOnly);
    // The newest like-history id already seen, kept on the device under
    // "history_latest_id"; 0 before any.
    int getHistoryLatestIdPlist();
    // Unseen entries on the device, 0 to 50.
    int getHistoryBadgeCountPlist();
    // Redraws both badges from the stored count.
    void reloadHistoryBadges();
    // Shows n on the badges (hides them for 0); a badge or number that is not
    // registered is skipped.
    void _reloadHistoryBadges(int n, bool statusLayerOnly);

private:
    int _favoriteTodayCount = 0;
    int _favoriteTodayMaxCount = 0;
    int _rankingYear = 0;
    int _rankingMonth = 0;
    engine::Scale9Sprite* _statusLayerFavoHistoryBadge = nullptr;
    engine::LabelAtlas* _statusLayerFavoHistoryAtlas = nullptr;
    engine::Scale9Sprite* _favoriteLayerFavoHistoryBadge = nullptr;
    engine::LabelAtlas* _favoriteLayerFavoHistoryAtlas = nullptr;
    int64_t _rankingGenerateTimestamp = 0;
    int64_t _rankingResultGenerateTimestamp = 0;
    engine::Array* _rankingRowset = nullptr;
    engine::Array* _rankingResultRowset = nullptr;
    bool _rankingCalculating = false;
    bool _rankingResultCalculating = false;
};
