#include "scene/LegalScene.h"

#include "engine/Scene.h"

engine::Scene* LegalScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    LegalScene* layer = LegalScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}
