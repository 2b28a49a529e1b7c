/*
 * Reads like counts, ranking rows and history news out of server answers, and draws the
 * unseen-history count on two badges. One routine parses the ranking rows, run once per key set,
 * into two arrays that live as long as the manager. The history id and count have no fields here:
 * they are read from and written to device records, and each write redraws. Registering a badge
 * draws nothing by itself, so it needs a redraw afterwards.
 */
#include "model/FavoriteManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Util/PNAtlas.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "model/Ranking.h"
#include "network/JsonRecords.h"

namespace {

constexpr int kMaxBadgeCount = 50;
constexpr int kMonthsPerYear = 12;
// Far above any ranking page; the rows of one answer never make more.
constexpr int kMaxRankingRows = 1000;

// One set of answer keys per ranking, so that readRows can serve both the current month and the
// result.
struct RankingKeys {
    const char* calculating;  // present while the server computes the rows
    const char* generated;    // the rows' generation time
    const char* rowFormat;    // "…_%d", from 0 until the first missing index
};
constexpr RankingKeys kCurrentKeys = {"favo_rc", "favo_gt", "favo_r_%d"};
constexpr RankingKeys kResultKeys = {"favo_rrc", "favo_rgt", "favo_rr_%d"};

// A row object with all six keys of their types; null otherwise.
Ranking* makeRanking(const JsonMap& row) {
    int index = 0, rank = 0, memberId = 0, point = 0, exp = 0;
    std::string name;
    if (!readJsonInt(row, "favo_r_id", index) || !readJsonInt(row, "favo_r_rank", rank) ||
        !readJsonInt(row, "favo_r_mid", memberId) || !readJsonInt(row, "favo_r_point", point) ||
        !readJsonString(row, "favo_r_name", name) || !readJsonInt(row, "favo_r_exp", exp)) {
        return nullptr;
    }
    // Made only after all six reads succeeded, so a half-filled row never exists. The caller owns
    // the new reference and must release it.
    auto* ranking = new Ranking();
    ranking->setIndex(index);
    ranking->setRank(rank);
    ranking->setMemberId(memberId);
    ranking->setPoint(point);
    ranking->setName(engine::String::create(name));
    ranking->setExp(exp);
    return ranking;
}

void readRows(const JsonMap& response, const RankingKeys& keys, bool& calculating, int64_t& generated,
              engine::Array* rows) {
    // The key's presence is enough, whatever its value; rows in the same answer are then ignored.
    if (hasJsonKey(response, keys.calculating)) {
        calculating = true;
        rows->removeAllObjects();
        return;
    }
    calculating = false;
    int64_t timestamp = 0;
    if (!readJsonInt64(response, keys.generated, timestamp)) return;  // the held rows are still current
    generated = timestamp;
    rows->removeAllObjects();
    NumberedJsonKeys rowKeys(keys.rowFormat);
    for (int i = 0; i < kMaxRankingRows; ++i) {
        const std::string* key = rowKeys.at(i);
        // The first missing index ends the list: with keys 0, 1 and 3 present, 3 is never reached.
        // A key that is there but holds no object, or an incomplete one, is skipped and reading
        // goes on.
        if (!key || !hasJsonKey(response, *key)) break;
        const JsonMap* row = findJsonObject(response, *key);
        if (!row) continue;
        if (Ranking* ranking = makeRanking(*row)) {
            rows->addObject(ranking);
            ranking->release();
        }
    }
}

// Takes 64 bits so that a sum of two ints can be clamped before it is narrowed: 53 becomes 50, -3
// becomes 0.
int clampBadgeCount(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, 0, kMaxBadgeCount));
}

void drawBadge(engine::Scale9Sprite* badge, engine::LabelAtlas* number, int n) {
    if (!badge || !number) return;
    if (n == 0) {
        badge->setVisible(false);
        number->setVisible(false);
        return;
    }
    badge->setVisible(true);
    number->setVisible(true);
    // One digit fits the square badge, 10 to 50 need the wide one. The size is set before it is
    // read below, or the number would be centred on the old width.
    badge->setContentSize(n <= 9 ? WindowUtility::resize(34.f, 34.f) : WindowUtility::resize(54.f, 34.f));
    number->setString(PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_BADGE, n));
    const engine::Size& size = badge->getContentSize();
    number->setPosition(size.width / 2.f, size.height / 2.f);
}

}  // namespace

// The retain on each array is what the destructor gives back.
FavoriteManager::FavoriteManager() {
    _rankingRowset = engine::Array::create();
    _rankingRowset->retain();
    _rankingResultRowset = engine::Array::create();
    _rankingResultRowset->retain();
}

FavoriteManager::~FavoriteManager() {
    engine::releaseAndClear(_statusLayerFavoHistoryBadge);
    engine::releaseAndClear(_statusLayerFavoHistoryAtlas);
    engine::releaseAndClear(_favoriteLayerFavoHistoryBadge);
    engine::releaseAndClear(_favoriteLayerFavoHistoryAtlas);
    engine::releaseAndClear(_rankingRowset);
    engine::releaseAndClear(_rankingResultRowset);
}

