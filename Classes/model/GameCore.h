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
class Fish;
class GameCoreDelegate;
class Player;
class SelfGameScene;
class StatusLayer;
class TimeManager;
class VisitRow;
class WaterBoxManager;

// The root of the game model: a singleton made on first use, thrown away
// whole at every sign-in and sign-up. It owns the game clock, the live
// labels, the event queue, the campaigns, the like data, the player and the
// player's aquariums, and during a visit the friend's account, the friend's
// aquariums and the visited row. The showing scene is reached only through
// its delegate, and only while one is registered.
class GameCore : public engine::Ref {
public:
    // The core, built on first use and after every release.
    static GameCore* sharedGameCore();
    // The core when one has been built, else null; builds nothing. For readers
    // that must not create a model as a side effect (texts asked for by the
    // host, scenes going away).
    static GameCore* existingGameCore();
    // Releases the core, when there is one; the next sharedGameCore builds anew.
    static void releaseGameCore();

    // The showing aquarium scene, not retained. A scene registers itself once
    // it has entered and clears the registration when it goes while still
    // registered; calls to the scene are skipped while none is registered.
    void setDelegate(GameCoreDelegate* delegate) { _delegate = delegate; }
    GameCoreDelegate* getDelegate() const { return _delegate; }
    // Forgets the delegate when it is this one; a newer registration stays.
    void clearDelegate(GameCoreDelegate* delegate);

    // The home scene and its status bar, not retained; each clears itself
    // (clear-if-equal) when it goes.
    virtual SelfGameScene* getSelfGameScene() { return _selfGameScene; }
    virtual void setSelfGameScene(SelfGameScene* scene) { _selfGameScene = scene; }
    void clearSelfGameScene(SelfGameScene* scene);
    virtual StatusLayer* getMyStatusLayer() { return _myStatusLayer; }
    virtual void setMyStatusLayer(StatusLayer* statusLayer) { _myStatusLayer = statusLayer; }
    void clearMyStatusLayer(StatusLayer* statusLayer);

    virtual Player* getPlayer() { return _player; }
    // The visited friend's account; none unless a visit answer was set up.
    virtual Player* getFriend() { return _friend; }
    // The live number labels of the player's own values.
    virtual AtlasManager* getAtlasManager() { return _atlasManager; }
    virtual EventManager* getEventManager() { return _eventManager; }
    // The share-bonus board is to be offered.
    virtual bool getEnableTwitterBonus() { return _enableTwitterBonus; }
    virtual void setEnableTwitterBonus(bool enable) { _enableTwitterBonus = enable; }
    // The player's own aquariums (none until set-up) and the visited friend's
    // (none unless a visit answer was set up), whatever is shown.
    virtual WaterBoxManager* getWaterBoxManager_I() { return _waterBoxManager_I; }
    virtual WaterBoxManager* getWaterBoxManager_You() { return _waterBoxManager_You; }
    // The answer with "challenge_levelup" kept for the home scene; empty when
    // none. Both give and take copies.
    virtual JsonMap getOverLevel99Data() { return _overLevel99Data; }
    virtual void setOverLevel99Data(const JsonMap& data) { _overLevel99Data = data; }
    // A return to the foreground found an edit mode open and did not reload.
    virtual bool getEdittingStopReload() { return _edittingStopReload; }
    virtual void setEdittingStopReload(bool stopped) { _edittingStopReload = stopped; }
    virtual CampaignManager* getCampaignManager() { return _campaignManager; }
    virtual FavoriteManager* getFavoriteManager() { return _favoriteManager; }
    // The row of the friend being visited, retained; none at home.
    virtual VisitRow* getVisitRow() { return _visitRow; }
    virtual void setVisitRow(VisitRow* row);

    // The aquariums shown: the friend's while a visit runs (none until its
    // answer was set up), else the player's own.
    WaterBoxManager* getWaterBoxManager() { return _visiting != 0 ? _waterBoxManager_You : _waterBoxManager_I; }

    // Fills the model from the answer of sign-in, sign-up or account restore:
    // the clock, the player, a new set of own aquariums, the icon badge, the
    // share bonus, the campaigns and, with "login_count", the login events.
    void initSetUp(const JsonMap& response);
    // The share bonus was dismissed: offered again only once the server's
    // count passes the stored one by 100.
    void twitterBonusHidden();

    // A visit is asked for: the visit lasts until accessHome. Events that only
    // belong at home wait meanwhile.
    void accessFriend(VisitRow* row);
    // The visit answer: the friend's account and aquariums, replacing earlier ones.
    void initSetUpFriend(const JsonMap& response);
    // The visit is over (or never started): at home again, no visited row.
    void accessHome();
    // The friend's account and aquariums go; nothing without them.
    void releaseFriend();
    bool isHome() const { return _visiting == 0; }

    // Flags of the player's event bits and of the record store.
    bool haveFinishedTutorial() const;
    bool haveFinishedDropItemHelp() const;
    bool haveShowedFriendHelp() const { return _showedFriendHelp; }
    bool haveShowedChallengeHelp() const { return _showedChallengeHelp; }
    void showedFriendHelp();
    void showedChallengeHelp();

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

    // Every answer with result code 0 passes here before the caller's own
    // handler (GameCoreResponse.cpp). It queues the events that answers report
    // and marks them in the player: newly cleared achievements
    // ("pca_ids_%d"), finished daily missions ("day_p_1" to "day_p_5", which
    // also bring the free coins, then "day_p_0") and a like-ranking placement.
    void checkResponseData(const JsonMap& response);
    // The answer of the home reload and of the push reload: the icon badge,
    // the share bonus and the login events, as at set-up.
    void reload(const JsonMap& response);

