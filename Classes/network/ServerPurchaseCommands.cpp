// The store receipt commands of the server client: the game server
// validates a store purchase and answers with the new amounts.
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

// The shared tail of both receipt commands. It makes no online check, so callers must run
// _checkOnline first, and it returns true once the request is handed to _send.
bool Server::_sendReceipt(RequestDictionary* dictionary, engine::Ref* target, JsonHandler callfuncJson,
                          ErrorHandler callfuncErrorJson, RequestHandler offlineSelector) {
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    // Set before sending, so that a connection lost during a purchase reaches the caller's own
    // handler.
    ServerCommandHelpers::useCallerOfflineHandler(request, target, offlineSelector);
    _send(request);
    return true;
}

// The receipt goes out as one string, unparsed; true means only that it was sent, and the verdict
// comes through the handlers.
bool Server::checkReceipt(const std::string& receipt, engine::Ref* target, JsonHandler callfuncJson,
                          ErrorHandler callfuncErrorJson, RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    RequestDictionary* dictionary = RequestDictionary::create("purchase");
    dictionary->setObject(receipt, "purchase_receipt");
    return _sendReceipt(dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}

// Shares the "purchase" command with checkReceipt; the field names tell the two forms apart.
bool Server::checkReceiptForAndroid(const std::string& purchaseData, const std::string& signature,
                                    engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                                    RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    RequestDictionary* dictionary = RequestDictionary::create("purchase");
    // The store's signature covers the exact text of the purchase data, so reformatting the JSON
    // here would break its verification.
    dictionary->setObject(purchaseData, "purchase_android_json");
    dictionary->setObject(signature, "purchase_android_signature");
    return _sendReceipt(dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}
