#include "model/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Array.h"
#include "model/Achievement.h"
#include "model/AtlasManager.h"
#include "model/DailyMission.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/GameCore.h"
#include "model/InfoHolder.h"
#include "model/InfoRow.h"
#include "model/Money.h"
#include "model/OtherPlayerInfo.h"
#include "model/PlayerLevel.h"

namespace {

// Free plus purchased parts, held within the type when the server's amounts
// are absurd.
int sumOfParts(int free, int purchased) {
    const int64_t sum = static_cast<int64_t>(free) + purchased;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Player::Player()
    : _friendHolder(new FriendHolder()),
      _money(new Money()),
      _playerLevel(new PlayerLevel(this)),
      _achievement(new Achievement()),
      _dailyMission(new DailyMission()),
      _infoHolder(new InfoHolder()) {}

Player::~Player() {
    engine::releaseAndClear(_friendHolder);
    engine::releaseAndClear(_infoHolder);
    engine::releaseAndClear(_money);
    engine::releaseAndClear(_playerLevel);
    engine::releaseAndClear(_achievement);
    engine::releaseAndClear(_dailyMission);
}

void Player::initPlayerData(JsonMap response, bool /*isFriend*/) {
    int totalExperience = 0;
    if (readJsonInt(response, "total_experience", totalExperience)) _playerLevel->setup(totalExperience);
    int amount = 0;
    if (readJsonInt(response, "gold", amount)) _money->setGold(amount);
    if (readJsonInt(response, "purchase_gold", amount)) _money->setBuyGold(amount);
    if (readJsonInt(response, "diamond", amount)) _money->setDiamond(amount);
    if (readJsonInt(response, "purchase_diamond", amount)) _money->setBuyDiamond(amount);
    if (readJsonInt(response, "gold_ticket", amount)) _money->setGoldTicket(amount);
    for (engine::Ref* row : *FriendHolder::createRowset(response)) _friendHolder->addRow(static_cast<FriendRow*>(row));
    for (engine::Ref* row : *InfoHolder::createRowset(response)) _infoHolder->addRow(static_cast<InfoRow*>(row));
    _achievement->setupData(response);
    _dailyMission->setupData(response);
    readJsonInt(response, "fdtc", _friendDeleteTodayCount);
    readJsonInt(response, "fdtmc", _friendDeleteTodayMaxCount);
}

void Player::setInfoHolder(InfoHolder* infoHolder) {
    if (infoHolder) engine::assignRetained(_infoHolder, infoHolder);
}

engine::Array* Player::getAllFriends() {
    return _friendHolder->getRowset();
}

engine::Array* Player::getFriends(int status) {
    engine::Array* rows = engine::Array::create();
    for (engine::Ref* object : *_friendHolder->getRowset()) {
        auto* row = static_cast<FriendRow*>(object);
        const OtherPlayerInfo* info = row->getOtherPlayerInfo();
        if (info && info->getStatus() == status) rows->addObject(row);
    }
    return rows;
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

void Player::saveSystemGold(JsonMap response) {
    int gold = 0;
    if (!readJsonInt(response, "gold", gold)) return;
    _money->setGold(gold);
    GameCore::sharedGameCore()->getAtlasManager()->refreshGoldAtlases();
}

void Player::save(JsonMap response) {
    AtlasManager* atlases = GameCore::sharedGameCore()->getAtlasManager();
    int value = 0;
    if (readJsonInt(response, "gold", value)) {
        _money->setGold(value);
        atlases->refreshGoldAtlases();
    }
    if (readJsonInt(response, "purchase_gold", value)) {
        _money->setBuyGold(value);
        atlases->refreshGoldAtlases();
    }
    if (readJsonInt(response, "diamond", value)) _money->setDiamond(value);
    if (readJsonInt(response, "purchase_diamond", value)) _money->setBuyDiamond(value);
    if (readJsonInt(response, "gold_ticket", value)) _money->setGoldTicket(value);
}

int Player::getLevel() const {
    return _playerLevel->getLevel();
}

int Player::getTotalExperience() const {
    return _playerLevel->getTotalExperience();
}

int Player::getExperience() const {
    const int capped = std::min(_playerLevel->getTotalExperience(), PlayerLevel::getLevelUpLine(PlayerLevel::kMaxLevel));
    return capped - _playerLevel->getCurrentLevelUpLine();
}

int Player::getNextLevelExperience() const {
    return _playerLevel->getNextLevelUpLint() - _playerLevel->getCurrentLevelUpLine();
}

int Player::getGold() const {
    return sumOfParts(_money->getGold(), _money->getBuyGold());
}

int Player::getDiamond() const {
    return sumOfParts(_money->getDiamond(), _money->getBuyDiamond());
}

int Player::getGoldTicket() const {
    return _money->getGoldTicket();
}

int Player::getBuyGold() const {
    return _money->getBuyGold();
}

int Player::getSystemGold() const {
    return _money->getGold();
}

int Player::getBuyDiamond() const {
    return _money->getBuyDiamond();
}

int Player::getSystemDiamond() const {
    return _money->getDiamond();
}

int Player::fishHolderCount() const {
    return sumOfParts(_fishCount, _addFishCount);
}

int Player::itemHolderCount() const {
    return sumOfParts(_itemCount, _addItemCount);
}

int Player::friendHolderCount() const {
    return sumOfParts(_friendCount, _addFriendCount);
}
