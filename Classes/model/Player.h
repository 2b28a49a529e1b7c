#pragma once

#include <string>

#include "engine/Ref.h"
#include "model/PlayerLevelDelegate.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class Achievement;
class DailyMission;
class FriendHolder;
class InfoHolder;
class Money;
class PlayerLevel;

// The account state of one player. So far it holds the account id, code and
// name, level and experience, money, the friend and mailbox rows, the
// achievements and daily missions and the daily friend-deletion counters; the
// rest of the account joins it with the account model.
class Player : public engine::Ref, public PlayerLevelDelegate {
public:
    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Owned; they live as long as the player.
    virtual PlayerLevel* getPlayerLevel() { return _playerLevel; }
    virtual Achievement* getAchievement() { return _achievement; }
    virtual DailyMission* getDailyMission() { return _dailyMission; }
    // The mailbox rows; the holder made with the player. A null holder is refused.
    virtual InfoHolder* getInfoHolder() { return _infoHolder; }
    virtual void setInfoHolder(InfoHolder* infoHolder);

    // The member id; 0 before sign-up.
    virtual int getId() const { return _id; }
    virtual void setId(int id) { _id = id; }
    // The account code the player signs in with; empty when there is none.
    virtual const std::string& getCode() const { return _code; }
    virtual void setCode(const std::string& code) { _code = code; }

    // The player's name; empty until given.
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }

    // Friends that may be deleted today, and friends deleted today; 0 when made.
    virtual int getFriendDeleteTodayMaxCount() const { return _friendDeleteTodayMaxCount; }
    virtual int getFriendDeleteTodayCount() const { return _friendDeleteTodayCount; }

    // Fills the account from a player-data answer. For now the total
    // experience, the money, the friend and mailbox rows (appended to those
    // held), the achievements, the daily missions, "fdtc" and "fdtmc" are
    // read; a missing key, or one of another type, leaves its value as it was.
    void initPlayerData(JsonMap response, bool isFriend);

    // Every friend row, of every relation state: the holder's own array.
    engine::Array* getAllFriends();
    // A new autoreleased array of the rows in that relation state, in holder order.
    engine::Array* getFriends(int status);

    // Capacities that come with the level, and those bought in the store.
    virtual int getFishCount() const { return _fishCount; }
    virtual void setFishCount(int count) { _fishCount = count; }
    virtual int getItemCount() const { return _itemCount; }
    virtual void setItemCount(int count) { _itemCount = count; }
    virtual int getFriendCount() const { return _friendCount; }
    virtual void setFriendCount(int count) { _friendCount = count; }
    virtual int getAddFishCount() const { return _addFishCount; }
    virtual void setAddFishCount(int count) { _addFishCount = count; }
    virtual int getAddItemCount() const { return _addItemCount; }
    virtual void setAddItemCount(int count) { _addItemCount = count; }
    virtual int getAddFriendCount() const { return _addFriendCount; }
    virtual void setAddFriendCount(int count) { _addFriendCount = count; }

    // Level and experience of the level holder. The experience shown is the
    // part of the total within the level (never beyond the last level line),
    // against the level's span.
    int getLevel() const;
    int getTotalExperience() const;
    int getExperience() const;
    int getNextLevelExperience() const;

    // "gold" into the free coins, with the coin labels; nothing without it.
    void saveSystemGold(JsonMap response);
    // The money of a command's answer, each key only when present: "gold"
    // and "purchase_gold" (coin labels redrawn for each), "diamond",
    // "purchase_diamond" and "gold_ticket". The holder sizes join it with
    // the holder limits.
    void save(JsonMap response);

    // Coins and diamonds shown and spent are free plus purchased.
    int getGold() const;
    int getDiamond() const;
    int getGoldTicket() const;
    int getBuyGold() const;
    int getSystemGold() const;
    int getBuyDiamond() const;
    int getSystemDiamond() const;

    // Fish and item capacity of one aquarium, and of the friend list (friends
    // in relation state 3): level part plus bought part.
    int fishHolderCount() const;
    int itemHolderCount() const;
    int friendHolderCount() const;

    // The achievements, passed on to Achievement.
    bool isClearedAchievement(int achievementId) const;
    bool isReceivedAchievement(int achievementId) const;
    void clearAchievement(int achievementId);
    int countClearAchievement() const;
    void receivedAchievement(int achievementId);

private:
    FriendHolder* _friendHolder = nullptr;
    Money* _money = nullptr;
    PlayerLevel* _playerLevel = nullptr;
    Achievement* _achievement = nullptr;
    DailyMission* _dailyMission = nullptr;
    InfoHolder* _infoHolder = nullptr;
    int _id = 0;
    std::string _code;
    std::string _name;
    int _fishCount = 0;
    int _itemCount = 0;
    int _friendCount = 0;
    int _addFishCount = 0;
    int _addItemCount = 0;
    int _addFriendCount = 0;
    int _friendDeleteTodayMaxCount = 0;
    int _friendDeleteTodayCount = 0;
};
