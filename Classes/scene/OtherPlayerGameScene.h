#pragma once

#include "model/GameCoreDelegate.h"
#include "scene/GameScene.h"

// The visit scene's layer: a friend's aquariums. So far only its life cycle
// towards the game core (registered once it has entered, forgotten when it
// goes) and its foreground step; the screen and what it does with each call
// of the game core are built with the aquarium scenes.
class OtherPlayerGameScene : public GameScene, public GameCoreDelegate {
public:
    void onEnter() override;
    // Only re-allows foreground reloads when they were disallowed.
    void foreground() override;

protected:
    OtherPlayerGameScene() = default;
    ~OtherPlayerGameScene() override;
};
