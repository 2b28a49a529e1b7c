#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Observers by notification name. Neither observers nor senders are
// retained: an observer removes itself before it goes away.
//
// Posting is safe against changes from inside a callback: an observer
// removed during a post is not called any more, one added during a post
// is called from the next post on.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // `sender` filters: when set, only posts with that object reach the
    // observer. The same target and name twice keeps the first.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(Ref* target);
    void removeEveryObserver();

    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Ref* object);

    bool hasObserver(const Ref* target, const std::string& name) const;

private:
    struct Observer {
        Ref* target;
        SEL_CallFuncO selector;
        std::string name;
        Ref* sender;
        bool removed;
    };

    std::vector<std::shared_ptr<Observer>> _observers;  // order of adding
};

}  // namespace engine
