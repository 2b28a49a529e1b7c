#pragma once

#include <cstdint>

#include "engine/network/HttpRequest.h"
#include "network/ServerHandlers.h"

// The record of one game-server command: an engine HTTP request that also
// carries what the server client needs when the answer comes back.
//
// The record retains its target, offline target and time-out target, so that
// a screen that goes away while its request waits or is in flight is never
// called after it was freed; the server client drops them (`releaseTargets`)
// once the answer has been handled or the queue was cleared.
class CustomHttpRequest : public engine::HttpRequest {
public:
    // Only the server client builds records; it gives the flags and the
    // default offline and time-out handlers their values.
    CustomHttpRequest(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson);
    ~CustomHttpRequest() override;
    CustomHttpRequest(const CustomHttpRequest&) = delete;
    CustomHttpRequest& operator=(const CustomHttpRequest&) = delete;

    // The showing scene's network indicator runs for this request.
    virtual bool getOnIndicator() const { return _onIndicator; }
    virtual void setOnIndicator(bool onIndicator) { _onIndicator = onIndicator; }
    // Game-clock time at which the request left; 0 before, or without a clock.
    virtual int64_t getBeginTimestamp() const { return _beginTimestamp; }
    virtual void setBeginTimestamp(int64_t beginTimestamp) { _beginTimestamp = beginTimestamp; }
    // The caller's tag, for its offline and time-out handlers.
    virtual int getKey() const { return _key; }
    virtual void setKey(int key) { _key = key; }
    // Runs the success and error handlers; none means that neither runs.
    virtual engine::Ref* getTarget() const { return _target; }
    virtual JsonHandler getCallfuncJson() const { return _callfuncJson; }
    virtual ErrorHandler getCallfuncErrorJson() const { return _callfuncErrorJson; }
    // A business error of an indicator request shows the failure message.
    virtual bool getNeedErrorMessage() const { return _needErrorMessage; }
    virtual void setNeedErrorMessage(bool needErrorMessage) { _needErrorMessage = needErrorMessage; }
    virtual engine::Ref* getOfflineTarget() const { return _offlineTarget; }
    virtual void setOfflineTarget(engine::Ref* offlineTarget);
    virtual RequestHandler getOfflineSelector() const { return _offlineSelector; }
    virtual void setOfflineSelector(RequestHandler offlineSelector) { _offlineSelector = offlineSelector; }
    virtual engine::Ref* getTimeoutTarget() const { return _timeoutTarget; }
    virtual void setTimeoutTarget(engine::Ref* timeoutTarget);
    virtual RequestHandler getTimeoutSelector() const { return _timeoutSelector; }
    virtual void setTimeoutSelector(RequestHandler timeoutSelector) { _timeoutSelector = timeoutSelector; }

    // Lets go of the three targets; none of the handlers can run afterwards.
    void releaseTargets();

private:
    bool _onIndicator = true;
    int64_t _beginTimestamp = 0;
    int _key = 0;
    engine::Ref* _target = nullptr;
    JsonHandler _callfuncJson = nullptr;
    ErrorHandler _callfuncErrorJson = nullptr;
    bool _needErrorMessage = true;
    engine::Ref* _offlineTarget = nullptr;
    RequestHandler _offlineSelector = nullptr;
    engine::Ref* _timeoutTarget = nullptr;
    RequestHandler _timeoutSelector = nullptr;
};
