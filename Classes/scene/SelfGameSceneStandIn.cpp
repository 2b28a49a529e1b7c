// The home scene's entry until the home screen is built: a bare home layer
// that the start-up scenes can fade to, and no sheets of its own yet.
#include <new>

#include "engine/Scene.h"
#include "model/GameCore.h"
#include "scene/SelfGameScene.h"

namespace {

class BareHomeLayer : public SelfGameScene {
public:
    void foreground() override {}
    void buyCancel() override {}
};

}  // namespace

engine::Scene* SelfGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new (std::nothrow) BareHomeLayer();
    if (!scene || !layer) {
        delete layer;
        return nullptr;
    }
    GameCore::sharedGameCore()->setSelfGameScene(layer);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

void SelfGameScene::loadSpriteFrameCache() {}
