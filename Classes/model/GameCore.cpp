#include "model/GameCore.h"

#include "model/FavoriteManager.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/WaterBoxManager.h"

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
    _timeManager = new TimeManager();
    _favoriteManager = new FavoriteManager();
    _player = new Player();
}

GameCore::~GameCore() {
    engine::releaseAndClear(_timeManager);
    engine::releaseAndClear(_favoriteManager);
    engine::releaseAndClear(_player);
    engine::releaseAndClear(_waterBoxManager_I);
}

Player* GameCore::getPlayer() {
    return _player;
}

FavoriteManager* GameCore::getFavoriteManager() {
    return _favoriteManager;
}

void GameCore::initSetUp(JsonMap response) {
    _timeManager->setupData(response);
    _player->initPlayerData(response, false);
    engine::releaseAndClear(_waterBoxManager_I);
    _waterBoxManager_I = new WaterBoxManager();
    _waterBoxManager_I->initData(response);
}

int64_t GameCore::nowTimeStamp() const {
    return _timeManager->nowTimeStamp();
}

void GameCore::checkResponseData(JsonMap /*response*/) {}
