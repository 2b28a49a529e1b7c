// The account and sign-in commands of the server client.
#include "bridge/KeychainEntries.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "item/Item.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/CustomHttpRequest.h"
#include "network/DeviceCore.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

namespace {

using RequestValues::formatInt;

// Reload-style commands: no failure message, and a transport failure offline goes to the caller's handler.
void sendQuietlyWithOfflineHandler(CustomHttpRequest* request, engine::Ref* target, RequestHandler offlineSelector) {
    // Set before the request is queued at the end, so both callers, reload and finishTutorial,
    // only build the request and leave the quiet settings to this helper.
    request->setNeedErrorMessage(false);
    // Target and selector are set as a pair; when either is null, neither is set and the request
    // keeps its default handling of a lost connection.
    if (target && offlineSelector) {
        request->setOfflineTarget(target);
        request->setOfflineSelector(offlineSelector);
    }
    Server::sharedServer()->_send(request);
}

// A null text becomes an empty one, so signRestore sets both of its code fields whatever the
// caller passes.
std::string textOf(engine::String* text) {
    return text ? text->getString() : std::string();
}

void addLikeHistoryId(RequestDictionary* dictionary) {
    dictionary->setObject(formatInt(GameCore::sharedGameCore()->getFavoriteManager()->getHistoryLatestIdPlist()),
                          "favo_l_latest_id");
}

void addLanguage(RequestDictionary* dictionary) {
    // The language goes out as one of two codes: "1" when the device is set to Japanese, "2" for
    // every other setting.
    dictionary->setObject(dovunative::NativeCodeLauncher::isSettingJapanese() ? "1" : "2", "m_l");
}

// The only item of the current aquarium, or null when it holds none or more.
Item* tutorialItem() {
    WaterBoxManager* waterBoxes = GameCore::sharedGameCore()->getWaterBoxManager();
    WaterBox* waterBox = waterBoxes ? waterBoxes->getCurrentWaterBox() : nullptr;
    // Covers a missing manager as well as a missing aquarium, since the line above turns both into
    // null.
    if (!waterBox) return nullptr;
    engine::Array* items = waterBox->getItems();
    // With exactly one item there is no doubt which one is meant, and index 0 exists; an aquarium
    // with 0 or 2 items gives null.
    if (!items || items->count() != 1) return nullptr;
    return static_cast<Item*>(items->objectAtIndex(0));
}

// The placement of the tutorial's one item, under its plain keys.
void addTutorialPlacement(RequestDictionary* dictionary) {
    // Without a single item nothing is added, and finishTutorial still sends its command. The
    // prefix holds no id, so the keys read "item_x" and "item_scale_type", where item edit mode
    // writes "item_7_x" for item 7.
    if (Item* item = tutorialItem()) ServerCommandHelpers::addItemPlacement(dictionary, item, "item_");
}

}  // namespace

// The fields shared by signUp, signIn and signRestore. The language is always set; the push token
// and the account secret are left out entirely when the device has none, so their keys may be
// absent from the request.
void Server::_addLaunchFields(RequestDictionary* dictionary) {
    engine::String* pushToken = DeviceCore::sharedDeviceCore()->getPushToken();
    if (pushToken) dictionary->setObject(pushToken->getString(), "push_token");
    addLanguage(dictionary);
    // Asking first keeps "s_code" out of the request when the keychain has no entry, as on a
    // device that has not stored a secret yet.
    if (dovunative::NativeCodeKeychain::existKey(KeychainEntries::kAccountSecret)) {
        dictionary->setObject(dovunative::NativeCodeKeychain::selectData(KeychainEntries::kAccountSecret), "s_code");
    }
}

// Goes through the request queue after the local check: a true result means only that the request
// was queued, and the server's answer arrives through the two handlers.
bool Server::checkOnline(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("check_online");
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    request->setOnIndicator(false);
    _send(request);
    return true;
}

bool Server::signUp(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    // Raised only after the online check has passed, so a refused call leaves the flag untouched,
    // and before the request is built and queued. signIn and signRestore keep the same order.
    _requestedLaunching = true;
    RequestDictionary* dictionary = RequestDictionary::create("sign_up");
    // The name is read from the player model and not passed in, so it must be stored there before
    // signUp is called.
    dictionary->setObject(GameCore::sharedGameCore()->getPlayer()->getName(), "name");
    _addLaunchFields(dictionary);
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}

// Unlike signUp, this runs without the indicator, takes an error handler and reports the latest
// like-history id.
bool Server::signIn(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson) {
    if (!_checkOnline()) return false;
    _requestedLaunching = true;
    RequestDictionary* dictionary = RequestDictionary::create("sign_in");
    _addLaunchFields(dictionary);
    addLikeHistoryId(dictionary);
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    request->setOnIndicator(false);
    _send(request);
    return true;
}

bool Server::signRestore(engine::String* userCode, engine::String* password, engine::Ref* target,
                         JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    _requestedLaunching = true;
    RequestDictionary* dictionary = RequestDictionary::create("sign_restore");
    // This device's own push token and secret go along with the two codes the user typed, which
    // name the account to restore.
    _addLaunchFields(dictionary);
    dictionary->setObject(textOf(userCode), "friend_code");
    dictionary->setObject(textOf(password), "extend_code");
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}

bool Server::reload(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                    RequestHandler offlineSelector) {
    // The caller's handler is given to the check here and to the request below, because the
    // connection can be missing now or be lost after queuing.
    if (!_checkOnline(target, offlineSelector)) return false;
    RequestDictionary* dictionary = RequestDictionary::create("reload");
    addLanguage(dictionary);
    addLikeHistoryId(dictionary);
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    sendQuietlyWithOfflineHandler(request, target, offlineSelector);
    return true;
}

bool Server::pushReload(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("push_reload");
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}

// Follows the same steps as reload, with the tutorial item's placement in place of the language
// and like-history fields.
bool Server::finishTutorial(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                            RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    RequestDictionary* dictionary = RequestDictionary::create("finish_tutorial");
    addTutorialPlacement(dictionary);
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    sendQuietlyWithOfflineHandler(request, target, offlineSelector);
    return true;
}

// Sends the name given by the caller and leaves the player model as it is; storing an accepted
// name is up to callfuncJson.
bool Server::reName(const std::string& name, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("rename");
    dictionary->setObject(name, "name");
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}

bool Server::updatePushToken(engine::String* token) {
    // The null test comes first and ends the call before the network is asked. Reachability is
    // read directly here, not through _checkOnline as in the other commands.
    if (!token || !dovunative::NativeCodeReachability::isOnline()) return false;
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    // The token can only be tied to a known account, so a player with id 0 or without a code sends
    // nothing.
    if (player->getId() == 0 || player->getCode().empty()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("update_push_token");
    dictionary->setObject(token->getString(), "push_token");
    // With no target and no handlers the caller never hears the outcome; true says only that the
    // request was queued.
    _send(_createPostRequest(dictionary, nullptr, nullptr, nullptr));
    return true;
}

bool Server::toggleTokenEnable(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    // No field states whether the token should end up on or off, so a caller that needs the new
    // state has to take it from the answer.
    RequestDictionary* dictionary = RequestDictionary::create("togle_token_enable");
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}
