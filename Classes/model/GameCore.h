#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "network/JsonMap.h"

class FavoriteManager;
class Player;
class TimeManager;

// The root of the game model: a singleton made on first use, thrown away
// whole at every sign-in and sign-up. So far it owns the game clock, the
// player and the like data; the event queue and the aquariums join it later.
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
};
