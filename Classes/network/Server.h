#pragma once

#include <map>
#include <string>

#include "engine/Ref.h"
#include "network/JsonMap.h"
#include "network/ServerHandlers.h"

namespace engine {
class Array;
class HttpClient;
class HttpResponse;
class String;
}  // namespace engine

class CustomHttpRequest;
class Fish;
class Item;
class RequestDictionary;
class RequestQueue;
class ServerDelegate;
class VisitRow;

// The client of the game server. Every command is a form-encoded HTTPS POST
// to one path, queued so that one request at a time is in flight; its answer
// becomes the caller's handlers and the verdicts that go to the showing scene
// through the delegate. Everything runs on the main thread.
class Server : public engine::Ref {
public:
    // The server client, made on first use and kept for the whole process.
    static Server* sharedServer();

    // Starts the HTTP client's worker without sending anything.
    void initThread();

    // Not retained; the last scene registered stays the delegate until it
    // clears itself. Every delegate call is skipped while none is registered.
    virtual ServerDelegate* getDelegate() { return _delegate; }
    virtual void setDelegate(ServerDelegate* delegate) { _delegate = delegate; }
    // A sign-up, sign-in or account restore was sent.
    virtual bool getRequestedLaunching() { return _requestedLaunching; }

    // Account and sign-in commands (ServerAccountCommands.cpp) ----------
    // Each returns true when it queued a request, false when nothing was
    // sent. Without network nothing is built: the caller's offline handler
    // runs with no request where the command takes one, else the no-network
    // message shows (updatePushToken shows nothing).

    // Silent service check before the image download; its answer carries
    // "download_no".
    bool checkOnline(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson);
    // A new account under the player's name.
    bool signUp(engine::Ref* target, JsonHandler callfuncJson);
    // Silent sign-in of the stored account.
    bool signIn(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson);
    // Takes an account over to this device by its user code and password.
    bool signRestore(engine::String* userCode, engine::String* password, engine::Ref* target,
                     JsonHandler callfuncJson);
    // Reloads the whole state; business errors show no message of their own.
    bool reload(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                RequestHandler offlineSelector);
    // Reloads after a push message.
    bool pushReload(engine::Ref* target, JsonHandler callfuncJson);
    // Records the end of the tutorial, with the placement of its item when
    // the current aquarium holds exactly one.
    bool finishTutorial(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                        RequestHandler offlineSelector);
    bool reName(const std::string& name, engine::Ref* target, JsonHandler callfuncJson);
    // Sends the push token for an account that exists; nothing without one.
    bool updatePushToken(engine::String* token);
    // Switches push messages on or off.
    bool toggleTokenEnable(engine::Ref* target, JsonHandler callfuncJson);

    // Social commands (ServerSocialCommands.cpp) ------------------------
    // Without network the no-network message shows, except where the command
    // takes an offline handler: that runs at once with no request.

    // Visits the row's player; an unread notice row also names the notice.
    // Nothing is sent without a row.
    bool visitFriend(VisitRow* row, engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                     RequestHandler offlineSelector);
    // After a posted share: the share bonus.
    bool tweet(engine::Ref* target, JsonHandler callfuncJson);
    bool friendCodeSearch(const std::string& friendCode, engine::Ref* target, JsonHandler callfuncJson);
    bool friendRandomSearch(engine::Ref* target, JsonHandler callfuncJson);
    bool friendRequest(int memberId, engine::Ref* target, JsonHandler callfuncJson);
    // Withdraws a friend request, by the friend row id of the player's list.
    bool friendRequestDelete(int friendId, engine::Ref* target, JsonHandler callfuncJson);
    bool friendDelete(int friendId, engine::Ref* target, JsonHandler callfuncJson);
    // Answers the row's friend request, as visitFriend names it.
    bool friendApprovalOk(VisitRow* row, engine::Ref* target, JsonHandler callfuncJson);
    bool friendApprovalNg(VisitRow* row, engine::Ref* target, JsonHandler callfuncJson);

    // Mailbox and reward commands (ServerMailboxCommands.cpp) -----------

    bool infoAlreadyReadAll(engine::Ref* target, JsonHandler callfuncJson);
    // Silent, with no handler for an answer; a transport failure gives the
    // caller's handlers the request, whose key is the notice id.
    bool infoAlreadyRead(int infoId, engine::Ref* target, RequestHandler offlineSelector,
                         RequestHandler timeoutSelector);
    // Claims a challenge with the amounts of the packaged challenge list;
    // a challenge the list lacks sends nothing (and still returns true).
    bool reward(int challengeId, engine::Ref* target, JsonHandler callfuncJson);
    bool receiveLoginBonus(int infoId, engine::Ref* target, JsonHandler callfuncJson);
    bool receivePresent(int infoId, engine::Ref* target, JsonHandler callfuncJson);
    // Asked when the shop opens: the coin top-up.
    bool helpGold(engine::Ref* target, JsonHandler callfuncJson);

