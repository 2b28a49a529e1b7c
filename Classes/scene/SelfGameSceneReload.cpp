// The home scene's reload, foreground and visits: the reload command on a
// return from the background or from a visit and the merge of its answer,
// the start of a visit, the return from it, and the stop of breeding before
// a verdict ends the scene.
#include "scene/SelfGameScene.h"

#include "Util/PNAtlas.h"
#include "Util/TouchLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "fish/Fish.h"
#include "fish/FishLoad.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemLoad.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/AtlasManager.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/OtherPlayerGameScene.h"
#include "scene/WindowMode.h"

void SelfGameScene::foreground() {
    GameCore* core = GameCore::sharedGameCore();
    core->setEdittingStopReload(false);
    if (!core->haveFinishedTutorial()) return;
    if (!core->canForegroundRequest()) {
        // The game itself sent the player out: this one return is skipped.
        core->changeStatusToValidForegroundRequest();
        return;
    }
    const bool itemEdit = _windowMode && _windowMode->isItemEditMode();
    const bool boughtItemEdit = itemEdit && _waterLayer && _waterLayer->getSuccessBuyItemEditMode();
    if ((_windowMode && _windowMode->isFishEditMode()) || (itemEdit && !boughtItemEdit)) {
        core->setEdittingStopReload(true);
        return;
    }
    // No fish of the old state steps while the answer is merged.
    if (!itemEdit) unscheduleUpdate();
    _sendReload();
}

void SelfGameScene::_sendReload() {
    dovunative::NativeCodeLauncher::releaseMemory();
    Server::sharedServer()->reload(this, jsonhandler_sel(SelfGameScene::_reloadSuccess),
                                   errorhandler_sel(SelfGameScene::_reloadError),
                                   requesthandler_sel(SelfGameScene::_reloadOffline));
}

void SelfGameScene::_reloadSuccess(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    core->setEdittingStopReload(false);
    core->getPlayer()->reloadData(response);
    _showDropItemHint();
    if (FavoriteManager* likes = core->getFavoriteManager()) {
        likes->initHistory(response, _windowMode && _windowMode->isFavoriteMode());
    }

    // Every aquarium the player holds, whatever its id; only the shown one's new fish are placed.
    WaterBoxManager* manager = core->getWaterBoxManager_I();
    WaterBox* current = manager ? manager->getCurrentWaterBox() : nullptr;
    engine::Array* placed = nullptr;
    if (manager) {
        for (engine::Ref* ref : *manager->getWaterboxes()) {
            auto* waterBox = static_cast<WaterBox*>(ref);
            engine::Array* made = waterBox->convertFish(response);
            if (waterBox == current) placed = made;
        }
    }
    if (placed) placed->retain();
    if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshFishHolderAtlases();
    const bool fishEdit = _windowMode && _windowMode->isFishEditMode();
    const bool itemEdit = _windowMode && _windowMode->isItemEditMode();
    if (placed) {
        for (engine::Ref* ref : *placed) {
            auto* fish = static_cast<Fish*>(ref);
            // A fish under a scripted move keeps the place it is being moved to.
            if (fish->getNotControl()) continue;
            fish->setRandomPosition();
            if (_waterLayer) _waterLayer->putFish(fish);
            if (_fishDetailLayer) _fishDetailLayer->addPage(fish);
            if (fishEdit || itemEdit) fish->stopSwim();
            if (itemEdit) fish->fishVisibleFalse();
        }
        placed->release();
    }
    if (current) current->reloadPairBox();
    // In cleaning mode the moss and drops being cleaned stay as they are.
    if (manager && !(_windowMode && _windowMode->isCleaningMode())) {
        manager->convertMosses(response);
        manager->convertDropItems(response);
    }
    core->reload(response);
    _reloadFriendLists();
    if (_infoLayer) _infoLayer->reloadList();
    if (_favoriteLayer) _favoriteLayer->reloadHistoryAll();
    core->reloadInfoBadge();
    if (_waterLayer) {
        _waterLayer->growMoss();
        _waterLayer->dropItem();
    }
    if (_touchOffForVisit) {
        // The return from a visit turned the aquarium's touches off; a panel
        // still open turns them on when it closes.
        _touchOffForVisit = false;
        if (_touchLayer && _windowMode && _windowMode->isNormalMode()) _touchLayer->touchOn();
    }
    if (!itemEdit) {
        if (current) current->formationCheck();
        scheduleUpdate();
        core->event();
        if (OnePointHelpLayer* help = getOnePointHelpLayer()) help->show();
    }
    if (core->getEnableTwitterBonus() && _cameraLayer) _cameraLayer->showTwitterBonusBoard();
}

// The state on the device can no longer be trusted: the sign-in loads it whole again.
void SelfGameScene::_reloadError() { Server::sharedServer()->_observeReboot(); }

