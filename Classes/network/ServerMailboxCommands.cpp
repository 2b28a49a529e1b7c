// The mailbox and reward commands of the server client: notices read, the
// challenge reward, the login bonus, presents and the coin top-up.
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

using RequestValues::formatInt;

namespace {

// A name without a directory; readPropertyListFile gets it as it stands.
const char kChallengeList[] = "challenge.plist";

// The first row of the packaged challenge list whose "id" is the challenge,
// or null. A value the row lacks reads as 0.
const engine::PlistValue* findChallenge(const engine::PlistValue& list, int challengeId) {
    // Rows are tried in file order, so if two share an id the later one is never reached. The
    // returned pointer refers into the list, so the list must outlive it.
    for (const engine::PlistValue& row : list.asArray()) {
        const engine::PlistValue* id = row.find("id");
        // A row without an "id" is passed over and cannot match challenge 0, unlike the reward
        // fields, where a missing value counts as 0.
        if (id && id->asInt() == challengeId) return &row;
    }
    return nullptr;
}

int challengeValue(const engine::PlistValue& row, const char* key) {
    const engine::PlistValue* value = row.find(key);
    return value ? value->asInt() : 0;
}

}  // namespace

// Adds no fields of its own: the command concerns the notices as a whole, so no id is needed.
bool Server::infoAlreadyReadAll(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    return _sendSimple(RequestDictionary::create("info_already_read_all"), target, callfuncJson);
}

// Gives the caller no success or error handler; target hears only of a lost connection or a
// time-out.
bool Server::infoAlreadyRead(int infoId, engine::Ref* target, RequestHandler offlineSelector,
                             RequestHandler timeoutSelector) {
    // The caller's offline handler is needed twice: here for a device already offline, and on the
    // request for a failure after sending.
    if (!_checkOnline(target, offlineSelector)) return false;
    RequestDictionary* dictionary = RequestDictionary::create("info_already_read");
    dictionary->setObject(formatInt(infoId), "info_id");
    // The target is null because no answer handler goes with it; it is attached below with the two
    // failure handlers.
    CustomHttpRequest* request = _createPostRequest(dictionary, nullptr, nullptr, nullptr);
    request->setOnIndicator(false);
    // The handlers find the notice again by the key.
    request->setKey(infoId);
    // Both handlers must be in place before _send takes the request.
    ServerCommandHelpers::useCallerOfflineHandler(request, target, offlineSelector);
    ServerCommandHelpers::useCallerTimeoutHandler(request, target, timeoutSelector);
    _send(request);
    return true;
}

// Returns true for an unknown challenge as well, so true does not prove that callfuncJson will
// run.
bool Server::reward(int challengeId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    engine::PlistValue list;
    // The amounts are looked up here by id, so the caller passes only the challenge.
    engine::readPropertyListFile(kChallengeList, &list);
    const engine::PlistValue* row = findChallenge(list, challengeId);
    // A challenge the list does not know is not claimed.
    if (!row) return true;
    RequestDictionary* dictionary = RequestDictionary::create("reward");
    dictionary->setObject(formatInt(challengeId), "reward_id");
    // If the row has gold 500 and no diamond entry, the request carries 500 and 0; the three
    // fields are present either way.
    dictionary->setObject(formatInt(challengeValue(*row, "reward_gold")), "reward_gold");
    dictionary->setObject(formatInt(challengeValue(*row, "reward_diamond")), "reward_diamond");
    dictionary->setObject(formatInt(challengeValue(*row, "reward_experience")), "reward_experience");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Uses the same field name as receivePresent; only the command name tells the two apart.
bool Server::receiveLoginBonus(int infoId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("receive_login_bonus");
    dictionary->setObject(formatInt(infoId), "receive_present_info_id");
    return _sendSimple(dictionary, target, callfuncJson);
}

bool Server::receivePresent(int infoId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("receive_present");
    dictionary->setObject(formatInt(infoId), "receive_present_info_id");
    return _sendSimple(dictionary, target, callfuncJson);
}

// The amount is not chosen here: the request names the command and adds no fields.
bool Server::helpGold(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    return _sendSimple(RequestDictionary::create("help_gold"), target, callfuncJson);
}