    // Store receipt commands (ServerPurchaseCommands.cpp) ---------------
    // Both go to "purchase"; the caller's error handler runs before the
    // failure message.

    bool checkReceipt(const std::string& receipt, engine::Ref* target, JsonHandler callfuncJson,
                      ErrorHandler callfuncErrorJson, RequestHandler offlineSelector);
    bool checkReceiptForAndroid(const std::string& purchaseData, const std::string& signature, engine::Ref* target,
                                JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                                RequestHandler offlineSelector);

    // Like commands (ServerLikeCommands.cpp) ----------------------------

    // What the like screen shows, telling the server the generation times of
    // the rows held and the newest like counted.
    bool favoritePage(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                      RequestHandler offlineSelector);
    // One like for the visited friend's aquarium, proved by the account
    // secret; without the secret the queue is cleared and the reboot verdict
    // given, and nothing is sent.
    bool favorite(int memberId, int waterBoxId, engine::Ref* target, JsonHandler callfuncJson);

    // Purchase, sale, birth and growth commands (ServerTradeCommands.cpp)
    // Every value goes as "%d"; "c_w_b_i" is always the current aquarium of
    // the player's own set, also during a visit. Cached fish prices are sent
    // as they stand. Nothing is sent without the fish or item, or (for the
    // commands about the current aquarium) without an own current aquarium.
    // Fish arrays are walked in order up to the first slot that is no fish.
    // Sale and birth take the caller's error and offline handlers; the rest
    // keep the defaults.

    bool buyFish(int fishType, int kindType, int gold, int diamond, int goldTicket, int count, engine::Ref* target,
                 JsonHandler callfuncJson);
    bool buyItem(int itemType, int gold, int diamond, int goldTicket, int count, engine::Ref* target,
                 JsonHandler callfuncJson);
    bool buyExp(int expNo, int gold, int diamond, engine::Ref* target, JsonHandler callfuncJson);
    bool buyWaterBox(int gold, int diamond, engine::Ref* target, JsonHandler callfuncJson);
    bool sellFish(Fish* fish, engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                  RequestHandler offlineSelector);
    // Per-fish keys carry the fish's id.
    bool sellFishes(engine::Array* fishes, engine::Ref* target, JsonHandler callfuncJson,
                    ErrorHandler callfuncErrorJson, RequestHandler offlineSelector);
    // The pair's two fish in the pair's own order.
    bool bornFish(Fish* first, Fish* second, engine::Ref* target, JsonHandler callfuncJson,
                  ErrorHandler callfuncErrorJson, RequestHandler offlineSelector);
    // With the catalogue's sell price of the item's type.
    bool sellItem(Item* item, engine::Ref* target, JsonHandler callfuncJson);
    // Per-fish keys carry the fish's position in the array, from 0.
    bool growFish(engine::Array* fishes, engine::Ref* target, JsonHandler callfuncJson);
    bool directGrowFish(Fish* fish, engine::Ref* target, JsonHandler callfuncJson);
    // Per-fish keys carry the fish's id; the diamonds are the sum.
    bool directGrowFishes(engine::Array* fishes, engine::Ref* target, JsonHandler callfuncJson);
    // Switches the lock: names the fish, not the new state.
    bool lockFish(Fish* fish, engine::Ref* target, JsonHandler callfuncJson);

    // Edit-mode sync commands (ServerEditCommands.cpp) -------------------
    // What an edit mode changed in the player's aquariums: moves into other
    // aquariums (walked by aquarium id from 1 to the count), sizes,
    // placements, and the current aquarium's pending light level and storage
    // flag where they differ from the committed ones; the caller's success
    // handler commits them. Nothing is sent without a current aquarium. The
    // three sync commands show no failure message: a business error runs the
    // caller's offline handler with no request.

