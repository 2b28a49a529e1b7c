#include "model/GameCore.h"

#include "model/FavoriteManager.h"
#include "model/Player.h"

namespace {
GameCore* s_sharedGameCore = nullptr;
}

GameCore* GameCore::sharedGameCore() {
    if (!s_sharedGameCore) s_sharedGameCore = new GameCore();
    return s_sharedGameCore;
}

GameCore* GameCore::existingGameCore() {
    return s_sharedGameCore;
}

void GameCore::releaseGameCore() {
    engine::releaseAndClear(s_sharedGameCore);
}

GameCore::GameCore() {
    _favoriteManager = new FavoriteManager();
    _player = new Player();
}

GameCore::~GameCore() {
    engine::releaseAndClear(_favoriteManager);
    engine::releaseAndClear(_player);
}

Player* GameCore::getPlayer() {
    return _player;
}

FavoriteManager* GameCore::getFavoriteManager() {
    return _favoriteManager;
}
