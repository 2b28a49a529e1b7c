#include "scene/StatusLayer.h"

#include "model/GameCore.h"

StatusLayer::~StatusLayer() {
    if (GameCore* core = GameCore::existingGameCore()) core->clearMyStatusLayer(this);
}
