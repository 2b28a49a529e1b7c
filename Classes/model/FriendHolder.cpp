/*
 * Builds friend rows from the numbered objects of an answer. createRowset() and createRow() both
 * go through createRowOfKey(), which reads the required values first and then fills a row and its
 * player info. Neither adds to the holder's own list; the caller does that with the result.
 */
#include "model/FriendHolder.h"

#include <cstdint>
#include <string>

#include "engine/Array.h"
#include "engine/String.h"
#include "model/FriendRow.h"
#include "model/OtherPlayerInfo.h"

namespace {

FriendRow* createRowOfKey(const std::string& key, const JsonMap& response) {
    const JsonMap* found = findJsonObject(response, key);
    if (!found) return nullptr;
    const JsonMap& object = *found;

    int friendId = 0;
    int memberId = 0;
    int status = 0;
    std::string name;
    int totalExperience = 0;
    int64_t signInTimestamp = 0;
    // Nothing is allocated until all six reads succeed, so this return has nothing to release.
    if (!readJsonInt(object, "friend_id", friendId) || !readJsonInt(object, "friend_member_id", memberId) ||
        !readJsonInt(object, "status", status) || !readJsonString(object, "friend_member_name", name) ||
        !readJsonInt(object, "friend_member_total_experience", totalExperience) ||
        !readJsonInt64(object, "friend_member_sign_in_stamp", signInTimestamp)) {
        return nullptr;
    }

    FriendRow* row = new FriendRow();
    row->setId(friendId);
    row->setMemberId(memberId);

    OtherPlayerInfo* info = new OtherPlayerInfo();
    info->setMemberId(memberId);
    info->setStatus(status);
    info->setName(engine::String::create(name));
    info->setTotalExperience(totalExperience);
    info->setSignInTimestamp(signInTimestamp);
    int value = 0;
    // The optional counts share `value`, which is used only after a successful read; a missing key
    // leaves the info's own default in place.
    if (readJsonInt(object, "friend_moss_count", value)) info->setMossCount(value);
    if (readJsonInt(object, "friend_hungry_per", value)) info->setAvgHungryPercent(value);
    if (readJsonInt(object, "f_m_w_c", value)) info->setWaterBoxCount(value);

    row->setOtherPlayerInfo(info);
    // Drops the reference from new, leaving the info to the row.
    info->release();
    row->autorelease();
    return row;
}

}  // namespace

engine::Array* FriendHolder::createRowset(const JsonMap& response) {
    engine::Array* rows = engine::Array::create();
    for (int index = 0; index < kMaxRowsPerAnswer; ++index) {
        FriendRow* row = createRowOfKey("friend_" + std::to_string(index), response);
        // Rows after a gap are not read: with friend_0, friend_1 and friend_3 present, the result
        // has two rows.
        if (!row) break;
        rows->addObject(row);
    }
    return rows;
}

FriendRow* FriendHolder::createRow(engine::String* key, const JsonMap& response) {
    if (!key) return nullptr;
    return createRowOfKey(key->getString(), response);
}
