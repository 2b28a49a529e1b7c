#pragma once

// What the game core asks of the showing aquarium scene (home or visit),
// which registers itself with GameCore::setDelegate once it has entered.
// So far the share report and the start of a level-up; the event, message
// and level-up board calls join it with the scenes.
class GameCoreDelegate {
public:
    virtual ~GameCoreDelegate() = default;

    // A level line was crossed, before the level-up answer is asked for.
    virtual void delegate_startLevelup() = 0;

    // A share was posted; the scene sends the share-bonus request.
    virtual void delegate_successTweet() = 0;
};
