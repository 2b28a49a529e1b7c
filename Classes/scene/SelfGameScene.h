#pragma once

#include "scene/GameScene.h"

// The home scene's layer: the player's own aquariums. So far only what the
// host bridge and the game core call; the screen is built with the aquarium
// scenes.
class SelfGameScene : public GameScene {
public:
    // The store purchase the player started was cancelled: the request
    // indicator stops.
    virtual void buyCancel() = 0;

protected:
    SelfGameScene() = default;
    // The game core no longer reaches this scene once it is gone.
    ~SelfGameScene() override;
};
