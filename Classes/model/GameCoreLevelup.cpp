#include "model/GameCore.h"
#include "model/GameCoreDelegate.h"

void GameCore::levelup(levelup_type /*type*/) {
    if (_delegate) _delegate->delegate_startLevelup();
}
