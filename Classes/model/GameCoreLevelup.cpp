// The level-up of food and cleaning mode: the server's answer, or during the
// tutorial one of two fixed answers, saved into the player and shown on the
// level-up board.
#include <climits>
#include <cstdio>

#include "bridge/NativeCodeLauncher.h"
#include "model/GameCore.h"
#include "model/GameCoreDelegate.h"
#include "model/Player.h"
#include "network/Server.h"

namespace {

// The tutorial's answers in the server's record format: the first level-up
// (to level 2) and every later one; "%d" is the new free-coin amount.
const char kTutorialLevelupTo2[] =
    "{\"gold\":%d,\"levelup_bonus_fish_holder_0\":1,\"levelup_bonus_fish_0\":2,\"levelup_bonus_fish_1\":3,"
    "\"fish_count\":4,\"levelup_bonus_gold_0\":100}";
const char kTutorialLevelupLater[] =
    "{\"gold\":%d,\"levelup_bonus_fish_holder_0\":1,\"levelup_bonus_fish_0\":4,\"levelup_bonus_item_0\":3,"
    "\"fish_count\":5,\"levelup_bonus_gold_0\":100}";
const int kTutorialLevelupCoins = 100;

}  // namespace

void GameCore::levelup(levelup_type type) {
    if (_delegate) _delegate->delegate_startLevelup();
    if (haveFinishedTutorial()) {
        Server* server = Server::sharedServer();
        const JsonHandler success = jsonhandler_sel(GameCore::_levelupSuccess);
        const ErrorHandler error = errorhandler_sel(GameCore::_levelupError);
        const RequestHandler offline = requesthandler_sel(GameCore::_levelupOffline);
        if (type == LEVELUP_TYPE_FOOD) {
            server->levelupFoodMode(this, success, error, offline);
        } else {
            server->levelupCleanMode(this, success, error, offline);
        }
        return;
    }
    // "gold" is the free coins after the level-up: the purchased coins are
    // kept apart and must not be counted into them.
    const int systemGold = _player->getSystemGold();
    const int coins = systemGold > INT_MAX - kTutorialLevelupCoins ? INT_MAX : systemGold + kTutorialLevelupCoins;
    char text[sizeof kTutorialLevelupTo2 + 16];
    std::snprintf(text, sizeof text, _player->getLevel() == 2 ? kTutorialLevelupTo2 : kTutorialLevelupLater, coins);
    _levelupSuccess(Server::convertPicoJson(text));
}

void GameCore::_levelupSuccess(JsonMap response) {
    _player->save(response);
    showLevelupBoard(response);
    if (haveFinishedTutorial()) dovunative::NativeCodeLauncher::reportScore(_player->getTotalExperience());
}

void GameCore::_levelupError() {
    Server::sharedServer()->_observeReboot();
}

void GameCore::_levelupOffline(engine::Ref* /*request*/) {
    Server::sharedServer()->_observeReboot();
}

void GameCore::showLevelupBoard(const JsonMap& response) {
    if (_delegate) _delegate->delegate_showLevelupBoard(response);
}

void GameCore::overLevel99Data(const JsonMap& response) {
    if (hasJsonKey(response, "challenge_levelup")) _overLevel99Data = response;
}
