/*
 * Forwards a request's two outcomes to one retained caller, skipping a handler that is null.
 */
#include "network/OfflineAsErrorAdapter.h"

#include <utility>

OfflineAsErrorAdapter::OfflineAsErrorAdapter(engine::Ref* target, JsonHandler callfuncJson,
                                             RequestHandler offlineSelector)
    : _callfuncJson(callfuncJson), _offlineSelector(offlineSelector) {
    engine::assignRetained(_target, target);
}

OfflineAsErrorAdapter::~OfflineAsErrorAdapter() {
    engine::releaseAndClear(_target);
}

void OfflineAsErrorAdapter::success(JsonMap response) {
    if (_target && _callfuncJson) (_target->*_callfuncJson)(std::move(response));
}

void OfflineAsErrorAdapter::error() {
    // The offline handler receives null here, so one used through this adapter must cope without a
    // request.
    if (_target && _offlineSelector) (_target->*_offlineSelector)(nullptr);
}
