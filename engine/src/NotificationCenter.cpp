/*
 * Delivers named notifications by calling a member function on each matching target, in the order
 * the observers were added. Posting is synchronous: the callbacks have returned by the time
 * postNotification does. Each removal marks the observer before dropping it from the list, and a
 * post in progress, which walks its own copy, reads that mark.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed: observers may still unregister during program exit.
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender) {
    // One entry per target and name: a second one with another selector or sender is ignored until
    // the first is removed.
    if (!target || !selector || hasObserver(target, name)) return;
    _observers.push_back(std::make_shared<Observer>(Observer{target, selector, name, sender, false}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto it = std::find_if(_observers.begin(), _observers.end(),
                           [&](const auto& o) { return o->target == target && o->name == name; });
    // addObserver keeps the pair unique, so the first match is the only one.
    if (it == _observers.end()) return;
    (*it)->removed = true;
    _observers.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (const auto& observer : _observers) {
        if (observer->target == target) {
            // The mark serves the erase below and also reaches the copies held by a running post.
            observer->removed = true;
            ++removed;
        }
    }
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(), [](const auto& o) { return o->removed; }),
                     _observers.end());
    return removed;
}

void NotificationCenter::removeEveryObserver() {
    for (const auto& observer : _observers) observer->removed = true;
    _observers.clear();
}

void NotificationCenter::postNotification(const std::string& name) { postNotification(name, nullptr); }

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Callbacks may add or remove observers: walk the ones of this name as
    // they were, skipping those removed meanwhile.
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& observer : _observers) {
        // The shared pointer keeps the entry readable even if a callback removes it from the list.
        if (observer->name == name) matching.push_back(observer);
    }
    for (const auto& observer : matching) {
        if (observer->removed) continue;
        // An observer without a sender hears every post of its name, one with a sender only those
        // carrying that object. A post with no object therefore reaches only the former.
        if (observer->sender && observer->sender != object) continue;
        (observer->target->*observer->selector)(object);
    }
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const {
    return std::any_of(_observers.begin(), _observers.end(),
                       [&](const auto& o) { return o->target == target && o->name == name; });
}

}  // namespace engine
