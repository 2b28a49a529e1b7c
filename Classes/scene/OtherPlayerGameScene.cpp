#include "scene/OtherPlayerGameScene.h"

#include "model/GameCore.h"

void OtherPlayerGameScene::onEnter() {
    GameScene::onEnter();
    GameCore::sharedGameCore()->setDelegate(this);
}

void OtherPlayerGameScene::foreground() {
    GameCore::sharedGameCore()->changeStatusToValidForegroundRequest();
}
