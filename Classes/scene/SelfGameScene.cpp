#include "scene/SelfGameScene.h"

#include "model/GameCore.h"

SelfGameScene::~SelfGameScene() {
    if (GameCore* core = GameCore::existingGameCore()) core->clearSelfGameScene(this);
}
