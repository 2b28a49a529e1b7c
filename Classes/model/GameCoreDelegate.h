#pragma once

// What the game core asks of the showing aquarium scene (home or visit),
// which registers itself with GameCore::setDelegate once it has entered.
// So far only the share report; the event, message and level-up calls join
// it with the scenes.
class GameCoreDelegate {
public:
    virtual ~GameCoreDelegate() = default;

    // A share was posted; the scene sends the share-bonus request.
    virtual void delegate_successTweet() = 0;
};
