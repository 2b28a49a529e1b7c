/*
 * Searches and edits the rows in the player's friend holder. Lookups walk the holder's array and
 * hand out the held rows themselves, not copies. The two edits, removeFriend and reloadFriend,
 * find their row by row id, change the holder and then refresh the friend labels.
 */
#include <limits>

#include "Util/Language.h"
#include "engine/Array.h"
#include "model/AtlasManager.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"

// The friend rows of the player: searches by row id, member id and relation
// state, each taking the first match in holder order.

namespace {

constexpr int kStatusFriend = 3;
constexpr int kMessageFriendRegistered = 7;
constexpr int kMessageFriendRequestSent = 8;

// A row without a profile counts as state 0, which is none of the three relation states, so a
// search for 1, 2 or 3 passes over it.
int statusOf(const FriendRow* row) {
    const OtherPlayerInfo* info = row->getOtherPlayerInfo();
    return info ? info->getStatus() : 0;
}

FriendRow* firstRow(engine::Array* rows, int memberId, int status) {
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<FriendRow*>(object);
        // Both must match: a row of the right member in another state is skipped and the search
        // goes on.
        if (row->getMemberId() == memberId && statusOf(row) == status) return row;
    }
    return nullptr;
}

FriendRow* rowWithId(engine::Array* rows, int rowId) {
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<FriendRow*>(object);
        if (row->getId() == rowId) return row;
    }
    return nullptr;
}

// The relation state and profile of a newer record; the member id stays.
void copyProfile(OtherPlayerInfo* held, const OtherPlayerInfo* newer) {
    // Written into the held object rather than replacing it, so pointers to that profile stay good
    // and see the new values.
    held->setStatus(newer->getStatus());
    held->setName(newer->getName());
    held->setTotalExperience(newer->getTotalExperience());
    held->setSignInTimestamp(newer->getSignInTimestamp());
    held->setMossCount(newer->getMossCount());
    held->setAvgHungryPercent(newer->getAvgHungryPercent());
    held->setWaterBoxCount(newer->getWaterBoxCount());
}

}  // namespace

engine::Array* Player::getAllFriends() {
    return _friendHolder->getRowset();
}

engine::Array* Player::getFriends(int status) {
    engine::Array* rows = engine::Array::create();
    for (engine::Ref* object : *_friendHolder->getRowset()) {
        // The new array shares its rows with the holder, so a change to a row shows in both, while
        // adding or removing entries here leaves the holder alone.
        if (statusOf(static_cast<FriendRow*>(object)) == status) rows->addObject(object);
    }
    return rows;
}

int Player::convertFriendId(int memberId, int status) {
    const FriendRow* row = firstRow(_friendHolder->getRowset(), memberId, status);
    return row ? row->getId() : 0;
}

bool Player::checkExistMemberInFriend(int memberId) {
    for (engine::Ref* object : *_friendHolder->getRowset()) {
        // Any state counts, so a member with a mere request pending is found too.
        if (static_cast<FriendRow*>(object)->getMemberId() == memberId) return true;
    }
    return false;
}

bool Player::checkExistMemberInFriend(int memberId, int status) {
    return firstRow(_friendHolder->getRowset(), memberId, status) != nullptr;
}

void Player::removeFriend(int rowId) {
    if (FriendRow* row = rowWithId(_friendHolder->getRowset(), rowId)) _friendHolder->removeRow(row);
    // Runs even when no row had that id.
    GameCore::sharedGameCore()->getAtlasManager()->refreshFriendHolderAtlases();
}

void Player::reloadFriend(FriendRow* row) {
    if (!row) return;
    FriendRow* held = rowWithId(_friendHolder->getRowset(), row->getId());
    OtherPlayerInfo* newer = row->getOtherPlayerInfo();
    if (!held) {
        // The row passed in is itself inserted, not a copy.
        _friendHolder->insertRow(0, row);
    } else if (newer && held->getOtherPlayerInfo()) {
        // When both sides have a profile, the values are copied over. A held row without one takes
        // the newer object itself below, and an answer without a profile changes nothing in the
        // held row.
        copyProfile(held->getOtherPlayerInfo(), newer);
    } else if (newer) {
        held->setOtherPlayerInfo(newer);
    }
    GameCore* core = GameCore::sharedGameCore();
    // Chosen by the state in the answer's row, not the held one. Only state 3 gives the registered
    // message; any other, including a row without a profile, gives the request message.
    core->showMessage(Language::lan(statusOf(row) == kStatusFriend ? kMessageFriendRegistered
                                                                   : kMessageFriendRequestSent),
                      0);
    core->getAtlasManager()->refreshFriendHolderAtlases();
}

void Player::incrementFriendDeleteTodayCount() {
    // Stops at the largest int, as a signed overflow would be undefined. The next answer with
    // "fdtc" overwrites this local count.
    if (_friendDeleteTodayCount < std::numeric_limits<int>::max()) ++_friendDeleteTodayCount;
}