void FavoriteManager::setStatusLayerFavoHistoryBadge(engine::Scale9Sprite* badge) {
    engine::assignRetained(_statusLayerFavoHistoryBadge, badge);
}

void FavoriteManager::setStatusLayerFavoHistoryAtlas(engine::LabelAtlas* atlas) {
    engine::assignRetained(_statusLayerFavoHistoryAtlas, atlas);
}

void FavoriteManager::setFavoriteLayerFavoHistoryBadge(engine::Scale9Sprite* badge) {
    engine::assignRetained(_favoriteLayerFavoHistoryBadge, badge);
}

void FavoriteManager::setFavoriteLayerFavoHistoryAtlas(engine::LabelAtlas* atlas) {
    engine::assignRetained(_favoriteLayerFavoHistoryAtlas, atlas);
}

void FavoriteManager::initFavoriteTodayCount(const JsonMap& response) {
    int count = 0;
    int maxCount = 0;
    if (!readJsonInt(response, "favo_t_count", count) || !readJsonInt(response, "favo_tm_count", maxCount)) {
        return;
    }
    _favoriteTodayCount = count;
    _favoriteTodayMaxCount = maxCount;
}

// Does not look at the daily maximum; callers ask canFavoriteToday for that. Stops at INT_MAX
// because signed overflow is undefined.
void FavoriteManager::incrementFavoriteTodayCount() {
    if (_favoriteTodayCount < INT_MAX) ++_favoriteTodayCount;
}

void FavoriteManager::initRanking(const JsonMap& response) {
    int year = 0;
    int month = 0;
    // 0 is an unknown month; anything past 0 to 12 is no month at all.
    if (readJsonInt(response, "favo_y", year) && readJsonInt(response, "favo_m", month) && month >= 0 &&
        month <= kMonthsPerYear) {
        _rankingYear = year;
        _rankingMonth = month;
    }
    // Runs even when the date was rejected. The two row sets are independent: one may be emptied
    // as calculating while the other is refilled.
    readRows(response, kCurrentKeys, _rankingCalculating, _rankingGenerateTimestamp, _rankingRowset);
    readRows(response, kResultKeys, _rankingResultCalculating, _rankingResultGenerateTimestamp,
             _rankingResultRowset);
}

// Only January steps back a year: month 1 of year 2000 gives 1999, month 5 gives 2000. INT_MIN is
// returned as it is, since subtracting 1 would overflow.
int FavoriteManager::getRankingResultYear() const {
    if (_rankingYear == 0) return 0;
    return _rankingMonth == 1 && _rankingYear > INT_MIN ? _rankingYear - 1 : _rankingYear;
}

// Month 1 wraps to 12; month 5 gives 4.
int FavoriteManager::getRankingResultMonth() const {
    if (_rankingMonth == 0) return 0;
    return _rankingMonth == 1 ? kMonthsPerYear : _rankingMonth - 1;
}

void FavoriteManager::initHistory(const JsonMap& response, bool statusLayerOnly) {
    int latestId = 0;
    if (!readJsonInt(response, "favo_latest_id", latestId)) return;
    // An id not above the stored one was already counted; going on would add the same entries
    // again.
    if (getHistoryLatestIdPlist() >= latestId) return;
    // Summed in 64 bits so that a huge answer cannot overflow: 48 stored and 5 new make 53, which
    // is kept as 50. Without "favo_cup" the id still advances and the count stays.
    int64_t count = getHistoryBadgeCountPlist();
    int newEntries = 0;
    if (readJsonInt(response, "favo_cup", newEntries)) count += newEntries;
    writeHistoryPlist(latestId, clampBadgeCount(count), statusLayerOnly);
}

// Clamps once more because other callers may pass any count; the record and the badges then get
// the same number.
void FavoriteManager::writeHistoryPlist(int latestId, int badgeCount, bool statusLayerOnly) {
    PNRecordIO::write(PNRecordKeys::kHistoryLatestId, latestId);
    const int count = clampBadgeCount(badgeCount);
    PNRecordIO::write(PNRecordKeys::kHistoryBadgeCount, count);
    _reloadHistoryBadges(count, statusLayerOnly);
}

int FavoriteManager::getHistoryLatestIdPlist() {
    return PNRecordIO::maxRecord(PNRecordKeys::kHistoryLatestId);
}

// Clamped on reading too, so a stored value out of range does not reach the badges.
int FavoriteManager::getHistoryBadgeCountPlist() {
    return clampBadgeCount(PNRecordIO::maxRecord(PNRecordKeys::kHistoryBadgeCount));
}

void FavoriteManager::reloadHistoryBadges() {
    _reloadHistoryBadges(getHistoryBadgeCountPlist(), false);
}

// With statusLayerOnly the like screen's badge keeps what it showed last.
void FavoriteManager::_reloadHistoryBadges(int n, bool statusLayerOnly) {
    drawBadge(_statusLayerFavoHistoryBadge, _statusLayerFavoHistoryAtlas, n);
    if (!statusLayerOnly) drawBadge(_favoriteLayerFavoHistoryBadge, _favoriteLayerFavoHistoryAtlas, n);
}