    bool closeFishEditModeTypeSync(bool resized, engine::Ref* target, JsonHandler callfuncJson,
                                   RequestHandler offlineSelector);
    // Sends nothing, and is false, while neither the light level nor the
    // storage flag changed.
    bool changeWaterBoxStatusFishEditMode(bool resized, engine::Ref* target, JsonHandler callfuncJson,
                                          RequestHandler offlineSelector);
    // Silent: the sizes of the current aquarium's fish.
    bool closeFishEditMode(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector,
                           RequestHandler timeoutSelector);
    // Marks every aquarium that receives items for a new thumbnail.
    bool closeItemEditModeTypeSync(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector);
    // Silent: the placement of the current aquarium's items.
    bool closeItemEditMode(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector,
                           RequestHandler timeoutSelector);
    // Adds the placement keys of the items, up to the first slot that holds
    // no item, and returns the dictionary.
    RequestDictionary* _createItemEditJsonSupport(RequestDictionary* dictionary, engine::Array* items);

    // Food, cleaning and level-up commands (ServerFoodCleanCommands.cpp)
    // About the current aquarium of the shown set (the friend's during a
    // visit) and the player's own experience. Nothing is sent without a
    // current aquarium, or during a visit without the friend's account.

    // Silent: the end of food mode, with the hunger of every fish. A negative
    // start experience stands for the current total.
    bool closeFoodMode(engine::Ref* target, int startExp, JsonHandler callfuncJson, RequestHandler offlineSelector,
                       RequestHandler timeoutSelector);
    // Silent: the end of cleaning mode, with the moss left and, at home, the
    // stars and diamonds picked up.
    bool closeCleanMode(engine::Ref* target, int startExp, JsonHandler callfuncJson, RequestHandler offlineSelector,
                        RequestHandler timeoutSelector);
    // The level-up answer after food or cleaning mode crossed a level line.
    bool levelupFoodMode(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                         RequestHandler offlineSelector);
    bool levelupCleanMode(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                          RequestHandler offlineSelector);

    // The frame of every command operation ------------------------------

    // Step 1 of every command: true when the host reports the network
    // reachable. Otherwise nothing may be sent: the caller's offline handler
    // runs at once with no request, or, without one, the no-network message
    // shows.
    bool _checkOnline(engine::Ref* offlineTarget = nullptr, RequestHandler offlineHandler = nullptr);
    // A new record holding one reference, to be queued with `_send`.
    CustomHttpRequest* _createPostRequest(RequestDictionary* dictionary, engine::Ref* target,
                                          JsonHandler callfuncJson, ErrorHandler callfuncErrorJson);
    // Queues the record, taking over the builder's reference; starts the
    // indicator for it at once, and sends it when nothing is in flight.
    void _send(CustomHttpRequest* request);

    // The default offline handler: the no-network message. Also called by
    // other handlers that want that message.
    void _observeOffline(engine::Ref* request = nullptr);
    // The default time-out handler: clears the queue and gives the reboot
    // verdict. Also called after any failure the game cannot go on from.
    void _observeReboot(engine::Ref* request = nullptr);
    // Grows with every queue clear; a request queued before the last clear
    // runs none of its handlers.
    unsigned getQueueClearCount() const;
    // Whether no command waits or is in flight.
    bool isQueueEmpty() const;

    // The answer to a record, delivered on the main thread.
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // The handler gets the answer as its own map.
    void _success(CustomHttpRequest* request, JsonMap response);
    void _failMessage(CustomHttpRequest* request, const JsonMap& response);

    // The top-level object of one of the program's own JSON texts; empty
    // when the text is not a JSON object.
    static JsonMap convertPicoJson(const std::string& text);
    // Every value as text: "null", "true"/"false", whole numbers below 2^53
    // without decimals and other numbers with 17 digits, texts unchanged,
    // "array" and "object".
    static std::map<std::string, std::string> convertToMapFromPicojson(const JsonMap& map);

private:
    Server();
    ~Server() override;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The fields that sign-up, sign-in and restore share: the push token
    // when there is one, "m_l", and "s_code" when the keychain holds it.
    void _addLaunchFields(RequestDictionary* dictionary);
    // Queues a command with the caller's success handler and the defaults
    // for everything else; true.
    bool _sendSimple(RequestDictionary* dictionary, engine::Ref* target, JsonHandler callfuncJson);
    // Queues a receipt command with the caller's handlers; true.
    bool _sendReceipt(RequestDictionary* dictionary, engine::Ref* target, JsonHandler callfuncJson,
                      ErrorHandler callfuncErrorJson, RequestHandler offlineSelector);

    void _handleTransportFailure(CustomHttpRequest* request);
    void _handleAnswer(CustomHttpRequest* request, engine::HttpResponse* response);

    RequestQueue* _requestQueue = nullptr;
    ServerDelegate* _delegate = nullptr;
    bool _requestedLaunching = false;
};
