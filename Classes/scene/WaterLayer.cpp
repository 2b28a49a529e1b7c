#include "scene/WaterLayer.h"

#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/DropItemHolder.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

WaterBox* currentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

}  // namespace

void WaterLayer::_show(engine::Node* node) {
    if (node && !node->getParent()) addChild(node);
}

void WaterLayer::resetSwitchWaterBox(WaterBox* waterBox) {
    if (!waterBox) return;
    for (engine::Ref* fish : *waterBox->getFishes()) static_cast<Fish*>(fish)->removeFishSprite();
    for (engine::Ref* item : *waterBox->getItems()) {
        if (engine::Sprite* sprite = static_cast<Item*>(item)->getSprite()) sprite->removeFromParent();
    }
    for (engine::Ref* moss : *waterBox->getMosses()) static_cast<engine::Node*>(moss)->removeFromParent();
    for (engine::Ref* drop : *waterBox->getDropItemHolder()->getItems()) {
        static_cast<engine::Node*>(drop)->removeFromParent();
    }
}

void WaterLayer::initSwitchWaterBox(WaterBox* waterBox) {
    if (!waterBox) return;
    for (engine::Ref* item : *waterBox->getItems()) _show(static_cast<Item*>(item)->getSprite());
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        if (!fish->getSprite() || fish->getSprite()->getParent()) continue;
        _show(fish->getSprite());
        fish->setRandomPosition();
        fish->move();
    }
}

void WaterLayer::growMoss() {
    if (WaterBox* waterBox = currentWaterBox()) {
        for (engine::Ref* moss : *waterBox->getMosses()) _show(static_cast<engine::Node*>(moss));
    }
}

void WaterLayer::dropItem() {
    if (WaterBox* waterBox = currentWaterBox()) {
        for (engine::Ref* drop : *waterBox->getDropItemHolder()->getItems()) _show(static_cast<engine::Node*>(drop));
    }
}

void WaterLayer::setWaterBoxs() { initSwitchWaterBox(currentWaterBox()); }
