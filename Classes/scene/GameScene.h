#pragma once

#include "engine/Layer.h"

// The base of the home and the visit scene's layer. So far only what the
// application object calls.
class GameScene : public engine::Layer {
public:
    // The app came back to the foreground; called before the engine resumes.
    // The home scene reloads the player state, the visit scene re-allows
    // foreground reloads.
    virtual void foreground() = 0;

protected:
    GameScene() = default;
};
