#include "side/FriendCloud.h"

#include <string>

#include "Util/Language.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "model/FavoriteRow.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/GameCore.h"
#include "model/InfoRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/SearchRow.h"
#include "network/Server.h"

namespace {

constexpr int kMessageFriendLimit = 5;
constexpr int kMessageRequestLimit = 6;
constexpr int kMessageRequestCancelled = 9;
constexpr int kMessageFriendDeleted = 10;
constexpr int kMessageRequestDenied = 12;
constexpr int kMessageDeleteQuestion = 42;
constexpr int kMessageDeletionsPerDay = 106;

// Each command changes one relation, so only the first entry of an answer's list is read.
constexpr const char* kFriendKey = "friend_0";
constexpr const char* kDeletedIdKey = "delete_friend_ids_0";
constexpr const char* kReadNoticeKey = "read_info_ids_0";

Player* currentPlayer() {
    return GameCore::sharedGameCore()->getPlayer();
}

void showMessage(int messageId) {
    GameCore::sharedGameCore()->showMessage(Language::lan(messageId), 0);
}

int friendCount(Player* player) {
    return static_cast<int>(player->getFriends(OtherPlayerInfo::STATUS_FRIEND)->count());
}

// The friend-row id a withdrawal or deletion names: a friend row's own id,
// else the id of the player's row of that member in `status`; 0 for none.
int friendRowIdOf(VisitRow* row, int status) {
    if (!row) return 0;
    if (dynamic_cast<FriendRow*>(row)) return row->getId();
    if (!dynamic_cast<InfoRow*>(row) && !dynamic_cast<SearchRow*>(row) && !dynamic_cast<FavoriteRow*>(row)) {
        return 0;
    }
    const int memberId = row->getMemberId();
    if (memberId == 0) return 0;
    return currentPlayer()->convertFriendId(memberId, status);
}

// The mailbox notice the answer names is read now, when the player holds it.
void markNoticeRead(const JsonMap& response) {
    int noticeId = 0;
    if (!readJsonInt(response, kReadNoticeKey, noticeId)) return;
    if (InfoRow* notice = currentPlayer()->searchInfo(noticeId)) {
        notice->setStatus(InfoRow::INFO_TABLE_STATUS_READ);
    }
}

FriendRow* answeredRow(const JsonMap& response) {
    return FriendHolder::createRow(engine::String::create(kFriendKey), response);
}

}  // namespace

FriendCloud* FriendCloud::sharedFriendCloud() {
    static FriendCloud* shared = new FriendCloud();
    return shared;
}

void FriendCloud::clearDelegate(FriendCloudDelegate* delegate) {
    if (_delegate == delegate) _delegate = nullptr;
}

bool FriendCloud::visit(VisitRow* row) {
    if (!row) return true;
    Player* player = currentPlayer();
    const int memberId = row->getMemberId();
    for (int status : {OtherPlayerInfo::STATUS_FRIEND, OtherPlayerInfo::STATUS_REQUEST_SENT,
                       OtherPlayerInfo::STATUS_REQUEST_RECEIVED}) {
        if (!player->checkExistMemberInFriend(memberId, status)) continue;
        if (OtherPlayerInfo* info = row->getOtherPlayerInfo()) info->setStatus(status);
        break;
    }
    if (_delegate) _delegate->delegate_visit(row);
    return true;
}

bool FriendCloud::friendRequest(VisitRow* row) {
    if (!row) return false;
    Player* player = currentPlayer();
    const int capacity = player->friendHolderCount();
    if (friendCount(player) >= capacity) {
        showMessage(kMessageFriendLimit);
        return false;
    }
    // Sent requests share the friends' capacity.
    if (static_cast<int>(player->getFriends(OtherPlayerInfo::STATUS_REQUEST_SENT)->count()) >= capacity) {
        showMessage(kMessageRequestLimit);
        return false;
    }
    Server::sharedServer()->friendRequest(row->getMemberId(), this,
                                          jsonhandler_sel(FriendCloud::responsedFriendRequest));
    return true;
}

