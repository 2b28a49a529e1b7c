#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"
#include "network/ServerHandlers.h"

// Stands as a request's target for a caller whose offline handler also
// answers business errors: success goes on to the caller's success handler,
// an error to the caller's offline handler with no request. A request has
// one target for both, and the handler kinds differ, so the adapter carries
// the caller's pair instead of a cast between member-function types. It
// retains the caller for as long as the request retains it.
class OfflineAsErrorAdapter : public engine::Ref {
public:
    // The target is retained.
    OfflineAsErrorAdapter(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector);
    ~OfflineAsErrorAdapter() override;
    OfflineAsErrorAdapter(const OfflineAsErrorAdapter&) = delete;
    OfflineAsErrorAdapter& operator=(const OfflineAsErrorAdapter&) = delete;

    void success(JsonMap response);
    void error();

private:
    engine::Ref* _target = nullptr;
    JsonHandler _callfuncJson = nullptr;
    RequestHandler _offlineSelector = nullptr;
};
