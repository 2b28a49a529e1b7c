// Friend rows: the "friend_%d" list of an answer, and one row of a request or
// approval answer merged into a held list.
#include "FuzzSupport.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/Player.h"

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->reloadData(answer);
    FriendRow* row = FriendHolder::createRow(engine::String::create("friend_0"), answer);
    if (row) {
        player->reloadFriend(row);
        player->convertFriendId(row->getMemberId(), 3);
        player->removeFriend(row->getId());
    }
    player->getFriends(2);
    player->checkExistMemberInFriend(0, 1);
}
