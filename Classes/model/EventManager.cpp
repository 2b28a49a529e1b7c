/*
 * Builds events and keeps them in one array, first in, first out, except that a login bonus jumps
 * to the head. A caller looks at the head with pullEvent, marks it with startEvent and drops it
 * with endEvent; stopEvent clears the mark but leaves the event queued. The cast helpers tell
 * which kind was pulled.
 */
#include "model/EventManager.h"

#include "engine/Array.h"
#include "engine/String.h"
#include "model/Event.h"

namespace {
constexpr char kPickupFileName[] = "help_event_happy2203.png";
}

EventManager::EventManager() {
    _events = engine::Array::create();
    _events->retain();
}

EventManager::~EventManager() {
    _runningEvent = nullptr;
    engine::releaseAndClear(_events);
}

// Takes over the caller's fresh reference: once the array holds the event, the release leaves the
// queue as its owner.
void EventManager::_append(Event* event) {
    _events->addObject(event);
    event->release();
}

void EventManager::stackLoginBonusEvent() {
    Event* event = new LoginBonusEvent();
    _events->insertObject(event, 0);
    event->release();
}

void EventManager::stackAchievementEvent(int achievementId) {
    auto* event = new AchievementEvent();
    event->setAchievementId(achievementId);
    _append(event);
}

void EventManager::stackDailyEvent(int dailyId) {
    auto* event = new DailyEvent();
    event->setDailyId(dailyId);
    _append(event);
}

void EventManager::stackFavoriteRankInEvent(int year, int month, int rank, int value) {
    auto* event = new FavoriteRankInEvent();
    event->setYear(year);
    event->setMonth(month);
    event->setRank(rank);
    event->setValue(value);
    _append(event);
}

void EventManager::stackDailyPickupEvent() {
    auto* event = new DailyPickupEvent();
    event->setNo(1);
    event->setFileName(kPickupFileName);
    _append(event);
}

void EventManager::stackFriendRequestPushEvent(const std::string& key, const std::string& message) {
    auto* event = new PushEvent();
    event->setKey(engine::String::create(key));
    event->setMessage(engine::String::create(message));
    _append(event);
}

void EventManager::stackInfoEvent() {
    _append(new InfoEvent());
}

// Calling this again before endEvent gives the same event, unless a login bonus was put in front.
Event* EventManager::pullEvent() const {
    if (_events->empty()) return nullptr;
    return static_cast<Event*>(_events->objectAtIndex(0));
}

// Searches for the object instead of taking the head, so a login bonus stacked meanwhile is not
// dropped by mistake. The pointer is cleared last because the removal needs it.
void EventManager::endEvent() {
    if (!_runningEvent) return;
    // The first entry that is that very object; an equal-looking one stays queued.
    _events->removeObject(_runningEvent);
    _runningEvent = nullptr;
}

LoginBonusEvent* EventManager::loginBonusEvent(Event* event) {
    return dynamic_cast<LoginBonusEvent*>(event);
}

AchievementEvent* EventManager::achievementEvent(Event* event) {
    return dynamic_cast<AchievementEvent*>(event);
}

DailyEvent* EventManager::dailyEvent(Event* event) {
    return dynamic_cast<DailyEvent*>(event);
}

FavoriteRankInEvent* EventManager::favoriteRankInEvent(Event* event) {
    return dynamic_cast<FavoriteRankInEvent*>(event);
}

PushEvent* EventManager::friendRequestPushEvent(Event* event) {
    return dynamic_cast<PushEvent*>(event);
}

DailyPickupEvent* EventManager::dailyPickupEvent(Event* event) {
    return dynamic_cast<DailyPickupEvent*>(event);
}

InfoEvent* EventManager::infoEvent(Event* event) {
    return dynamic_cast<InfoEvent*>(event);
}
