/*
 * Copies server answers into the player's own fields and into the holders it owns, and works out
 * the totals, capacities and level figures from them. Answers pass through the JSON readers, which
 * leave a value alone when its key is missing. The savers set a value first and then refresh its
 * labels through the atlas manager, while initPlayerData itself calls no refresh. Money, level and
 * achievements live in their own objects, so most getters here only forward or add two parts. The
 * holders exist from construction to destruction, and the methods use them without a null check.
 */
#include "model/Player.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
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
#include "model/PlayerLevel.h"

namespace {

// The most free diamonds a player can hold.
constexpr int64_t kMaxDiamond = 99999999;

// Must be given a 64-bit result: the clamp comes before the narrowing, so 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number.
int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Free plus purchased parts (and level plus bought capacities), held within
// the type when the server's amounts are absurd.
int sumOfParts(int free, int purchased) {
    // One operand is widened before the addition, since a sum of two ints could overflow, which is
    // undefined. 2,000,000,000 and 500,000,000 give 2,147,483,647.
    return clampToInt(static_cast<int64_t>(free) + purchased);
}

AtlasManager* atlases() {
    return GameCore::sharedGameCore()->getAtlasManager();
}

// Levels at which one aquarium holds one more fish, and one more item.
constexpr int kFishHolderUpLevels[] = {2,  3,  6,  7,  11, 13, 15, 17, 21, 23, 25, 26, 29, 31,
                                       33, 35, 36, 39, 43, 44, 46, 47, 49, 52, 53, 55, 59};
// Both level tables must stay in ascending order, because nextLevelAbove searches them by halving.
// Their last entry, 59, is what makes the answer 0 from that level on.
constexpr int kItemHolderUpLevels[] = {4,  5,  6,  8,  9,  13, 15, 17, 19, 22, 24, 27, 30, 32,
                                       33, 34, 37, 39, 42, 45, 46, 48, 49, 51, 53, 55, 59};

template <std::size_t N>
int nextLevelAbove(const int (&levels)[N], int level) {
    // Finds the first entry strictly above the level, so a level that is itself in the table
    // yields the one after it. In the fish table 7 and 8 both give 11, and 59 runs off the end and
    // gives 0.
    const int* next = std::upper_bound(std::begin(levels), std::end(levels), level);
    return next == std::end(levels) ? 0 : *next;
}

}  // namespace

// The members are built in the order Player.h declares them, so the friend holder and the money
// exist when PlayerLevel receives this, but the achievements, missions and mailbox do not yet.
Player::Player()
    : _friendHolder(new FriendHolder()),
      _money(new Money()),
      _playerLevel(new PlayerLevel(this)),
      _achievement(new Achievement()),
      _dailyMission(new DailyMission()),
      _infoHolder(new InfoHolder()) {}

// Gives back the references taken in the constructor, and for the mailbox the one of the holder
// last set by setInfoHolder.
Player::~Player() {
    engine::releaseAndClear(_friendHolder);
    engine::releaseAndClear(_infoHolder);
    engine::releaseAndClear(_money);
    engine::releaseAndClear(_playerLevel);
    engine::releaseAndClear(_achievement);
    engine::releaseAndClear(_dailyMission);
}

