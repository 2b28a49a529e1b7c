#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class EditBox;
}

class AtlasManager;
class CampaignManager;
class EventManager;
class FavoriteManager;
class GameCoreDelegate;
class Player;
class TimeManager;
class VisitRow;
class WaterBoxManager;

// The root of the game model: a singleton made on first use, thrown away
// whole at every sign-in and sign-up. So far it owns the game clock, the
// event queue, the campaigns, the like data, the player and the player's
// aquariums; the friend's model joins it with the visit.
class GameCore : public engine::Ref {
public:
    // The core, built on first use and after every release.
    static GameCore* sharedGameCore();
    // The core when one has been built, else null; builds nothing. For readers
    // that must not create a model as a side effect (texts asked for by the host).
    static GameCore* existingGameCore();
    // Releases the core, when there is one; the next sharedGameCore builds anew.
    static void releaseGameCore();

    // The showing aquarium scene, not retained. A scene registers itself once
    // it has entered and clears the registration when it goes while still
    // registered; calls to the scene are skipped while none is registered.
    void setDelegate(GameCoreDelegate* delegate) { _delegate = delegate; }
    GameCoreDelegate* getDelegate() const { return _delegate; }

    virtual Player* getPlayer();
    // The live number labels of the player's own values.
    virtual AtlasManager* getAtlasManager() { return _atlasManager; }
    virtual EventManager* getEventManager() { return _eventManager; }
    virtual CampaignManager* getCampaignManager() { return _campaignManager; }
    virtual FavoriteManager* getFavoriteManager();
    // The player's own aquariums; none until set-up.
    virtual WaterBoxManager* getWaterBoxManager_I() { return _waterBoxManager_I; }
    // The aquariums shown: the player's own until friend visits exist.
    WaterBoxManager* getWaterBoxManager() { return _waterBoxManager_I; }

    // Fills the model from the answer of sign-in, sign-up or account restore:
    // the clock, the player, a new set of own aquariums, the campaigns and,
    // with "login_count", the login events.
    void initSetUp(const JsonMap& response);

    // A visit is asked for: the visit lasts until accessHome. Events that only
    // belong at home wait meanwhile. Keeping the visited row comes with the
    // row records.
    void accessFriend(VisitRow* row);
    void accessHome();
    bool isHome() const { return _visiting == 0; }

    // Starts the next event of the queue when the game is ready: no native
    // view has the focus, no event runs, and the head may be shown here (the
    // login bonus, pickup, notice and ranking placement only at home; a head
    // that waits holds back everything behind it). Every screen calls it when
    // its action ends.
    void event();
    // The pop-up of the running event closed: the event leaves the queue.
    // The scene asks for the next one where it wants it.
    void closeEvent();
    // At the end of the tutorial: the pickup event while the campaign runs.
    void stackPickupEvent();
    // At the end of the tutorial; notices are not queued from here.
    void stackInfoEvent() {}

    // The game clock, and its time in Unix seconds (0 until set up).
    TimeManager* getTimeManager() { return _timeManager; }
    int64_t nowTimeStamp() const;

    // The sand band at the bottom of the aquarium, in points, as the aquarium
    // layer measured it; bottom-dwelling fish walk in it.
    void setSandRect(const engine::Rect& sandRect) { _sandRect = sandRect; }
    engine::Rect getSandRect() const { return _sandRect; }

    // Every answer with result code 0 passes here before the caller's own
    // handler (GameCoreResponse.cpp). It queues the events that answers report
    // and marks them in the player: newly cleared achievements
    // ("pca_ids_%d"), finished daily missions ("day_p_1" to "day_p_5", which
    // also bring the free coins, then "day_p_0") and a like-ranking placement.
    void checkResponseData(const JsonMap& response);

    // Where the experience that crossed a level line was gained: food mode, or
    // cleaning mode (dirt and drops); any value but food counts as cleaning.
    enum levelup_type { LEVELUP_TYPE_FOOD = 0, LEVELUP_TYPE_CLEAN = 1 };
    // Experience gained in play crossed a level line (the level is already
    // raised): the scene is told that a level-up starts. Asking the server for
    // the level-up answer and showing its board join with the level-up
    // commands (GameCoreLevelup.cpp).
    void levelup(levelup_type type);

