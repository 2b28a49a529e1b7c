#pragma once

#include "scene/GameScene.h"

// The visit scene's layer: a friend's aquariums. So far only its life cycle
// towards the game core (registered once it has entered; the game scene
// forgets it when it goes) and its foreground step; the screen and what it
// does with each call of the game core are built with the visit.
class OtherPlayerGameScene : public GameScene {
public:
    void onEnter() override;
    // Only re-allows foreground reloads when they were disallowed.
    void foreground() override;

protected:
    OtherPlayerGameScene() = default;
};
