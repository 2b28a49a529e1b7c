#pragma once

#include <string>

// How the server client reports to the showing scene. A message is valid
// for the duration of the call. Scenes implement it beside their other
// interfaces and are never deleted through it.
class ServerDelegate {
public:
    // A request with the indicator was queued.
    virtual void delegate_startRequestIndicator() = 0;
    // A request with the indicator succeeded; after its success handler.
    virtual void delegate_requestSuccess() = 0;
    // A business error of a request with the indicator and the failure message.
    virtual void delegate_requestFailed(const std::string& message) = 0;
    // The queue was cleared; the game cannot go on (unreadable answer, time-out).
    virtual void delegate_reboot(const std::string& message) = 0;
    // No network.
    virtual void delegage_offline(const std::string& message) = 0;
    // Result code 2; the queue was cleared.
    virtual void delegate_maintenance(const std::string& message) = 0;
    // Result code 3: the app must be updated.
    virtual void delegate_update(const std::string& message) = 0;
    // Result code 4: the account moved to another device; the queue was cleared.
    virtual void delegate_extend(const std::string& message) = 0;
    // Result code 9: the service has ended; the queue was cleared.
    virtual void delegate_end(const std::string& message) = 0;
    // An answer came for a request that a queue clear had removed in flight.
    virtual void delegate_stopIndicator() = 0;

protected:
    ~ServerDelegate() = default;
};
