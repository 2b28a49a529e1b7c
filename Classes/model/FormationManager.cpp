#include "model/FormationManager.h"

void FormationManager::formation(FishHolder* /*fishHolder*/, ItemHolder* /*itemHolder*/) {}

void FormationManager::execut() {}

void FormationManager::step(float /*dt*/) {}

bool FormationManager::removeFish(Fish* /*fish*/) {
    return false;
}

bool FormationManager::outFish(Fish* /*fish*/) {
    return false;
}
