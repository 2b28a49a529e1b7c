// The game core's side of the event queue: when the next event may start,
// what the scene is told to show, and the events of answers and the host.
#include "engine/String.h"
#include "model/CampaignManager.h"
#include "model/Event.h"
#include "model/EventManager.h"
#include "model/GameCore.h"
#include "model/GameCoreDelegate.h"

void GameCore::event() {
    if (isFocusNativeView()) return;  // releasing the focus asks again
    if (_eventManager->isEventing()) return;
    Event* head = _eventManager->pullEvent();
    if (!head) return;
    // Without a scene nothing can be shown: the head waits for the next call.
    if (!_delegate) return;

    // The login bonus, pickup, notice and ranking pop-ups belong at home; a
    // visit holds them, and everything behind them, back.
    if (EventManager::loginBonusEvent(head)) {
        if (!isHome()) return;
        _eventManager->startEvent(head);
        _delegate->delegate_executeEventByLoginBonus();
    } else if (DailyPickupEvent* pickup = EventManager::dailyPickupEvent(head)) {
        if (!isHome()) return;
        _eventManager->startEvent(head);
        _delegate->delegate_executeEventByDailyPickupEvent(pickup);
    } else if (InfoEvent* info = EventManager::infoEvent(head)) {
        if (!isHome()) return;
        _eventManager->startEvent(head);
        _delegate->delegate_executeEventByInfoEvent(info);
    } else if (AchievementEvent* achievement = EventManager::achievementEvent(head)) {
        _eventManager->startEvent(head);
        _delegate->delegate_executeEventByAchievement(achievement->getAchievementId());
    } else if (DailyEvent* daily = EventManager::dailyEvent(head)) {
        _eventManager->startEvent(head);
        _delegate->delegate_executeEventByDaily(daily->getDailyId());
    } else if (FavoriteRankInEvent* rankIn = EventManager::favoriteRankInEvent(head)) {
        if (!isHome()) return;
        _eventManager->startEvent(head);
        _delegate->delegate_executeEventByFavoriteRankIn(rankIn->getYear(), rankIn->getMonth(), rankIn->getRank(),
                                                         rankIn->getValue());
    } else if (PushEvent* push = EventManager::friendRequestPushEvent(head)) {
        _eventManager->startEvent(head);
        _delegate->delegate_showPushMessage(push);
    }
}

void GameCore::closeEvent() {
    _eventManager->endEvent();
}

void GameCore::stackPickupEvent() {
    if (_campaignManager->enablePickupEvent1()) _eventManager->stackDailyPickupEvent();
}

void GameCore::_stackLoginEvents(const JsonMap& response) {
    if (!hasJsonKey(response, "login_count")) return;
    _eventManager->stackLoginBonusEvent();
    stackPickupEvent();
}

void GameCore::observedPushMessage(const std::string& type, const std::string& message) {
    if (!_delegate) return;
    if (type != "friend" && type != "message") return;
    _eventManager->stackFriendRequestPushEvent(type, message);
    event();
}
