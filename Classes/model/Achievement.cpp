/*
 * Keeps two id lists, filled from numbered keys of a server answer and extended one id at a time
 * as the game goes on. Queries scan the lists from the front, and the counts are simply their
 * lengths.
 */
#include "model/Achievement.h"

#include <string>

#include "engine/Array.h"
#include "engine/Values.h"
#include "network/JsonRecords.h"

namespace {

// The cast is unchecked, so the lists may hold nothing but engine::Integer objects.
bool containsId(const engine::Array* ids, int achievementId) {
    for (engine::Ref* object : *ids) {
        if (static_cast<engine::Integer*>(object)->getValue() == achievementId) return true;
    }
    return false;
}

void appendId(engine::Array* ids, int achievementId) {
    ids->addObject(engine::Integer::create(achievementId));
}

void appendNumberedIds(const JsonMap& response, const char* pattern, engine::Array* ids) {
    NumberedJsonKeys keys(pattern);
    for (int i = 0; i < Achievement::kMaxIdsPerAnswer; ++i) {
        const std::string* key = keys.at(i);
        // A missing key ends the list, while a present but unreadable one is skipped: with _0 = 5,
        // _1 unreadable, _2 = 7 and no _3, ids 5 and 7 are added.
        if (!key || !hasJsonKey(response, *key)) return;
        int achievementId = 0;
        if (readJsonInt(response, *key, achievementId)) appendId(ids, achievementId);
    }
}

}  // namespace

Achievement::Achievement()
    : _clearedAchievementIds(new engine::Array()), _receivedAchievementIds(new engine::Array()) {}

Achievement::~Achievement() {
    engine::releaseAndClear(_clearedAchievementIds);
    engine::releaseAndClear(_receivedAchievementIds);
}

// Entries are appended without the duplicate check that clear() and received() make, so an id that
// is already listed is counted again.
void Achievement::setupData(const JsonMap& response) {
    appendNumberedIds(response, "mca_ids_%d", _clearedAchievementIds);
    appendNumberedIds(response, "mra_ids_%d", _receivedAchievementIds);
}

bool Achievement::isClear(int achievementId) const {
    return containsId(_clearedAchievementIds, achievementId);
}

bool Achievement::isReceived(int achievementId) const {
    return containsId(_receivedAchievementIds, achievementId);
}

void Achievement::clear(int achievementId) {
    if (!isClear(achievementId)) appendId(_clearedAchievementIds, achievementId);
}

void Achievement::received(int achievementId) {
    if (!isReceived(achievementId)) appendId(_receivedAchievementIds, achievementId);
}

int Achievement::countClear() const {
    return static_cast<int>(_clearedAchievementIds->count());
}

int Achievement::countReceived() const {
    return static_cast<int>(_receivedAchievementIds->count());
}
