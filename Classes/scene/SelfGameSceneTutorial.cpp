// The home scene's side of the tutorial: the rectangles the tour points at,
// the fish it presents, the screens' events that move it on, and the end of
// the tour, which swaps the tutorial's aquarium for the answer's game state.

#include "scene/SelfGameScene.h"

#include "Util/OnePointHelpLayer.h"
#include "bridge/NativeCodeAD.h"
#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/AtlasManager.h"
#include "model/EventManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/ItemEditLayer.h"
#include "scene/WindowMode.h"

namespace {

// Asked of GameCore on every call, so the hooks below stop moving the tour as soon as the core
// reports it finished.
bool tutorialRunning() { return !GameCore::sharedGameCore()->haveFinishedTutorial(); }

}  // namespace

// The screens' events call this freely: after the tour, or once finishTutorial has set
// _tutorialLayer to null, it does nothing, so callers need no check of their own.
void SelfGameScene::stepTutorial() {
    if (tutorialRunning() && _tutorialLayer) _tutorialLayer->step();
}

// True tells the caller to hold the event back: the tour runs, its layer exists and that layer is
// not itself asking for an event. A false return leaves the event manager untouched.
bool SelfGameScene::_holdEventForTutorial() {
    if (!tutorialRunning() || !_tutorialLayer || _tutorialLayer->isAskingEvent()) return false;
    // Not running, but still at the head: the next ask after the tour shows it.
    GameCore::sharedGameCore()->getEventManager()->stopEvent();
    return true;
}

// TutorialLayerDelegate ------------------------------------------------------------

void SelfGameScene::touchEndedFromTutorial(const engine::Vec2&) {
    // During the tour a touch counts only as the next step, so the ads stay as they are.
    if (tutorialRunning()) {
        stepTutorial();
        return;
    }
    if (_windowMode && (_windowMode->isChallengeMode() || _windowMode->isFriendMode())) {
        dovunative::NativeCodeAD::displayADynamic(true);
        dovunative::NativeCodeAD::displayDovucon();
    }
}

// The step comes last, so that whatever the tour does next finds the fish both in the water and
// among the detail pages.
void SelfGameScene::presentFishInWaterBox(Fish* fish) {
    if (_waterLayer) _waterLayer->putFish(fish);
    if (_fishDetailLayer) _fishDetailLayer->addPage(fish);
    stepTutorial();
}

void SelfGameScene::growMossFromTutorial() {
    if (_waterLayer) _waterLayer->growMoss();
}

// The repeating pair check is scheduled in finishTutorial; here the tour asks for a single one
// directly.
void SelfGameScene::checkPossibleSpawnFromTutorial() {
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->checkPairFish();
}

