#pragma once

#include <string>

#include "engine/Ref.h"
#include "network/JsonMap.h"

class DailyPickupEvent;
class Fish;
class InfoEvent;
class PushEvent;

// What the game core asks of the showing aquarium scene (home or visit),
// which registers itself with GameCore::setDelegate once it has entered and
// clears the registration when it goes. The boolean results are not used.
class GameCoreDelegate {
public:
    virtual ~GameCoreDelegate() = default;

    // An event of the queue starts: the scene opens its pop-up and, when the
    // pop-up closes, calls GameCore::closeEvent.
    virtual bool delegate_executeEventByLoginBonus() = 0;
    virtual bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent* event) = 0;
    virtual bool delegate_executeEventByAchievement(int achievementId) = 0;
    // Daily mission 0 to 5.
    virtual bool delegate_executeEventByDaily(int dailyId) = 0;
    virtual bool delegate_executeEventByFavoriteRankIn(int year, int month, int rank, int value) = 0;
    // A message of the model for the message dialog; kind 0 is a plain one.
    virtual void delegate_showMessage(const std::string& text, int kind) = 0;
    // OK and Cancel call their selector on the target with the data.
    virtual void delegate_showConfirmMessage(const std::string& text, engine::Ref* target,
                                             engine::SEL_CallFuncO confirmSelector,
                                             engine::SEL_CallFuncO cancelSelector, engine::Ref* data) = 0;
    virtual void delegate_showPushMessage(PushEvent* event) = 0;
    virtual bool delegate_executeEventByInfoEvent(InfoEvent* event) = 0;

    // A level line was crossed, before the level-up answer is asked for.
    virtual void delegate_startLevelup() = 0;
    // The level-up answer for the level-up board; the scene copies what it keeps.
    virtual void delegate_showLevelupBoard(const JsonMap& response) = 0;
    // No operation of the model calls it.
    virtual void delegate_addBornFish(const JsonMap& response) = 0;

    // A share was posted; the scene sends the share-bonus request.
    virtual void delegate_successTweet() = 0;
    // A birth request succeeded: the new fish enters the aquarium screen.
    virtual void delegate_sendNewFish(Fish* fish) = 0;
    // Renders the current aquarium into that file of the writable directory.
    virtual void delegate_capWaterBox(const std::string& fileName) = 0;
    // The aquarium's thumbnail file changed: its pictures are read anew.
    virtual void delegate_reloadCap(int waterBoxId) = 0;
};