void SelfGameScene::_reloadOffline(engine::Ref* request) { Server::sharedServer()->_observeReboot(request); }

// Visits -------------------------------------------------------------------------

void SelfGameScene::delegate_visit(VisitRow* row) {
    if (!row) return;
    _adOff();
    pauseSchedulerAndActions();
    GameCore::sharedGameCore()->accessFriend(row);
    Server::sharedServer()->visitFriend(row, this, jsonhandler_sel(SelfGameScene::_visitSuccess),
                                        errorhandler_sel(SelfGameScene::_visitError),
                                        requesthandler_sel(SelfGameScene::_visitOffline));
}

void SelfGameScene::_visitSuccess(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    core->initSetUpFriend(response);
    if (FavoriteManager* likes = core->getFavoriteManager()) likes->initFavoriteTodayCount(response);
    engine::Scene* visit = OtherPlayerGameScene::scene();
    if (!visit) {
        // No visit to show: at home again, as after a refusal.
        core->releaseFriend();
        _visitError();
        return;
    }
    setKeypadEnabled(false);
    unscheduleUpdate();
    unscheduleAllSelectors();
    // This scene keeps its layers and its panel; the director stops it and
    // starts it again at the return.
    engine::Director::getInstance()->pushScene(visit);
}

void SelfGameScene::_visitError() {
    GameCore::sharedGameCore()->accessHome();
    _adOn();
    resumeSchedulerAndActions();
}

void SelfGameScene::_visitOffline(engine::Ref* request) {
    Server::sharedServer()->_observeOffline(request);
    _visitError();
}

namespace {

// Sheets the friend's fish and items needed and the home aquarium does not.
void unloadSheetsNotIn(WaterLayer* waterLayer) {
    if (!waterLayer) return;
    FishSpriteFrameManager* fishSheets = FishSpriteFrameManager::sharedInstance();
    // A copy: unloading drops records from the list walked.
    engine::Array* fishLoads = engine::Array::create();
    if (engine::Array* loads = fishSheets->getFishLoads()) fishLoads->addObjectsFromArray(loads);
    for (engine::Ref* ref : *fishLoads) {
        auto* load = static_cast<FishLoad*>(ref);
        if (!waterLayer->existFish(load->getType(), load->getRank(), load->getKindType())) {
            fishSheets->unLoadSpriteFrame(load->getType(), load->getRank(), load->getKindType());
        }
    }
    ItemSpriteFrameManager* itemSheets = ItemSpriteFrameManager::sharedInstance();
    engine::Array* itemLoads = engine::Array::create();
    if (engine::Array* loads = itemSheets->getItemLoads()) itemLoads->addObjectsFromArray(loads);
    for (engine::Ref* ref : *itemLoads) {
        auto* load = static_cast<ItemLoad*>(ref);
        if (!waterLayer->existItem(load->getType())) itemSheets->unLoadSpriteFrame(load->getType());
    }
}

}  // namespace

void SelfGameScene::returnOtherPlayerGameScene() {
    _hideCameraButton();
    unloadSheetsNotIn(_waterLayer);
    for (PNAtlas::PNATLAS_TYPE type : {PNAtlas::PNATLAS_TYPE_VISIT_LEVEL, PNAtlas::PNATLAS_TYPE_VISIT_EXPERIENCE,
                                       PNAtlas::PNATLAS_TYPE_VISIT_LAST_SIGN_IN}) {
        PNAtlas::removeTexture(type);
    }
    _stopBubbleSoundSchedule();
    unscheduleUpdate();
    if (_touchLayer) _touchLayer->touchOff();
    _touchOffForVisit = true;
    _adOn();
    WaterBox* waterBox = _currentWaterBox();
    if (waterBox && waterBox->existBubble()) _startBubbleSoundSchedule();
    // Its answer starts the frame step again and asks for the next event.
    _sendReload();
}

// Verdicts -----------------------------------------------------------------------

void SelfGameScene::_stopBreeding() {
    unschedule(schedule_sel(SelfGameScene::_scheduleCheckPairFish));
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->removeAllPairBox();
}

void SelfGameScene::delegate_reboot(const std::string& message) {
    _stopBreeding();
    GameScene::delegate_reboot(message);
}

void SelfGameScene::delegate_maintenance(const std::string& message) {
    _stopBreeding();
    GameScene::delegate_maintenance(message);
}

void SelfGameScene::delegate_extend(const std::string& message) {
    _stopBreeding();
    GameScene::delegate_extend(message);
}

void SelfGameScene::delegate_end(const std::string& message) {
    _stopBreeding();
    GameScene::delegate_end(message);
}

void SelfGameScene::_reloadFriendLists() {
    if (_friendLayer) {
        _friendLayer->reloadFriendList();
        _friendLayer->reloadFriendRequestList();
        _friendLayer->reloadFriendApprovalList();
        _friendLayer->reloadSearchList();
    }
}
