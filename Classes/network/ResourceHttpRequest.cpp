/*
 * Holds its own reference to the completion target beside the registered callback, and gives it up
 * only on replacement or in the destructor.
 */
#include "network/ResourceHttpRequest.h"

ResourceHttpRequest::ResourceHttpRequest(const std::string& fileName, resource_type resourceType)
    : _fileName(fileName), _resourceType(resourceType) {}

ResourceHttpRequest::~ResourceHttpRequest() {
    engine::releaseAndClear(_heldTarget);
}

void ResourceHttpRequest::setCompletionTarget(engine::Ref* target, engine::SEL_HttpResponse selector) {
    engine::assignRetained(_heldTarget, target);
    setResponseCallback(target, selector);
}
