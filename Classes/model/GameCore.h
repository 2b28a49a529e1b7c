#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "network/JsonMap.h"

class FavoriteManager;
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

    virtual Player* getPlayer();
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

protected:
    GameCore();
    ~GameCore() override;

private:
    TimeManager* _timeManager = nullptr;
    Player* _player = nullptr;
    FavoriteManager* _favoriteManager = nullptr;
    WaterBoxManager* _waterBoxManager_I = nullptr;
};