    // Where the experience that crossed a level line was gained: food mode, or
    // cleaning mode (dirt and drops); any value but food counts as cleaning.
    enum levelup_type { LEVELUP_TYPE_FOOD = 0, LEVELUP_TYPE_CLEAN = 1 };
    // Experience gained in play crossed a level line (the level is already
    // raised): the scene is told that a level-up starts, the level-up answer
    // is asked of the server (during the tutorial one of two fixed answers is
    // taken at once) and shown on the level-up board (GameCoreLevelup.cpp).
    void levelup(levelup_type type);
    // The handlers of the level-up commands; every failure is the reboot verdict.
    void _levelupSuccess(JsonMap response);
    void _levelupError();
    void _levelupOffline(engine::Ref* request);
    // The scene shows the level-up board with the answer.
    void showLevelupBoard(const JsonMap& response);
    // An answer with "challenge_levelup" becomes the pending level-up answer.
    void overLevel99Data(const JsonMap& response);

    // Which native view holds the focus: the mailbox's news web view or an
    // edit box that is being typed in. A running network indicator hides it.
    void focusInfoCustomWebView();
    // The box is not retained.
    void focusEditBox(engine::EditBox* editBox);
    bool isFocusNativeView() const { return _focusNativeView != kFocusNone; }
    // The edit box that holds the focus, or null.
    engine::EditBox* getFocusEditBox() const { return _focusNativeView == kFocusEditBox ? _focusEditBox : nullptr; }
    // No native view has the focus any more: an event it held back is shown.
    void unfocusNativeView();
    // The same when the existing core holds that box as the focus; nothing
    // when there is no core or another view holds the focus.
    static void unfocusEditBox(const engine::EditBox* editBox);
    // Web view: the host hides it. Edit box: its keyboard closes.
    void hideFocusNativeView();
    // Web view: the host shows it again. An edit box stays closed.
    void showFocusNativeView();

    // The host left the app for something of its own (a purchase, a share, a
    // page): the next return to the foreground does not reload. The scenes'
    // foreground handlers read the flag, skip one reload and clear it.
    void changeStatusToInvalidForegroundRequest() { _invalidForegroundRequest = true; }
    void changeStatusToValidForegroundRequest() { _invalidForegroundRequest = false; }
    bool canForegroundRequest() const { return !_invalidForegroundRequest; }

    // The scene renders the current aquarium of the shown set into its
    // thumbnail file and reloads that thumbnail; nothing without one.
    void capCurrentWaterBox();
    // The strip at the bottom of the aquarium where bottom fish and sinking
    // food move: the given rectangle less 26 design units of height.
    void setSandRect(const engine::Rect& rect);
    engine::Rect getSandRect() const { return _sandRect; }
    // The status bar redraws its mailbox badge; nothing without one.
    void reloadInfoBadge();
    // The app icon shows the number of friend requests received.
    void refreshIconBadgeNumber();

    // Calls on the scene; nothing without a registered one. Kind 0 is a plain
    // message; the mailbox's present message of the tutorial is kind 20.
    void showMessage(const std::string& text, int kind);
    void showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO confirmSelector,
                            engine::SEL_CallFuncO cancelSelector, engine::Ref* data);
    // The host reports a posted share.
    void successTweet();
    // A birth request succeeded: the scene shows the new fish.
    void sendNewFish(Fish* fish);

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

    // The share bonus is offered when the server's count reached the stored one.
    void _checkTwitterBonus(const JsonMap& response);
    // Login bonus at the head and, while the pickup campaign runs, its event.
    void _stackLoginEvents(const JsonMap& response);

    // A purchase posting left for the server: its answer has come.
    void _receiptAnswered(bool accepted);

    bool _showedFriendHelp = false;
    bool _showedChallengeHelp = false;
    TimeManager* _timeManager = nullptr;
    int _focusNativeView = kFocusNone;
    engine::EditBox* _focusEditBox = nullptr;  // not retained
    bool _invalidForegroundRequest = false;
    int _visiting = 0;
    engine::Rect _sandRect;
    SelfGameScene* _selfGameScene = nullptr;  // not retained
    StatusLayer* _myStatusLayer = nullptr;    // not retained
    Player* _player = nullptr;
    Player* _friend = nullptr;
    AtlasManager* _atlasManager = nullptr;
    EventManager* _eventManager = nullptr;
    bool _enableTwitterBonus = false;
    WaterBoxManager* _waterBoxManager_I = nullptr;
    WaterBoxManager* _waterBoxManager_You = nullptr;
    JsonMap _overLevel99Data;
    bool _edittingStopReload = false;
    CampaignManager* _campaignManager = nullptr;
    FavoriteManager* _favoriteManager = nullptr;
    GameCoreDelegate* _delegate = nullptr;  // not retained
    VisitRow* _visitRow = nullptr;
    // A purchase posted and not yet answered.
    struct ReceiptPosting {
        std::pair<std::string, std::string> receipt;  // data and signature
        unsigned queueClears;                         // the server's clear count when it was queued
    };
    // In the order sent; answers come in the same order. A queue clear drops
    // postings without an answer.
    std::deque<ReceiptPosting> _receiptPostings;
};
