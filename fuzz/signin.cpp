// The sign-in set-up: a sign-in, sign-up or restore answer fills a new game
// core (clock, player, aquariums, campaigns, login events); the live labels
// of every kind are then drawn from what it read.
#include "FuzzSupport.h"
#include "FuzzLabels.h"

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    GameCore* core = GameCore::sharedGameCore();
    fuzzsupport::registerEveryLabel(core);
    core->initSetUp(answer);
    fuzzsupport::refreshEveryLabel(core);
    core->nowTimeStamp();
}