    // Which native view holds the focus: the mailbox's news web view or an
    // edit box that is being typed in. A running network indicator hides it.
    void focusInfoCustomWebView();
    // The box is not retained.
    void focusEditBox(engine::EditBox* editBox);
    bool isFocusNativeView() const { return _focusNativeView != kFocusNone; }
    // No native view has the focus any more: an event it held back is shown.
    void unfocusNativeView();
    // Web view: the host hides it. Edit box: its keyboard closes.
    void hideFocusNativeView();
    // Web view: the host shows it again. An edit box stays closed.
    void showFocusNativeView();

    // A message raised by the model, shown by the scene's message dialog; kind
    // 0 is a plain message. Nothing without a registered scene.
    void showMessage(const std::string& text, int kind);

    // The host reports a posted share: the scene is told.
    void successTweet();

    // The host left the app for something of its own (a purchase, a share, a
    // page): the next return to the foreground does not reload. The scenes'
    // foreground handlers read the flag, skip one reload and clear it.
    void changeStatusToInvalidForegroundRequest() { _invalidForegroundRequest = true; }
    void changeStatusToValidForegroundRequest() { _invalidForegroundRequest = false; }
    bool canForegroundRequest() const { return !_invalidForegroundRequest; }

    // An incoming push message from the host. Types "friend" and "message"
    // join the event queue while a scene is registered and the next event is
    // asked for; any other type, and every push before a scene registered, is
    // dropped.
    void observedPushMessage(const std::string& type, const std::string& message);

    // Store purchase posting (GameCoreReceipt.cpp). A purchase the host's
    // store charged is kept in the record store as pending until the game
    // server accepted it, so it survives failures and restarts.
    // Keeps the purchase and posts it; a refusal or a failed posting gives
    // the reboot verdict and leaves it pending.
    void checkReceiptForAndroid(const std::string& purchaseData, const std::string& signature);
    // A purchase is pending: both its data and its signature are stored.
    bool existOldReceipt() const;
    // Posts the pending purchase again; a refusal shows the server's failure
    // message and no network the offline message, and it stays pending.
    // Nothing is sent while nothing is pending.
    void postOldReceipt();

    // The handlers of the purchase command. A success forgets the purchase,
    // unless the host reported another one since it was posted, and saves
    // the new amounts into the player.
    void _checkReceiptSuccess(JsonMap response);
    void _checkReceiptError();
    void _checkReceiptOffline(engine::Ref* request);
    void _checkOldReceiptError();
    void _checkOldReceiptOffline(engine::Ref* request);

protected:
    GameCore();
    ~GameCore() override;

private:
    enum { kFocusNone = 0, kFocusInfoCustomWebView = 1, kFocusEditBox = 2 };

    // Login bonus at the head and, while the pickup campaign runs, its event.
    void _stackLoginEvents(const JsonMap& response);

    // A purchase posting left for the server: its answer has come.
    void _receiptAnswered(bool accepted);

    TimeManager* _timeManager = nullptr;
    engine::Rect _sandRect;
    AtlasManager* _atlasManager = nullptr;
    EventManager* _eventManager = nullptr;
    CampaignManager* _campaignManager = nullptr;
    Player* _player = nullptr;
    FavoriteManager* _favoriteManager = nullptr;
    WaterBoxManager* _waterBoxManager_I = nullptr;
    int _visiting = 0;
    int _focusNativeView = kFocusNone;
    engine::EditBox* _focusEditBox = nullptr;  // not retained
    bool _invalidForegroundRequest = false;
    GameCoreDelegate* _delegate = nullptr;  // not retained
    // A purchase posted and not yet answered.
    struct ReceiptPosting {
        std::pair<std::string, std::string> receipt;  // data and signature
        unsigned queueClears;                         // the server's clear count when it was queued
    };
    // In the order sent; answers come in the same order. A queue clear drops
    // postings without an answer.
    std::deque<ReceiptPosting> _receiptPostings;
};
