/*
 * Holds two campaign deadlines from a server answer and compares them with the game clock at each
 * query, so a campaign ends by itself without a new answer.
 */
#include "model/CampaignManager.h"

#include "model/GameCore.h"

namespace {

// A deadline of the answer, or 0 when it switches its campaign off.
int64_t readDeadline(const JsonMap& response, const char* key) {
    int64_t end = 0;
    if (!readJsonInt64(response, key, end) || end <= 0) return 0;
    return end;
}

// The end is exclusive: a deadline of 1000 still runs at 999 but not at 1000.
bool runsUntil(bool on, int64_t end) {
    return on && GameCore::sharedGameCore()->nowTimeStamp() < end;
}

}  // namespace

void CampaignManager::initData(const JsonMap& response) {
    _reset();
    _limitItemsEnd = readDeadline(response, "x_e_t");
    _limitItemsOn = _limitItemsEnd > 0;
    _pickupEnd = readDeadline(response, "pickup1");
    _pickupOn = _pickupEnd > 0;
}

bool CampaignManager::existLimitItemInShop() {
    return runsUntil(_limitItemsOn, _limitItemsEnd);
}

bool CampaignManager::enablePickupEvent1() {
    return runsUntil(_pickupOn, _pickupEnd);
}

void CampaignManager::_reset() {
    _limitItemsOn = false;
    _limitItemsEnd = 0;
    _pickupOn = false;
    _pickupEnd = 0;
}
