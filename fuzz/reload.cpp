// The reload of the home scene's return and of a push reload, on a player set
// up by a realistic sign-in: friends and mailbox replaced, daily missions,
// deletion counters and event bits.
#include "FuzzLabels.h"
#include "FuzzSupport.h"
#include "model/Player.h"
#include "support/AnswerTexts.h"

CORALUNE_FUZZ_TARGET {
    static const JsonMap signIn = fuzzsupport::fixedAnswer(testsupport::signInAnswerText(testsupport::smallSignIn()));
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    GameCore* core = GameCore::sharedGameCore();
    fuzzsupport::registerEveryLabel(core);
    core->initSetUp(signIn);
    Player* player = core->getPlayer();
    player->reloadData(answer);
    player->getInfoHolderUnreadCount();
    player->getFriends(3);
    fuzzsupport::refreshEveryLabel(core);
}
