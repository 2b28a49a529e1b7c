// The like commands of the server client.
#include <string>

#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

bool Server::favoritePage(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                          RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    FavoriteManager* favorites = GameCore::sharedGameCore()->getFavoriteManager();
    RequestDictionary* dictionary = RequestDictionary::create("favorite_page");
    dictionary->setObject(RequestValues::formatInt64(favorites->getRankingGenerateTimestamp()), "favo_lgt");
    dictionary->setObject(RequestValues::formatInt64(favorites->getRankingResultGenerateTimestamp()), "favo_lrgt");
    dictionary->setObject(RequestValues::formatInt(favorites->getHistoryLatestIdPlist()), "favo_l_latest_id");
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    ServerCommandHelpers::useCallerOfflineHandler(request, target, offlineSelector);
    _send(request);
    return true;
}

bool Server::favorite(int memberId, int waterBoxId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    // A like proves the account with the server's secret; without it the
    // account cannot be trusted and the game signs in again.
    const std::string secret = ServerCommandHelpers::accountSecret();
    if (secret.empty()) {
        _observeReboot();
        return false;
    }
    RequestDictionary* dictionary = RequestDictionary::create("favorite");
    // The server reads these keys as they stand, pattern characters included.
    dictionary->setObject(RequestValues::formatInt(memberId), "fm_id_%d");
    dictionary->setObject(RequestValues::formatInt(waterBoxId), "fw_id_%d");
    dictionary->setObject(secret, "s_code");
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}
