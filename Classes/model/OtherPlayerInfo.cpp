/*
 * Manages the retained name reference, released on destruction.
 */
#include "model/OtherPlayerInfo.h"

#include "engine/String.h"

OtherPlayerInfo::~OtherPlayerInfo() {
    engine::releaseAndClear(_name);
}

void OtherPlayerInfo::setName(engine::String* name) {
    engine::assignRetained(_name, name);
}
