// The home scene's side of the shop purchases: the count board between the
// shop's buy buttons and its purchase commands, and the goods the shop
// reports as it closes.
#include "scene/SelfGameScene.h"

#include "Util/OnePointHelpLayer.h"
#include "Util/TouchLayer.h"
#include "engine/Array.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "scene/WindowMode.h"

void SelfGameScene::delegate_buyFishes(Fish::FISH_TYPE type) {
    if (_shopBoardLayer) _shopBoardLayer->showFish(type);
}

void SelfGameScene::delegate_buyItems(Item::ITEM_TYPE type) {
    if (_shopBoardLayer) _shopBoardLayer->showItem(type);
}

void SelfGameScene::delegate_shopLayerBeforeDestory() {
    if (_shopBoardLayer) _shopBoardLayer->destory();
}

void SelfGameScene::delegate_desideBuyFishes(Fish::FISH_TYPE type, int count) {
    if (_shopLayer) _shopLayer->desideBuyFishes(type, count);
}

void SelfGameScene::delegate_desideBuyItems(Item::ITEM_TYPE type, int count) {
    // Without its lists the shop sends nothing, so nothing would ever resume the scene.
    if (!_shopLayer || !_shopLayer->getItemList()) {
        _resumeAfterItemPurchase();
        return;
    }
    _shopLayer->desideBuyItems(type, count);
}

void SelfGameScene::delegate_releasePairBoxes() {
    pauseSchedulerAndActions();
    _pausedForItemPurchase = true;
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->removeAllPairBox();
}

void SelfGameScene::_resumeAfterItemPurchase() {
    if (!_pausedForItemPurchase) return;
    _pausedForItemPurchase = false;
    resumeSchedulerAndActions();
}

void SelfGameScene::delegate_useDiamondCancelForItem() { _resumeAfterItemPurchase(); }

void SelfGameScene::delegate_requestFailed(const std::string& message) {
    GameScene::delegate_requestFailed(message);
    _resumeAfterItemPurchase();
}

void SelfGameScene::delegage_offline(const std::string& message) {
    GameScene::delegage_offline(message);
    _resumeAfterItemPurchase();
}

void SelfGameScene::_closedShopAfterPurchase(bool help, bool tutorialStep) {
    // A failed item purchase before this one may still hold the scene.
    _resumeAfterItemPurchase();
    _resetNormalSetting();
    GameCore::sharedGameCore()->event();
    if (tutorialStep) stepTutorial();
    if (help) _showHelp();
    _showCameraButton();
}

void SelfGameScene::delegate_closedShopLayerByShoppedFish(engine::Array* fishes) {
    if (fishes) {
        for (engine::Ref* ref : *fishes) {
            auto* fish = dynamic_cast<Fish*>(ref);
            if (!fish) continue;
            if (_waterLayer) _waterLayer->putFish(fish);
            if (_fishDetailLayer) _fishDetailLayer->addPage(fish);
        }
    }
    _closedShopAfterPurchase(true, true);
}

void SelfGameScene::delegate_closedShopLayerByShoppedItem(engine::Array* items) {
    // The item edit mode that follows holds the scene still until it ends.
    _pausedForItemPurchase = false;
    if (_waterLayer) _waterLayer->setSuccessBuyItemEditMode(true);
    Item* last = nullptr;
    bool light = false;
    if (items) {
        for (engine::Ref* ref : *items) {
            auto* item = dynamic_cast<Item*>(ref);
            if (!item) continue;
            if (_waterLayer) _waterLayer->putItem(item, true);
            last = item;
            light = light || Item::isSpotLight(item->getItemType()) || Item::isLargeLight(item->getItemType());
        }
    }
    if (!last) {
        // An answer without items opens no edit mode: back to the aquarium as after a fish.
        if (_waterLayer) _waterLayer->setSuccessBuyItemEditMode(false);
        _closedShopAfterPurchase(true);
        return;
    }
    if (_windowMode) _windowMode->directEditMode(last);
    if (_touchLayer) _touchLayer->touchOn();
    stepTutorial();
    if (light) {
        _showHintLight2();
        _showHelp();
    }
}

void SelfGameScene::delegate_closedShopLayerByShoppedExp() {
    if (_statusLayer) _statusLayer->buyExpEffect();
    _closedShopAfterPurchase(true);
}

void SelfGameScene::delegate_closedShopLayerByShoppedExpLevelup() {
    if (_statusLayer) _statusLayer->buyExpEffect();
    _closedShopAfterPurchase(false);
    if (_windowMode) _windowMode->levelupMode();
}
