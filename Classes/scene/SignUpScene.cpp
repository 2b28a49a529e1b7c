#include "scene/SignUpScene.h"

#include "engine/Scene.h"

engine::Scene* SignUpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    SignUpScene* layer = SignUpScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}