void Player::initPlayerData(const JsonMap& response, bool isFriend) {
    readJsonInt(response, "member_id", _id);
    readJsonString(response, "friend_code", _friendCode);
    // For a friend the two private codes are not even looked up, so a visit answer cannot put them
    // into this object.
    if (!isFriend) {
        readJsonString(response, "extend_code", _extendCode);
        readJsonString(response, "code", _code);
    }
    readJsonString(response, "name", _name);
    int totalExperience = 0;
    // The level is set up only when the total was really read; otherwise the 0 above would wipe
    // the level on an answer without that key.
    if (readJsonInt(response, "total_experience", totalExperience)) _playerLevel->setup(totalExperience);
    _readHolderLimit(response, "fish_count", "add_fish_count", _fishCount, _addFishCount);
    _readHolderLimit(response, "item_count", "add_item_count", _itemCount, _addItemCount);
    _readHolderLimit(response, "friend_count", "add_friend_count", _friendCount, _addFriendCount);
    // One variable serves all the money keys. Each setter runs only after its own read succeeded,
    // so an amount left from the key before is never stored under the next.
    int amount = 0;
    if (readJsonInt(response, "gold", amount)) _money->setGold(amount);
    if (readJsonInt(response, "purchase_gold", amount)) _money->setBuyGold(amount);
    if (readJsonInt(response, "diamond", amount)) _money->setDiamond(amount);
    if (readJsonInt(response, "purchase_diamond", amount)) _money->setBuyDiamond(amount);
    if (readJsonInt(response, "gold_ticket", amount)) _money->setGoldTicket(amount);
    readJsonInt64(response, "sign_in_timestamp", _signInTimestamp);
    reloadEventBit(response);
    checkTokenEnable(response);
    readJsonInt(response, "login_count", _loginCount);
    // The rows are added without looking for ones already held, so a repeated call on the same
    // player would list them twice. A refresh of the lists belongs in reloadData, which clears
    // first.
    for (engine::Ref* row : *FriendHolder::createRowset(response)) _friendHolder->addRow(static_cast<FriendRow*>(row));
    for (engine::Ref* row : *InfoHolder::createRowset(response)) _infoHolder->addRow(static_cast<InfoRow*>(row));
    _achievement->setupData(response);
    _dailyMission->setupData(response);
    readJsonInt(response, "fdtc", _friendDeleteTodayCount);
    readJsonInt(response, "fdtmc", _friendDeleteTodayMaxCount);
}

void Player::reloadData(const JsonMap& response) {
    readJsonInt64(response, "sign_in_timestamp", _signInTimestamp);
    readJsonInt(response, "login_count", _loginCount);
    _replaceFriends(response);
    _dailyMission->setupData(response);
    readJsonInt(response, "fdtc", _friendDeleteTodayCount);
    readJsonInt(response, "fdtmc", _friendDeleteTodayMaxCount);
    reloadEventBit(response);
    resetInfoHolder(response);
}

// Clears the holder even when the answer brings no rows, so the friend list then ends up empty.
void Player::_replaceFriends(const JsonMap& response) {
    engine::Array* rows = FriendHolder::createRowset(response);
    _friendHolder->removeAllRow();
    for (engine::Ref* row : *rows) _friendHolder->addRow(static_cast<FriendRow*>(row));
    // Without rows the labels keep the old count until the next friend change.
    if (rows->count() > 0) atlases()->refreshFriendHolderAtlases();
}

void Player::reloadEventBit(const JsonMap& response) {
    // The whole number is overwritten, not merged: a bit set here but absent from the server's
    // value is lost.
    readJsonInt(response, "member_event_bit", _eventBit);
}

void Player::checkTokenEnable(const JsonMap& response) {
    readJsonInt(response, "member_token_enable", _tokenEnable);
}

bool Player::_readHolderLimit(const JsonMap& response, const char* countKey, const char* addKey, int& count,
                              int& addCount) {
    // Both values go to locals first, so a pair with only one key present changes neither. The
    // result tells the savers whether there is anything to refresh.
    int newCount = 0;
    int newAddCount = 0;
    if (!readJsonInt(response, countKey, newCount) || !readJsonInt(response, addKey, newAddCount)) return false;
    count = newCount;
    addCount = newAddCount;
    return true;
}

// Every part stands alone, so an answer may carry any subset of the keys. With both gold keys
// present the labels are refreshed twice, the second time with both parts in place; the same holds
// for diamonds.
void Player::save(const JsonMap& response) {
    saveSystemGold(response);
    saveBuyGold(response);
    saveSystemDiamond(response);
    saveBuyDiamond(response);
    int amount = 0;
    if (readJsonInt(response, "gold_ticket", amount)) _money->setGoldTicket(amount);
    saveFishHolderLimit(response);
    saveItemHolderLimit(response);
    saveFriendHolderLimit(response);
}

void Player::saveSystemGold(const JsonMap& response) {
    int amount = 0;
    if (!readJsonInt(response, "gold", amount)) return;
    // Set before the refresh, so that the labels are renewed from the new amount.
    _money->setGold(amount);
    atlases()->refreshGoldAtlases();
}

