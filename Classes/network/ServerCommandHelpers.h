#pragma once
// Small steps that several command operations share.

#include <string>

#include "bridge/KeychainEntries.h"
#include "bridge/NativeCodeKeychain.h"
#include "network/CustomHttpRequest.h"
#include "network/Server.h"

class Item;
class RequestDictionary;

namespace ServerCommandHelpers {

// A transport failure counted as "no network" goes to the caller's handler
// on the caller's target instead of the no-network message; without a
// handler the default stays.
inline void useCallerOfflineHandler(CustomHttpRequest* request, engine::Ref* target, RequestHandler offlineSelector) {
    if (!target || !offlineSelector) return;
    request->setOfflineTarget(target);
    request->setOfflineSelector(offlineSelector);
}

// The same for a transfer that failed after more than a few seconds.
inline void useCallerTimeoutHandler(CustomHttpRequest* request, engine::Ref* target, RequestHandler timeoutSelector) {
    if (!target || !timeoutSelector) return;
    request->setTimeoutTarget(target);
    request->setTimeoutSelector(timeoutSelector);
}

// Queues a command whose business errors and lost connections go to the
// caller too; true.
inline bool sendWithCallerHandlers(Server* server, RequestDictionary* dictionary, engine::Ref* target,
                                   JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                                   RequestHandler offlineSelector) {
    CustomHttpRequest* request = server->_createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    useCallerOfflineHandler(request, target, offlineSelector);
    server->_send(request);
    return true;
}

// Queues a command that runs without the indicator, whose transport
// failures go to the caller's handlers; true.
inline bool sendSilently(Server* server, RequestDictionary* dictionary, engine::Ref* target, JsonHandler callfuncJson,
                         RequestHandler offlineSelector, RequestHandler timeoutSelector) {
    CustomHttpRequest* request = server->_createPostRequest(dictionary, target, callfuncJson, nullptr);
    request->setOnIndicator(false);
    useCallerOfflineHandler(request, target, offlineSelector);
    useCallerTimeoutHandler(request, target, timeoutSelector);
    server->_send(request);
    return true;
}

// Where an item stands, as the server keeps it: x, y, depth, size step and
// flip, under `keyPrefix` followed by "x", "y", "z", "scale_type" and
// "flip_x". Positions are in full-size layout units with x measured from
// the window's middle; depth is never scaled. Nothing for an item without
// a sprite.
void addItemPlacement(RequestDictionary* dictionary, Item* item, const std::string& keyPrefix);

// The account secret the server issued, as the keychain holds it; empty
// when the entry is missing.
inline std::string accountSecret() {
    if (!dovunative::NativeCodeKeychain::existKey(KeychainEntries::kAccountSecret)) return std::string();
    return dovunative::NativeCodeKeychain::selectData(KeychainEntries::kAccountSecret);
}

}  // namespace ServerCommandHelpers
