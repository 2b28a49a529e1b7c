/*
 * Keeps a push message's two strings retained while the event holds them and releases them with
 * it.
 */
#include "model/Event.h"

#include "engine/String.h"

PushEvent::~PushEvent() {
    engine::releaseAndClear(_key);
    engine::releaseAndClear(_message);
}

void PushEvent::setKey(engine::String* key) {
    engine::assignRetained(_key, key);
}

void PushEvent::setMessage(engine::String* message) {
    engine::assignRetained(_message, message);
}
