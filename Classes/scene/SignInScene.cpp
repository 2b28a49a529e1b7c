#include "scene/SignInScene.h"

#include "engine/Scene.h"

engine::Scene* SignInScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    SignInScene* layer = SignInScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

void SignInScene::foreground() { _requestStep(); }

void SignInScene::_requestStep() { ++_requestStepRuns; }