void Player::saveBuyGold(const JsonMap& response) {
    int amount = 0;
    if (!readJsonInt(response, "purchase_gold", amount)) return;
    _money->setBuyGold(amount);
    atlases()->refreshGoldAtlases();
}

void Player::saveSystemDiamond(const JsonMap& response) {
    int amount = 0;
    if (!readJsonInt(response, "diamond", amount)) return;
    _money->setDiamond(amount);
    atlases()->refreshDiamondAtlases();
}

void Player::saveBuyDiamond(const JsonMap& response) {
    int amount = 0;
    if (!readJsonInt(response, "purchase_diamond", amount)) return;
    _money->setBuyDiamond(amount);
    atlases()->refreshDiamondAtlases();
}

void Player::saveFishHolderLimit(const JsonMap& response) {
    if (_readHolderLimit(response, "fish_count", "add_fish_count", _fishCount, _addFishCount))
        atlases()->refreshFishHolderAtlases();
}

void Player::saveItemHolderLimit(const JsonMap& response) {
    if (_readHolderLimit(response, "item_count", "add_item_count", _itemCount, _addItemCount))
        atlases()->refreshItemHolderAtlases();
}

void Player::saveFriendHolderLimit(const JsonMap& response) {
    if (_readHolderLimit(response, "friend_count", "add_friend_count", _friendCount, _addFriendCount))
        atlases()->refreshFriendHolderAtlases();
}

void Player::saveTotalExperienceNotLevelup(const JsonMap& response) {
    int totalExperience = 0;
    if (!readJsonInt(response, "total_experience", totalExperience)) return;
    // The server sends an absolute total, but the level holder takes a gain, so the difference is
    // passed: 1,500 against a held 1,200 adds 300. A lower total gives a negative gain.
    _playerLevel->plusExperienceNotLevelup(clampToInt(static_cast<int64_t>(totalExperience) - getTotalExperience()));
}

void Player::plusSystemDiamond(int n) {
    // Zero and negative amounts are ignored, so this can't be used to spend.
    if (n < 1) return;
    // Added in 64 bits and then capped: 99,999,990 plus 20 gives 99,999,999. Only the free part is
    // capped, not the purchased one.
    _money->setDiamond(static_cast<int>(std::min<int64_t>(static_cast<int64_t>(_money->getDiamond()) + n, kMaxDiamond)));
    atlases()->refreshDiamondAtlases();
}

void Player::setInfoHolder(InfoHolder* infoHolder) {
    // Null is ignored because initPlayerData adds rows to the holder without checking it.
    if (infoHolder) engine::assignRetained(_infoHolder, infoHolder);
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

int Player::getLevel() const {
    return _playerLevel->getLevel();
}

int Player::getTotalExperience() const {
    return _playerLevel->getTotalExperience();
}

int Player::getExperience() const {
    // Experience past the line of the highest level does not count. With a last line of 9,000, a
    // current line of 8,500 and a total of 9,400, the result is 500.
    const int capped = std::min(_playerLevel->getTotalExperience(), PlayerLevel::getLevelUpLine(PlayerLevel::kMaxLevel));
    // An answer may lower the total below the line of the level, which never
    // goes down: the level then shows as just begun, not as a negative number.
    return std::max(0, capped - _playerLevel->getCurrentLevelUpLine());
}

int Player::getNextLevelExperience() const {
    // The span that getExperience is measured against: with lines at 500 and 800 it is 300, and a
    // total of 620 reads as 120 of 300.
    return _playerLevel->getNextLevelUpLint() - _playerLevel->getCurrentLevelUpLine();
}

int Player::getGold() const {
    return sumOfParts(_money->getGold(), _money->getBuyGold());
}

int Player::getDiamond() const {
    // May exceed the cap on free diamonds, since purchased ones come on top: 99,999,999 and 500
    // give 100,000,499.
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

int Player::confirmFishHolderCountUpLevel() const {
    // Only the level counts here, not bought capacity: at level 26 the answer is 29.
    return nextLevelAbove(kFishHolderUpLevels, getLevel());
}

int Player::confirmItemHolderCountUpLevel() const {
    return nextLevelAbove(kItemHolderUpLevels, getLevel());
}
