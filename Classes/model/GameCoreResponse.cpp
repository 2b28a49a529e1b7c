#include <string>

#include "model/Achievement.h"
#include "model/DailyMission.h"
#include "model/EventManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/JsonRecords.h"

namespace {

void stackDaily(EventManager* events, DailyMission* missions, int mission) {
    events->stackDailyEvent(mission);
    missions->clearMission(mission);
}

}  // namespace

void GameCore::checkResponseData(const JsonMap& response) {
    // Achievements the player has not cleared yet, each queued once even when
    // an answer repeats it; a present entry that is no number is passed over.
    NumberedJsonKeys achievementKeys("pca_ids_%d");
    for (int i = 0; i < Achievement::kMaxIdsPerAnswer; ++i) {
        const std::string* key = achievementKeys.at(i);
        if (!key || !hasJsonKey(response, *key)) break;
        int achievementId = 0;
        if (!readJsonInt(response, *key, achievementId) || _player->isClearedAchievement(achievementId)) continue;
        _eventManager->stackAchievementEvent(achievementId);
        _player->clearAchievement(achievementId);
    }

    // Missions 1 to 5 bring their coins; mission 0 brings none of its own.
    DailyMission* missions = _player->getDailyMission();
    bool rewardedMission = false;
    for (int mission = 1; mission < DailyMission::kMissionCount; ++mission) {
        if (!hasJsonKey(response, "day_p_" + std::to_string(mission))) continue;
        stackDaily(_eventManager, missions, mission);
        rewardedMission = true;
    }
    if (rewardedMission) _player->saveSystemGold(response);
    if (hasJsonKey(response, "day_p_0")) stackDaily(_eventManager, missions, 0);

    int year = 0;
    int month = 0;
    int rank = 0;
    int value = 0;
    if (readJsonInt(response, "f_r_in_y", year) && readJsonInt(response, "f_r_in_m", month) &&
        readJsonInt(response, "f_r_in_r", rank) && readJsonInt(response, "f_r_in_v", value)) {
        _eventManager->stackFavoriteRankInEvent(year, month, rank, value);
    }
}
