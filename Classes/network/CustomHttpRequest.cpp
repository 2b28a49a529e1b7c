/*
 * Manages the references that a queued command holds on its handler targets. Setting a target goes
 * through assignRetained, and the destructor repeats releaseTargets even when the queue already
 * called it, so that method must tolerate targets that are already cleared.
 */
#include "network/CustomHttpRequest.h"

CustomHttpRequest::CustomHttpRequest(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson)
    : _callfuncJson(callfuncJson), _callfuncErrorJson(callfuncErrorJson) {
    engine::assignRetained(_target, target);
}

CustomHttpRequest::~CustomHttpRequest() {
    releaseTargets();
}

void CustomHttpRequest::setOfflineTarget(engine::Ref* offlineTarget) {
    engine::assignRetained(_offlineTarget, offlineTarget);
}

void CustomHttpRequest::setTimeoutTarget(engine::Ref* timeoutTarget) {
    engine::assignRetained(_timeoutTarget, timeoutTarget);
}

void CustomHttpRequest::releaseTargets() {
    // Each release may free a target whose destructor reaches back here.
    engine::releaseAndClear(_target);
    engine::releaseAndClear(_offlineTarget);
    engine::releaseAndClear(_timeoutTarget);
}
