#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {
class Array;
}

class Event;
class LoginBonusEvent;
class AchievementEvent;
class DailyEvent;
class FavoriteRankInEvent;
class PushEvent;
class DailyPickupEvent;
class InfoEvent;

// The game core's queue of things to show, one at a time. The login bonus
// goes to the head; everything else is appended. The running event stays in
// the queue until it is ended.
class EventManager : public engine::Ref {
public:
    EventManager();
    ~EventManager() override;

    // In front of everything, the running event included.
    void stackLoginBonusEvent();
    void stackAchievementEvent(int achievementId);
    void stackDailyEvent(int dailyId);
    void stackFavoriteRankInEvent(int year, int month, int rank, int value);
    void stackDailyPickupEvent();
    void stackFriendRequestPushEvent(const std::string& key, const std::string& message);
    void stackInfoEvent();

    // The head of the queue, left in place; null when empty.
    Event* pullEvent() const;
    bool isEventing() const { return _runningEvent != nullptr; }
    void startEvent(Event* event) { _runningEvent = event; }
    void stopEvent() { _runningEvent = nullptr; }
    // Takes the running event out of the queue; nothing when none runs.
    void endEvent();

    // The queue, head first; for reading.
    engine::Array* getEvents() const { return _events; }

    // The event as that kind, or null when it is of another kind or null.
    static LoginBonusEvent* loginBonusEvent(Event* event);
    static AchievementEvent* achievementEvent(Event* event);
    static DailyEvent* dailyEvent(Event* event);
    static FavoriteRankInEvent* favoriteRankInEvent(Event* event);
    static PushEvent* friendRequestPushEvent(Event* event);
    static DailyPickupEvent* dailyPickupEvent(Event* event);
    static InfoEvent* infoEvent(Event* event);

private:
    void _append(Event* event);

    engine::Array* _events = nullptr;
    Event* _runningEvent = nullptr;  // held by the queue, not retained here
};
