// The player's readers: a visit answer into a friend's player, then the
// savers of command answers and the sale lookups on the own player set up
// by a realistic sign-in, with every live label drawn.
#include "FuzzLabels.h"
#include "FuzzSupport.h"
#include "model/Player.h"

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    auto* visited = new Player();
    visited->initPlayerData(answer, true);
    visited->getExperience();
    visited->release();

    GameCore* core = fuzzsupport::signedInHome();
    Player* player = core->getPlayer();
    player->save(answer);
    player->saveTotalExperienceNotLevelup(answer);
    player->reloadEventBit(answer);
    player->checkTokenEnable(answer);
    player->getFishByJson(answer);
    player->getFishesByJson(answer);
    player->getItemByJson(answer);
    player->confirmFishHolderCountUpLevel();
    player->confirmItemHolderCountUpLevel();
    player->initPlayerData(answer, false);
    fuzzsupport::refreshEveryLabel(core);
}
