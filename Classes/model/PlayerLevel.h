#pragma once

#include "engine/Ref.h"

class PlayerLevelDelegate;

// Level, total experience and the level lines around it, with the game's level
// curve from experience to level 1 to 450.
class PlayerLevel : public engine::Ref {
public:
    enum exp_type { EXP_TYPE_FOOD = 0, EXP_TYPE_CLEAN = 1 };

    static constexpr int kMaxLevel = 450;
    static constexpr int kMaxTotalExperience = 999999999;

    // The delegate (the owning player) is not retained.
    explicit PlayerLevel(PlayerLevelDelegate* delegate);

    // The level that a total experience reaches, 1 to 450.
    static int calculateLevel(int totalExperience);
    // The experience at which a level begins: 0 below level 2, the line of
    // level 450 above it.
    static int getLevelUpLine(int level);

    // Experience, level and both lines from a total; refreshes the experience
    // labels and gauges.
    void setup(int totalExperience);
    // Experience gained in play; a crossed level line raises the level (once,
    // however many lines) and starts the level-up. True when the level rose.
    bool plusExperience(int amount, exp_type type);
    // The same without starting the level-up: for answers that carry their own
    // level-up data. A negative amount lowers the experience, never the level.
    bool plusExperienceNotLevelup(int amount);

    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getTotalExperience() const { return _totalExperience; }
    void setTotalExperience(int totalExperience) { _totalExperience = totalExperience; }
    int getCurrentLevelUpLine() const { return _currentLevelUpLine; }
    void setCurrentLevelUpLine(int line) { _currentLevelUpLine = line; }
    int getNextLevelUpLint() const { return _nextLevelUpLine; }
    void setNextLevelUpLine(int line) { _nextLevelUpLine = line; }

private:
    bool addExperience(int amount, bool startLevelup, exp_type type);
    void applyLevelOf(int totalExperience);

    PlayerLevelDelegate* _delegate;  // not retained
    int _level = 1;
    int _totalExperience = 0;
    int _currentLevelUpLine = 0;
    int _nextLevelUpLine = 3;
};
