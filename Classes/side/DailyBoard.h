#pragma once

#include "side/ChallengeBoard.h"

// A row of the daily-mission list; unlike a challenge, a mission loses its
// stamp when a new day begins.
class DailyBoard : public ChallengeBoard {
public:
    static DailyBoard* createWithSpriteFrameName(const std::string& frameName, int id);

    // Clears the flag and takes the stamp off.
    void unCheck();

protected:
    friend class ChallengeBoard;
    DailyBoard() = default;
};
