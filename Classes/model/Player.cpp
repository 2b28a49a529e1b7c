#include "model/Player.h"

#include "model/Achievement.h"
#include "model/DailyMission.h"

Player::Player() : _achievement(new Achievement()), _dailyMission(new DailyMission()) {}

Player::~Player() {
    engine::releaseAndClear(_achievement);
    engine::releaseAndClear(_dailyMission);
}

void Player::initPlayerData(JsonMap response, bool /*isFriend*/) {
    _achievement->setupData(response);
    _dailyMission->setupData(response);
    readJsonInt(response, "fdtc", _friendDeleteTodayCount);
    readJsonInt(response, "fdtmc", _friendDeleteTodayMaxCount);
}

bool Player::isClearedAchievement(int achievementId) const {
    return _achievement->isClear(achievementId);
}

bool Player::isReceivedAchievement(int achievementId) const {
    return _achievement->isReceived(achievementId);
}

void Player::clearAchievement(int achievementId) {
    _achievement->clear(achievementId);
}

int Player::countClearAchievement() const {
    return _achievement->countClear();
}

void Player::receivedAchievement(int achievementId) {
    _achievement->received(achievementId);
}
