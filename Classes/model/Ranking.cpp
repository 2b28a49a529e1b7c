/*
 * Manages the row's hold on its name, from setter to destructor.
 */
#include "model/Ranking.h"

#include "engine/String.h"

Ranking::~Ranking() {
    engine::releaseAndClear(_name);
}

void Ranking::setName(engine::String* name) {
    engine::assignRetained(_name, name);
}
