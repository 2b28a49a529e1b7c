#pragma once

#include "scene/GameScene.h"

namespace engine {
class Scene;
}

// The home scene's layer: the player's own aquariums. So far only what the
// host bridge and the game core call; the screen is built with the aquarium
// scenes.
class SelfGameScene : public GameScene {
public:
    // A new, autoreleased scene holding the home layer, registered with the
    // game core before it is initialised. The caller fades to it.
    static engine::Scene* scene();
    // Loads the home scene's sprite sheets; called before the scene is built.
    static void loadSpriteFrameCache();

    // The store purchase the player started was cancelled: the request
    // indicator stops.
    virtual void buyCancel() = 0;

protected:
    SelfGameScene() = default;
    // The game core no longer reaches this scene once it is gone.
    ~SelfGameScene() override;
};
