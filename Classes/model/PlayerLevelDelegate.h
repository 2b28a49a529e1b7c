#pragma once

// The owner of a PlayerLevel (the player). Nothing is asked of it.
class PlayerLevelDelegate {
public:
    virtual ~PlayerLevelDelegate() = default;
};
