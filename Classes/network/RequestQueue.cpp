/*
 * Sends queued commands one at a time. send marks the head as in flight but leaves it in the
 * queue; delQueue must then remove it and clear the mark before the next send can hand over
 * another record.
 */
#include "network/RequestQueue.h"

#include <algorithm>

#include "engine/network/HttpClient.h"
#include "model/GameCore.h"
#include "network/CustomHttpRequest.h"
#include "network/ServerSettings.h"

RequestQueue::~RequestQueue() {
    delAllQueues();
}

void RequestQueue::addQueue(CustomHttpRequest* request) {
    if (!request) return;
    request->retain();
    _requests.push_back(request);
}

void RequestQueue::delQueue(CustomHttpRequest* request) {
    // Cleared even when the record is no longer queued, since delAllQueues may have removed it
    // already.
    _inFlight = nullptr;
    const auto found = std::find(_requests.begin(), _requests.end(), request);
    if (found == _requests.end()) return;
    _requests.erase(found);
    request->release();
}

void RequestQueue::delAllQueues() {
    _inFlight = nullptr;
    ++_clearCount;
    // Taken out first: a target freed below may queue or clear again.
    std::vector<CustomHttpRequest*> cleared;
    cleared.swap(_requests);
    for (CustomHttpRequest* request : cleared) {
        // Targets go before the queue's own reference, because the record may be freed by the
        // release.
        request->releaseTargets();
        request->release();
    }
}

bool RequestQueue::hasQueue(CustomHttpRequest* request) const {
    return std::find(_requests.begin(), _requests.end(), request) != _requests.end();
}

CustomHttpRequest* RequestQueue::getQueue() const {
    return _requests.empty() ? nullptr : _requests.front();
}

CustomHttpRequest* RequestQueue::send() {
    if (_inFlight || _requests.empty()) return nullptr;
    CustomHttpRequest* request = _requests.front();
    // Marked before the client gets the request, so a nested send returns null instead of sending
    // the head twice.
    _inFlight = request;
    request->setBeginTimestamp(GameCore::sharedGameCore()->nowTimeStamp());
    engine::HttpClient* client = engine::HttpClient::getInstance();
    ServerSettings::applyTo(client);
    client->send(request);
    return request;
}
