// The per-response hook every successful answer passes: cleared challenges,
// finished daily missions with their coins and the like-ranking placement,
// queued as events. The same answer twice: what the first marked cleared
// must not be queued again. The answer's values as texts, as the friend
// search and the fish and item lists read them, come last.
#include "FuzzSupport.h"
#include "network/Server.h"

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    GameCore* core = GameCore::sharedGameCore();
    core->checkResponseData(answer);
    core->checkResponseData(answer);
    core->event();
    Server::convertToMapFromPicojson(answer);
}
