#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "model/PlayerLevelDelegate.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class String;
}  // namespace engine
class Achievement;
class DailyMission;
class Fish;
class FriendHolder;
class FriendRow;
class InfoHolder;
class InfoRow;
class Item;
class Money;
class PlayerLevel;

// The account state of one player as the server last reported it: the
// signed-in player's own, and during a visit the friend's. Answers are
// written in through the fillers and savers below; the live labels follow.
// Strings the server has not sent are empty.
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

    // The member id; 0 before sign-up.
    virtual int getId() const { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    // The public user code: others find the player by it; also the user code
    // of an account restore.
    virtual const std::string& getFriendCode() const { return _friendCode; }
    virtual void setFriendCode(const std::string& friendCode) { _friendCode = friendCode; }
    // The restore password; own player only.
    virtual const std::string& getExtendCode() const { return _extendCode; }
    virtual void setExtendCode(const std::string& extendCode) { _extendCode = extendCode; }
    // The account code the player signs in with; own player only.
    virtual const std::string& getCode() const { return _code; }
    virtual void setCode(const std::string& code) { _code = code; }
    virtual int64_t getSignInTimestamp() const { return _signInTimestamp; }
    virtual void setSignInTimestamp(int64_t timestamp) { _signInTimestamp = timestamp; }
    // Bit 0: tutorial finished; bit 2: the help on dropped items was shown.
    virtual int getEventBit() const { return _eventBit; }
    virtual void setEventBit(int eventBit) { _eventBit = eventBit; }
    // The push-message switch as the server holds it.
    virtual int getTokenEnable() const { return _tokenEnable; }
    virtual void setTokenEnable(int tokenEnable) { _tokenEnable = tokenEnable; }
    virtual int getLoginCount() const { return _loginCount; }
    virtual void setLoginCount(int loginCount) { _loginCount = loginCount; }
    // Capacities that come with the level: fish and items of one aquarium,
    // and friends.
    virtual int getFishCount() const { return _fishCount; }
    virtual void setFishCount(int count) { _fishCount = count; }
    virtual int getItemCount() const { return _itemCount; }
    virtual void setItemCount(int count) { _itemCount = count; }
    virtual int getFriendCount() const { return _friendCount; }
    virtual void setFriendCount(int count) { _friendCount = count; }
    // Capacities bought in the store.
    virtual int getAddFishCount() const { return _addFishCount; }
    virtual void setAddFishCount(int count) { _addFishCount = count; }
    virtual int getAddItemCount() const { return _addItemCount; }
    virtual void setAddItemCount(int count) { _addItemCount = count; }
    virtual int getAddFriendCount() const { return _addFriendCount; }
    virtual void setAddFriendCount(int count) { _addFriendCount = count; }
    // Set on a visited friend only: no food or cleaning mode in that aquarium.
    virtual bool getNotControl() const { return _notControl; }
    virtual void setNotControl(bool notControl) { _notControl = notControl; }
    // The mailbox rows; the holder made with the player. A null holder is refused.
    virtual InfoHolder* getInfoHolder() { return _infoHolder; }
    virtual void setInfoHolder(InfoHolder* infoHolder);
    // Friends that may be deleted today, and friends deleted today.
    virtual int getFriendDeleteTodayMaxCount() const { return _friendDeleteTodayMaxCount; }
    virtual int getFriendDeleteTodayCount() const { return _friendDeleteTodayCount; }

    // A sign-in, sign-up, restore or tutorial-end answer (isFriend false), or
    // a visit answer (isFriend true: the codes are not taken). Friend and
    // mailbox rows are appended to those held. A missing key, or one of
    // another type, leaves its value as it was; a capacity changes only when
    // both keys of its pair are present.
    void initPlayerData(const JsonMap& response, bool isFriend);
    // A reload answer: sign-in time, login count, the friend list (replaced),
    // daily missions, deletion counters, event bits and the mailbox
    // (replaced). Name, codes, level, money and capacities stay.
    void reloadData(const JsonMap& response);
    void reloadEventBit(const JsonMap& response);
    void checkTokenEnable(const JsonMap& response);
    // Money and capacities of a command answer, each with its labels.
    void save(const JsonMap& response);
    // One value (or capacity pair) each; nothing when the key is missing.
    void saveSystemGold(const JsonMap& response);
    void saveSystemDiamond(const JsonMap& response);
    void saveBuyGold(const JsonMap& response);
    void saveBuyDiamond(const JsonMap& response);
    // The new total raises the level when it reaches the next line; no
    // level-up command is sent.
    void saveTotalExperienceNotLevelup(const JsonMap& response);
    void saveFishHolderLimit(const JsonMap& response);
    void saveItemHolderLimit(const JsonMap& response);
    void saveFriendHolderLimit(const JsonMap& response);
    // A collected dropped diamond; free diamonds stop at 99,999,999.
    void plusSystemDiamond(int n);

    // Level and experience of the level holder. The experience shown is the
    // part of the total within the level (never beyond the last level line,
    // never below 0), against the level's span.
    int getLevel() const;
    int getTotalExperience() const;
    int getExperience() const;
    int getNextLevelExperience() const;
    // Coins and diamonds shown and spent are free plus purchased.
    int getGold() const;
    int getDiamond() const;
    int getGoldTicket() const;
    int getBuyGold() const;
    int getSystemGold() const;
    int getBuyDiamond() const;
    int getSystemDiamond() const;
    // Capacities: level part plus bought part.
    int fishHolderCount() const;
    int itemHolderCount() const;
    int friendHolderCount() const;
    // The next level at which one aquarium holds one more fish (or item); 0
    // from level 59 on.
    int confirmFishHolderCountUpLevel() const;
    int confirmItemHolderCountUpLevel() const;

    // The achievements, passed on to Achievement.
    bool isClearedAchievement(int achievementId) const;
    bool isReceivedAchievement(int achievementId) const;
    void clearAchievement(int achievementId);
    int countClearAchievement() const;
    void receivedAchievement(int achievementId);

    // Objects of a sale answer in the shown current aquarium: the fish of
    // "fish_id", the fish of "sfs_did_0", "sfs_did_1" ... (new autoreleased
    // array; ids without a fish are left out), the item of "item_id". Null
    // when the key or the object is missing.
    Fish* getFishByJson(const JsonMap& response);
    engine::Array* getFishesByJson(const JsonMap& response);
    Item* getItemByJson(const JsonMap& response);

    // Friends (PlayerFriends.cpp). Relation states: 1 request sent, 2 request
    // received, 3 friend. Searches take the first match in holder order.
    // Every friend row, of every relation state: the holder's own array.
    engine::Array* getAllFriends();
    // New autoreleased array of the rows in that state.
    engine::Array* getFriends(int status);
    // The row id of the member's row in that state; 0 when none.
    int convertFriendId(int memberId, int status);
    bool checkExistMemberInFriend(int memberId);
    bool checkExistMemberInFriend(int memberId, int status);
    // Removes the row with that row id; the friend labels are refreshed.
    void removeFriend(int rowId);
    // A row of a request or approval answer: a held row of that id takes its
    // state and profile, a new one goes first; the player is told.
    void reloadFriend(FriendRow* row);
    void incrementFriendDeleteTodayCount();

    // Mailbox (PlayerInfos.cpp).
    engine::Array* getInfos();
    // Every mailbox row replaced by those of the answer.
    void resetInfoHolder(const JsonMap& response);
    InfoRow* searchInfo(int infoId);
    void removeInfo(int infoId);
    int getInfoHolderUnreadCount();

    // Kinds ever bought (PlayerBuyHistory.cpp): the coin and diamond shop,
    // and with G the gold-ticket shop. A write is true when the kind is new.
    bool writeHistoryBuyFish(int fishType);
    bool checkHistoryBoughtFish(int fishType);
    bool writeHistoryBuyItem(int itemType);
    bool checkHistoryBoughtItem(int itemType);
    bool writeHistoryBuyFishG(int fishType);
    bool checkHistoryBoughtFishG(int fishType);
    bool writeHistoryBuyItemG(int itemType);
    bool checkHistoryBoughtItemG(int itemType);

    // Null when the name may be used, else the autoreleased message to show.
    static engine::String* validateName(const std::string& name);

private:
    // Both keys of a capacity pair, or neither changes.
    bool _readHolderLimit(const JsonMap& response, const char* countKey, const char* addKey, int& count,
                          int& addCount);
    void _replaceFriends(const JsonMap& response);

    FriendHolder* _friendHolder = nullptr;
    Money* _money = nullptr;
    PlayerLevel* _playerLevel = nullptr;
    Achievement* _achievement = nullptr;
    DailyMission* _dailyMission = nullptr;
    int _id = 0;
    std::string _name;
    std::string _friendCode;
    std::string _extendCode;
    std::string _code;
    int64_t _signInTimestamp = 0;
    int _eventBit = 0;
    int _tokenEnable = 0;
    int _loginCount = 0;
    int _fishCount = 0;
    int _itemCount = 0;
    int _friendCount = 0;
    int _addFishCount = 0;
    int _addItemCount = 0;
    int _addFriendCount = 0;
    bool _notControl = false;
    InfoHolder* _infoHolder = nullptr;
    int _friendDeleteTodayMaxCount = 0;
    int _friendDeleteTodayCount = 0;
};
