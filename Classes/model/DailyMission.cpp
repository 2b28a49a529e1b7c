/*
 * Stores mission flags from the server's numbered keys and lets the game set or query them by
 * index.
 */
#include "model/DailyMission.h"

#include <string>

void DailyMission::setupData(const JsonMap& response) {
    for (int mission = 0; mission < kMissionCount; ++mission) {
        double number = 0;
        if (readJsonDouble(response, "day_" + std::to_string(mission), number)) _missions[mission] = number != 0;
    }
}

void DailyMission::clearMission(int mission) {
    if (mission >= 0 && mission < kMissionCount) _missions[mission] = true;
}

// The range test comes first, so an outside index never reaches the array.
bool DailyMission::isClearedMission(int mission) const {
    return mission >= 0 && mission < kMissionCount && _missions[mission];
}