// This and the getters after it pass the question to the layer that owns the control. A layer that
// does not exist gives a default-built Rect, so the tour can receive a rectangle that belongs to
// no button.
engine::Rect SelfGameScene::getMenuButtonRectFromTutorial() {
    return _menuLayer ? _menuLayer->getMenuButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getMenuShopButtonRectFromTutorial() {
    return _menuLayer ? _menuLayer->getMenuShopButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getShopFishBuyButtonRectFromTutorial() {
    return _shopLayer ? _shopLayer->getShopFishBuyButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getFishDetailWindowOnGrowGaugeRectFromTutorial() {
    return _fishDetailLayer ? _fishDetailLayer->getFishDetailWindowOnGrowGaugeRect() : engine::Rect();
}

engine::Rect SelfGameScene::getFishDetailWindowOnDirectGrowButtonRectFromTutorial() {
    return _fishDetailLayer ? _fishDetailLayer->getFishDetailWindowOnDirectGrowButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getFishDetailWindowExecuteDirectGrowButtonRectFromTutorial() {
    return _fishDetailLayer ? _fishDetailLayer->getFishDetailWindowExecuteDirectGrowButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getMenuFoodButtonRectFromTutorial() {
    return _menuLayer ? _menuLayer->getMenuFoodButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getStatusHolderInfoRectFromTutorial() {
    return _statusLayer ? _statusLayer->getStatusHolderInfoRect() : engine::Rect();
}

engine::Rect SelfGameScene::getShopItemTabRectFromTutorial() {
    return _shopLayer ? _shopLayer->getShopItemTabRect() : engine::Rect();
}

engine::Rect SelfGameScene::getShopItemBuyButtonRectFromTutorial() {
    return _shopLayer ? _shopLayer->getShopItemBuyButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getMenuCleanButtonRectFromTutorial() {
    return _menuLayer ? _menuLayer->getMenuCleanButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getInfoButtonRectFromTutorial() {
    return _statusLayer ? _statusLayer->getInfoButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getInfoLoginBonusTabRectFromTutorial() {
    return _infoLayer ? _infoLayer->getInfoLoginBonusTabRect() : engine::Rect();
}

engine::Rect SelfGameScene::getInfoLoginBonusButtonRectFromTutorial() {
    return _infoLayer ? _infoLayer->getInfoLoginBonusButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getInfoLayerCloseButtonRectFromTutorial() {
    return _infoLayer ? _infoLayer->getInfoLayerCloseButtonRect() : engine::Rect();
}

engine::Rect SelfGameScene::getFoodAndCleanModeEndButtonRectFromTutorial() {
    return _waterLayer ? _waterLayer->getFoodAndCleanModeEndButtonRect() : engine::Rect();
}

void SelfGameScene::lockFoodAndCleanModeEndButtonRectFromTutorial() {
    if (_waterLayer) _waterLayer->lockFoodAndCleanModeEndButtonRect();
}

void SelfGameScene::unlockFoodAndCleanModeEndButtonRectFromTutorial() {
    if (_waterLayer) _waterLayer->unlockFoodAndCleanModeEndButtonRect();
}

// The screens' events that move the tour on -----------------------------------------

void SelfGameScene::delegate_endedOpenMenuBoard() { stepTutorial(); }

void SelfGameScene::delegate_beginCloseShopLayer() {
    _uncover();
    stepTutorial();
}

// An item purchase may have paused the scene in delegate_releasePairBoxes. A shop closed without
// goods must lift that pause here, or the scene would stay frozen; without such a pause the call
// does nothing.
void SelfGameScene::delegate_endedCloseShopLayer() {
    _resumeAfterItemPurchase();
    _closedPanel(false);
    stepTutorial();
}

void SelfGameScene::delegate_switchItemTab() { stepTutorial(); }

void SelfGameScene::delegate_clickedDirectGrowButton() { stepTutorial(); }

// Only the tour closes the detail window after a direct growth. In normal play the early return
// leaves it to the player.
void SelfGameScene::delegate_successedDirectGrowFish() {
    if (!tutorialRunning()) return;
    if (_fishDetailLayer) _fishDetailLayer->forceClose();
    stepTutorial();
}

// The base handling runs first, so the tour steps on from its result; the cleaning button below
// keeps the same order.
void SelfGameScene::delegate_clickedFoodButton() {
    GameScene::delegate_clickedFoodButton();
    stepTutorial();
}

void SelfGameScene::delegate_clickedCleaningButton() {
    GameScene::delegate_clickedCleaningButton();
    stepTutorial();
}

void SelfGameScene::delegate_openedMailBoxLayer() {
    _cover();
    stepTutorial();
}

void SelfGameScene::delegate_switchPresentTab() { stepTutorial(); }

void SelfGameScene::delegate_closedMailBoxLayer() {
    _closedPanel(true);
    stepTutorial();
}

// The end of the tour ------------------------------------------------------------------

void SelfGameScene::finishTutorial(const JsonMap& response) {
    // Runs in a fixed order: what shows the tutorial's aquarium is emptied, the answer's data is
    // read, the screen is filled again from it, and only then do the timers and the next event
    // start. Clearing after initData would throw away the aquariums just loaded.
    GameCore* core = GameCore::sharedGameCore();
    WaterBoxManager* manager = core->getWaterBoxManager_I();
    // An item edit mode still open ends as its close button would end it.
    if (_windowMode && _windowMode->isItemEditMode() && _waterLayer) _waterLayer->clickCloseButtonForEditMode();
    // Pair boxes are reached through the current aquarium, so they go before manager->removeAll()
    // drops it.
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->removeAllPairBox();
    if (_fishDetailLayer) _fishDetailLayer->removeAll();
    // The tutorial's item leaves the screen with its aquarium; the answer brings it back placed.
    if (_itemEditLayer) _itemEditLayer->removeAll();
    if (manager) manager->removeAll();

    core->getPlayer()->initPlayerData(response, false);
    if (manager) manager->initData(response);
    // Asked for anew, because the aquarium fetched before the clearing is gone. The new one is
    // tied to the existing water layer before its fish are put there.
    if (WaterBox* waterBox = _currentWaterBox()) {
        waterBox->setWaterLayer(_waterLayer);
        if (engine::Array* fishes = waterBox->getFishesOrderBuy()) {
            for (engine::Ref* object : *fishes) {
                auto* fish = dynamic_cast<Fish*>(object);
                // An entry that is not a Fish is passed over; the rest are still placed.
                if (!fish) continue;
                if (_waterLayer) _waterLayer->putFish(fish);
                if (_fishDetailLayer) _fishDetailLayer->addPage(fish);
            }
        }
    }
    // The layers outlive the swap, so their numbers and bars would go on showing the tutorial's
    // values until they are redrawn from the new player data.
    if (AtlasManager* atlases = core->getAtlasManager()) {
        atlases->refreshLevelAtlases();
        atlases->refreshExperienceAtlases();
        atlases->refreshExperienceBars();
        atlases->refreshGoldAtlases();
        atlases->refreshDiamondAtlases();
        atlases->refreshFishHolderAtlases();
        atlases->refreshItemHolderAtlases();
    }
    core->reloadInfoBadge();

    if (_waterLayer) _waterLayer->reload();
    if (_cameraLayer) _cameraLayer->show(false);
    // The shop layer is kept as well; without this it would open at the tab and scroll position
    // the tour left behind.
    if (_shopLayer) {
        _shopLayer->resetFocusTab();
        _shopLayer->resetAllScrollViewContentOffset();
    }
    // From now on the login bonus board draws above the dialog and the pop-ups.
    if (_loginBonusLayer && _loginBonusLayer->getParent() == this) reorderChild(_loginBonusLayer, 3);

    // Started only now, so that the timed checks begin with the answer's fish in place.
    schedule(schedule_sel(SelfGameScene::_scheduleCheckPairFish), kPairCheckSeconds);
    _start_schedule_reloadFishHungryPercent();
    _start_schedule_reloadFishGrowSize();

    // The member is cleared before the layer goes, so a call that comes back during the removal
    // finds no layer. It also makes _holdEventForTutorial return false, so the event asked for
    // below is not held back.
    if (_tutorialLayer) {
        TutorialLayer* layer = _tutorialLayer;
        _tutorialLayer = nullptr;
        layer->removeFromParentAndCleanup(true);
    }
    // Stacking comes before the ask, so that event() can already find what was added.
    core->stackPickupEvent();
    core->event();
    setKeypadEnabled(true);
}
