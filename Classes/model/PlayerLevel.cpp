#include "model/PlayerLevel.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/AtlasManager.h"
#include "model/GameCore.h"

namespace {

// How much more experience level L needs than level L - 1: a band either adds
// a fixed increment to the previous step or has a fixed step.
struct StepBand {
    int lastLevel;
    int increment;  // 0: the step is `fixed`
    int fixed;
};

constexpr StepBand kStepBands[] = {
    {6, 15, 0},        {9, 25, 0},        {12, 50, 0},       {20, 75, 0},       {25, 100, 0},
    {30, 120, 0},      {50, 150, 0},      {70, 200, 0},      {90, 0, 10000},    {100, 0, 12000},
    {110, 0, 16000},   {120, 0, 18000},   {130, 0, 20000},   {140, 0, 22000},   {150, 0, 24000},
    {160, 0, 26000},   {170, 0, 28000},   {180, 0, 30000},   {190, 0, 32000},   {200, 0, 34000},
    {220, 0, 36000},   {240, 0, 38000},   {250, 0, 40000},   {270, 0, 42000},   {290, 0, 44000},
    {320, 0, 46000},   {350, 0, 48000},   {449, 0, 50000},
};

// lines[L] is the experience at which level L begins; index 0 is unused.
using LevelLines = std::array<int, PlayerLevel::kMaxLevel + 1>;

LevelLines buildLevelLines() {
    LevelLines lines{};
    lines[1] = 0;
    lines[2] = 3;
    lines[3] = 18;
    int step = 15;  // step(2)
    const StepBand* band = kStepBands;
    for (int level = 3; level < PlayerLevel::kMaxLevel; ++level) {
        while (level > band->lastLevel) ++band;
        step = band->increment ? step + band->increment : band->fixed;
        lines[level + 1] = lines[level] + step;
    }
    return lines;
}

const LevelLines& levelLines() {
    static const LevelLines lines = buildLevelLines();
    return lines;
}

int clampTotalExperience(int64_t total) {
    return static_cast<int>(std::clamp<int64_t>(total, 0, PlayerLevel::kMaxTotalExperience));
}

AtlasManager* atlasManager() {
    return GameCore::sharedGameCore()->getAtlasManager();
}

}  // namespace

PlayerLevel::PlayerLevel(PlayerLevelDelegate* delegate) : _delegate(delegate) {}

int PlayerLevel::calculateLevel(int totalExperience) {
    const LevelLines& lines = levelLines();
    if (totalExperience < lines[2]) return 1;
    // The last line from level 2 on that is not above the experience.
    const auto first = lines.begin() + 2;
    return static_cast<int>(std::upper_bound(first, lines.end(), totalExperience) - lines.begin()) - 1;
}

int PlayerLevel::getLevelUpLine(int level) {
    if (level < 2) return 0;
    return levelLines()[std::min(level, kMaxLevel)];
}

void PlayerLevel::applyLevelOf(int totalExperience) {
    _level = calculateLevel(totalExperience);
    // At the top the lines stay those around the last level, so the gauge
    // fills up to the last step and stops.
    const int lower = std::min(_level, kMaxLevel - 1);
    _currentLevelUpLine = getLevelUpLine(lower);
    _nextLevelUpLine = getLevelUpLine(lower + 1);
}

void PlayerLevel::setup(int totalExperience) {
    _totalExperience = clampTotalExperience(totalExperience);
    applyLevelOf(_totalExperience);
    AtlasManager* atlases = atlasManager();
    atlases->refreshExperienceAtlases();
    atlases->refreshExperienceBars();
}

bool PlayerLevel::plusExperience(int amount, exp_type type) {
    return addExperience(amount, true, type);
}

bool PlayerLevel::plusExperienceNotLevelup(int amount) {
    return addExperience(amount, false, EXP_TYPE_FOOD);
}

bool PlayerLevel::addExperience(int amount, bool startLevelup, exp_type type) {
    _totalExperience = clampTotalExperience(static_cast<int64_t>(_totalExperience) + amount);
    if (_level >= kMaxLevel) return false;

    AtlasManager* atlases = atlasManager();
    bool levelRose = false;
    if (_totalExperience >= _nextLevelUpLine) {
        applyLevelOf(_totalExperience);
        levelRose = true;
        atlases->refreshLevelAtlases();
        if (startLevelup) {
            GameCore::sharedGameCore()->levelup(type == EXP_TYPE_FOOD ? GameCore::LEVELUP_TYPE_FOOD
                                                                      : GameCore::LEVELUP_TYPE_CLEAN);
        }
    }
    atlases->refreshExperienceAtlases();
    atlases->refreshExperienceBars();
    return levelRose;
}
