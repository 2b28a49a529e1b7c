#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class EditBox;
}

class AtlasManager;
class FavoriteManager;
class GameCoreDelegate;
class Player;
class TimeManager;
class WaterBoxManager;

// The root of the game model: a singleton made on first use, thrown away
// whole at every sign-in and sign-up. So far it owns the game clock, the
// player, the like data and the player's aquariums; the event queue and the
// friend visit join it later.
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
    virtual FavoriteManager* getFavoriteManager();
    // The player's own aquariums; none until set-up.
    virtual WaterBoxManager* getWaterBoxManager_I() { return _waterBoxManager_I; }
    // The aquariums shown: the player's own until friend visits exist.
    WaterBoxManager* getWaterBoxManager() { return _waterBoxManager_I; }

    // Fills the model from the answer of sign-in, sign-up or account restore:
    // the clock, the player and a new set of own aquariums.
    void initSetUp(JsonMap response);

    // The game clock, and its time in Unix seconds (0 until set up).
    TimeManager* getTimeManager() { return _timeManager; }
    int64_t nowTimeStamp() const;

    // Every answer with result code 0 passes here before the caller's own
    // handler. It takes out the events that answers report (achievements,
    // daily missions, like-ranking placements) once the event queue and the
    // player's achievements exist; until then no answer carries anything the
    // model keeps from here.
    void checkResponseData(JsonMap response);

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
    // Web view: the host hides it. Edit box: its keyboard closes.
    void hideFocusNativeView();
    // Web view: the host shows it again. An edit box stays closed.
    void showFocusNativeView();

    // The host reports a posted share: the scene is told.
    void successTweet();

    // The host left the app for something of its own (a purchase, a share, a
    // page): the next return to the foreground does not reload. The scenes'
    // foreground handlers read the flag, skip one reload and clear it.
    void changeStatusToInvalidForegroundRequest() { _invalidForegroundRequest = true; }
    void changeStatusToValidForegroundRequest() { _invalidForegroundRequest = false; }
    bool canForegroundRequest() const { return !_invalidForegroundRequest; }

    // An incoming push message from the host. Types "friend" and "message"
    // are for the player while a scene is registered; any other type, and
    // every push before a scene registered, is dropped.
    void observedPushMessage(const std::string& type, const std::string& message);
    // Until the event queue exists, the accepted push messages are only kept
    // here, oldest first.
    struct PushMessage {
        std::string type;
        std::string message;
    };
    const std::vector<PushMessage>& getObservedPushMessages() const { return _observedPushMessages; }

    // Store purchase posting (GameCoreReceipt.cpp). A purchase the host's
    // store charged is kept in the record store as pending until the game
    // server accepted it, so it survives failures and restarts.
    void checkReceiptForAndroid(const std::string& purchaseData, const std::string& signature);
    // A purchase is pending: both its data and its signature are stored.
    bool existOldReceipt() const;

protected:
    GameCore();
    ~GameCore() override;

private:
    enum { kFocusNone = 0, kFocusInfoCustomWebView = 1, kFocusEditBox = 2 };

    TimeManager* _timeManager = nullptr;
    AtlasManager* _atlasManager = nullptr;
    Player* _player = nullptr;
    FavoriteManager* _favoriteManager = nullptr;
    WaterBoxManager* _waterBoxManager_I = nullptr;
    int _focusNativeView = kFocusNone;
    engine::EditBox* _focusEditBox = nullptr;  // not retained
    bool _invalidForegroundRequest = false;
    GameCoreDelegate* _delegate = nullptr;  // not retained
    std::vector<PushMessage> _observedPushMessages;
};
