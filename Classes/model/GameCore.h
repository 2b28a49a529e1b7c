#pragma once

#include "engine/Ref.h"

class FavoriteManager;
class Player;

// The root of the game model: a singleton made on first use, thrown away
// whole at every sign-in and sign-up. So far it owns the player and the like
// data only; the clock, the event queue and the aquariums join it later.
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

protected:
    GameCore();
    ~GameCore() override;

private:
    Player* _player = nullptr;
    FavoriteManager* _favoriteManager = nullptr;
};
