// Mailbox rows: every kind of "info_%d" entry, into a player's mailbox.
#include "FuzzSupport.h"
#include "engine/Array.h"
#include "model/InfoRow.h"
#include "model/Player.h"

// Rebuilds the mailbox from a parsed answer, counts its unread rows, then draws and removes the
// first row if there is one.
CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->resetInfoHolder(answer);
    player->getInfoHolderUnreadCount();
    engine::Array* rows = player->getInfos();
    if (rows->count() > 0) {
        // Index 0 holds a row only when the count is above zero.
        auto* first = static_cast<InfoRow*>(rows->objectAtIndex(0));
        first->getLabelTexture();
        player->removeInfo(first->getId());
    }
}
