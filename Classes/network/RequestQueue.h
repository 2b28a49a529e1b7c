#pragma once

#include <vector>

#include "engine/Ref.h"

class CustomHttpRequest;

// The server client's queue: records in arrival order, each retained, of
// which at most the head is in flight.
class RequestQueue : public engine::Ref {
public:
    RequestQueue() = default;
    ~RequestQueue() override;
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;

    // Appends and retains.
    void addQueue(CustomHttpRequest* request);
    // Clears the in-flight mark; removes and releases the record when queued.
    void delQueue(CustomHttpRequest* request);
    // Clears the in-flight mark and removes every record. Their targets are
    // let go at once: none of their handlers runs any more, also not for a
    // record that the HTTP client still holds.
    void delAllQueues();
    // How many times the queue was cleared: a record queued before the last
    // clear will never be answered.
    unsigned getClearCount() const { return _clearCount; }
    bool hasQueue(CustomHttpRequest* request) const;
    // The head, or null.
    CustomHttpRequest* getQueue() const;
    // Hands the head to the HTTP client, stamped with the game clock, unless
    // a record is in flight or none waits; the record handed over, or null.
    CustomHttpRequest* send();

private:
    std::vector<CustomHttpRequest*> _requests;
    CustomHttpRequest* _inFlight = nullptr;
    unsigned _clearCount = 0;
};