void FriendCloud::responsedFriendRequest(JsonMap response) {
    FriendRow* row = answeredRow(response);
    if (!row) return;
    currentPlayer()->reloadFriend(row);
    if (_delegate) _delegate->delegate_finishedFriendRequest(row);
}

bool FriendCloud::friendRequestDelete(VisitRow* row) {
    const int friendId = friendRowIdOf(row, OtherPlayerInfo::STATUS_REQUEST_SENT);
    if (friendId == 0) return false;
    Server::sharedServer()->friendRequestDelete(friendId, this,
                                                jsonhandler_sel(FriendCloud::responsedFriendRequestDelete));
    return true;
}

void FriendCloud::responsedFriendRequestDelete(JsonMap response) {
    int friendId = 0;
    if (!readJsonInt(response, kDeletedIdKey, friendId)) return;
    currentPlayer()->removeFriend(friendId);
    if (_delegate) _delegate->delegate_finishedFriendRequestDelete();
    showMessage(kMessageRequestCancelled);
}

bool FriendCloud::friendDelete(VisitRow* row) {
    Player* player = currentPlayer();
    if (player->getFriendDeleteTodayCount() >= player->getFriendDeleteTodayMaxCount()) {
        showMessage(kMessageDeletionsPerDay);
        return false;
    }
    GameCore::sharedGameCore()->showConfirmMessage(Language::lan(kMessageDeleteQuestion), this,
                                                   callfuncO_sel(FriendCloud::selector_executeFriendDelete),
                                                   callfuncO_sel(FriendCloud::selector_cancelFriendDelete), row);
    return true;
}

void FriendCloud::selector_executeFriendDelete(engine::Ref* row) {
    const int friendId = friendRowIdOf(dynamic_cast<VisitRow*>(row), OtherPlayerInfo::STATUS_FRIEND);
    if (friendId == 0) return;
    Server::sharedServer()->friendDelete(friendId, this, jsonhandler_sel(FriendCloud::responsedFriendDelete));
}

void FriendCloud::selector_cancelFriendDelete(engine::Ref* /*row*/) {}

void FriendCloud::responsedFriendDelete(JsonMap response) {
    int friendId = 0;
    if (!readJsonInt(response, kDeletedIdKey, friendId)) return;
    Player* player = currentPlayer();
    player->removeFriend(friendId);
    player->incrementFriendDeleteTodayCount();
    if (_delegate) _delegate->delegate_finishedFriendDelete();
    showMessage(kMessageFriendDeleted);
}

bool FriendCloud::friendApprovalOk(VisitRow* row) {
    if (!row) return false;
    Player* player = currentPlayer();
    if (friendCount(player) >= player->friendHolderCount()) {
        showMessage(kMessageFriendLimit);
        return false;
    }
    Server::sharedServer()->friendApprovalOk(row, this, jsonhandler_sel(FriendCloud::responsedFriendApprovalOk));
    return true;
}

void FriendCloud::responsedFriendApprovalOk(JsonMap response) {
    FriendRow* row = answeredRow(response);
    if (!row) return;
    currentPlayer()->reloadFriend(row);
    markNoticeRead(response);
    GameCore::sharedGameCore()->refreshIconBadgeNumber();
    if (_delegate) _delegate->delegate_finishedFriendApprovalOk(row);
}

bool FriendCloud::friendApprovalNg(VisitRow* row) {
    if (!row) return false;
    Server::sharedServer()->friendApprovalNg(row, this, jsonhandler_sel(FriendCloud::responsedFriendApprovalNg));
    return true;
}

void FriendCloud::responsedFriendApprovalNg(JsonMap response) {
    int friendId = 0;
    if (!readJsonInt(response, kDeletedIdKey, friendId)) return;
    Player* player = currentPlayer();
    int memberId = 0;
    for (engine::Ref* object : *player->getAllFriends()) {
        auto* held = static_cast<FriendRow*>(object);
        if (held->getId() == friendId) {
            memberId = held->getMemberId();
            break;
        }
    }
    player->removeFriend(friendId);
    markNoticeRead(response);
    GameCore::sharedGameCore()->refreshIconBadgeNumber();
    if (_delegate) _delegate->delegate_finishedFriendApprovalNg(memberId);
    showMessage(kMessageRequestDenied);
}
