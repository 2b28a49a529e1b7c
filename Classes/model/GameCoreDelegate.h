#pragma once

#include <string>

class DailyPickupEvent;
class InfoEvent;
class PushEvent;

// What the game core asks of the showing aquarium scene (home or visit),
// which registers itself with GameCore::setDelegate once it has entered.
// So far the event pop-ups, plain messages, the start of a level-up and the
// share report; the confirm and level-up board calls join it with the
// scenes. The boolean results are not used.
class GameCoreDelegate {
public:
    virtual ~GameCoreDelegate() = default;

    // An event of the queue starts: the scene opens its pop-up and, when the
    // pop-up closes, calls GameCore::closeEvent.
    virtual bool delegate_executeEventByLoginBonus() = 0;
    virtual bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent* event) = 0;
    virtual bool delegate_executeEventByAchievement(int achievementId) = 0;
    virtual bool delegate_executeEventByDaily(int dailyId) = 0;
    virtual bool delegate_executeEventByFavoriteRankIn(int year, int month, int rank, int value) = 0;
    // A message of the model for the message dialog; kind 0 is a plain one.
    virtual void delegate_showMessage(const std::string& text, int kind) = 0;
    virtual void delegate_showPushMessage(PushEvent* event) = 0;
    virtual bool delegate_executeEventByInfoEvent(InfoEvent* event) = 0;

    // A level line was crossed, before the level-up answer is asked for.
    virtual void delegate_startLevelup() = 0;

    // A share was posted; the scene sends the share-bonus request.
    virtual void delegate_successTweet() = 0;
};
