// The reload of the home scene's return and of a push reload, on a player set
// up by a realistic sign-in: friends and mailbox replaced, daily missions,
// deletion counters and event bits.
#include "FuzzLabels.h"
#include "FuzzSupport.h"
#include "model/Player.h"

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    GameCore* core = fuzzsupport::signedInHome();
    Player* player = core->getPlayer();
    player->reloadData(answer);
    player->getInfoHolderUnreadCount();
    player->getFriends(3);
    fuzzsupport::refreshEveryLabel(core);
}
