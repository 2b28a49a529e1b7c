// The home scene's edit modes: entering and leaving them, the drop of a
// dragged fish or item (onto another aquarium's tank button or back into the
// water), the commands that store the arrangement when a mode ends and the
// tank switch that keeps the mode going.
#include "Util/AppToolBox.h"
#include "Util/ProgressBar.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"
#include "scene/SelfGameScene.h"
#include "scene/WindowMode.h"

namespace {

// An edit mode begins by pausing the scene and hiding its usual layers, and from then on each drop
// either hands the fish or item to another aquarium or settles it in the current one. A hand-over
// sets the manager's waiting-will-move flag, and that flag, together with the aquarium's changed
// light level and box flag, decides on leaving whether a sync request is sent whose answer
// finishes the work. If the water layer names a next aquarium, a covered switch replaces the
// normal end and starts the same mode there, with the scene still paused. Otherwise
// _endedEditModeCommon resumes the scene and sets the fish moving again.
constexpr float kSandLine = 66.f;
// The top-limit adjustment is asked for "up".
constexpr int kAdjustUp = 2;

WaterBoxManager* ownWaterBoxes() { return GameCore::sharedGameCore()->getWaterBoxManager(); }

// The flag must match what the array holds, because the casts are unchecked: true for fish, false
// for items. It only shows sprites and never hides them, and objects without a sprite are passed
// over.
void setSpritesVisible(engine::Array* objects, bool fish) {
    for (engine::Ref* ref : *objects) {
        engine::Sprite* sprite = fish ? static_cast<Fish*>(ref)->getSprite() : static_cast<Item*>(ref)->getSprite();
        if (sprite) sprite->setVisible(true);
    }
}

}  // namespace

// Entering -----------------------------------------------------------------------

void SelfGameScene::_enterEditMode(bool fish) {
    // The pause lasts for the whole mode, including a tank switch. It is undone by
    // _endedEditModeCommon, or by the tutorial branch when item mode ends, so a new way out of the
    // mode has to resume the scene as well.
    pauseSchedulerAndActions();
    _lockHeadsUp();
    if (_menuLayer) _menuLayer->hidden();
    if (_statusLayer) _statusLayer->hiddenAll();
    if (_waterBoxLayer) _waterBoxLayer->hidden();
    if (fish) {
        // Without a window mode or a focused fish the layer is shown with null.
        if (_fishEditLayer) _fishEditLayer->show(_windowMode ? _windowMode->getFocusFish() : nullptr);
    } else if (_itemEditLayer) {
        _itemEditLayer->show(_windowMode ? _windowMode->getFocusItem() : nullptr);
    }
    if (_waterLayer) _waterLayer->startEditMode(fish ? WaterLayer::EDIT_MODE_TYPE_FISH : WaterLayer::EDIT_MODE_TYPE_ITEM);
    _hideCameraButton();
}

void SelfGameScene::delegateChangedWindowModeToFishEditMode() { _enterEditMode(true); }

void SelfGameScene::delegateChangedWindowModeToItemEditMode() { _enterEditMode(false); }

// The drop --------------------------------------------------------------------

void SelfGameScene::touchEnded(const engine::Vec2& point) {
    GameScene::touchEnded(point);
    // Only a touch that had caught a focus counts as a drop. The base class has already handled
    // the touch by now, so returning here skips just the edit work.
    if (!_windowMode || !_windowMode->getSuccessTouchFocus()) return;
    if (_windowMode->isItemEditMode()) {
        if (Item* item = _windowMode->getFocusItem()) _dropItem(item, point);
    } else if (_windowMode->isFishEditMode()) {
        if (Fish* fish = _windowMode->getFocusFish()) _dropFish(fish, point);
    }
}

void SelfGameScene::touchCancelled(const engine::Vec2& point) {
    GameScene::touchCancelled(point);
    if (!_windowMode || !_windowMode->getSuccessTouchFocus()) return;
    if (_windowMode->isItemEditMode()) {
        // A cancelled touch has no valid drop point, so the object is rolled back and no tank
        // button is tested.
        if (Item* item = _windowMode->getFocusItem()) item->rollback();
    } else if (_windowMode->isFishEditMode()) {
        if (Fish* fish = _windowMode->getFocusFish()) fish->rollback();
    }
}

void SelfGameScene::_dropItem(Item* item, const engine::Vec2& point) {
    engine::Sprite* sprite = item->getSprite();
    WaterBoxManager* manager = ownWaterBoxes();
    WaterBox* current = _currentWaterBox();
    // Everything used further down is checked here, before the first change, so a drop is either
    // carried out whole or not at all.
    if (!sprite || !manager || !current || !_waterLayer) return;
    _waterLayer->moveItemForItemEditMode(item, point);
    // Zero means that no tank button lies under the point. An id the manager does not know gives a
    // null destination too, and both cases go on to the checks for a drop in the water.
    const int target = _waterLayer->containsWaterBox(WaterLayer::EDIT_MODE_TYPE_ITEM, point);
    WaterBox* destination = target != 0 ? manager->getWaterBox(target) : nullptr;
    if (destination) {
        Sound::fishDetail();
        // The flag stays set until the sync answer clears it. It makes leaving the mode send the
        // sync request instead of the plain close.
        manager->setWaitingWillMove(true);
        // The incoming holder keeps the item alive; the mode's focus still names it.
        destination->willAddItem(item);
        sprite->removeFromParentAndCleanup(true);
        _waterLayer->removeLightItem(item);
        current->removeItem(item);
        // Both holders changed, one by gaining the item and one by losing it, so both atlases are
        // reloaded, and only after the two lists are up to date.
        _waterLayer->reloadHolderAtlas(WaterLayer::EDIT_MODE_TYPE_ITEM, target);
        _waterLayer->reloadHolderAtlas(WaterLayer::EDIT_MODE_TYPE_ITEM, current->getWaterBoxId());
        _waterLayer->resetFocusWaterBox(target);
        if (_itemEditLayer) _itemEditLayer->hiddenControlBoard();
        return;
    }
    // Measured after the move above, so the box belongs to the drop point and not to the place
    // where the drag began.
    const engine::Rect box = sprite->boundingBox();
    const float bottom = box.getMinY();
    const float height = box.size.height;
    const float sandLine = WindowUtility::resizeY(kSandLine);
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    const float top = windowHeight - AppToolBox::deviceAdjust(kAdjustUp, 0.f);
    // Such an item may rest at or below the sand line or hang from the top limit. With a sand line
    // of 66, a limit of 960 and a height of 100, a bottom of 50 stays, a bottom of 870 reaches 970
    // and is set to Y 860, and a bottom of 500 reaches only 600 and is rolled back.
    if (item->canMoveAllSpace()) {
        if (bottom > sandLine) {
            if (bottom + height >= top) {
                sprite->setPositionY(top - height);
            } else {
                // A lamp neither stands on the sand nor hangs from the top.
                item->rollback();
            }
        }
    } else if (sprite->getPositionY() > sandLine) {
        // Other items have to stand on the sand. Here the sprite's position is compared, not the
        // bottom of its box.
        item->rollback();
    }
    // Reached after a rollback as well, since the item is still in this aquarium and can go on
    // being edited. Only the move to another tank hides the board.
    if (_itemEditLayer) _itemEditLayer->showControlBoard();
}

// Follows the same two paths as _dropItem, but a fish also has a detail page and a hunger gauge to
// take away, and in the water most of its limits depend on whether it is a hold type.
void SelfGameScene::_dropFish(Fish* fish, const engine::Vec2& point) {
    engine::Sprite* sprite = fish->getSprite();
    WaterBoxManager* manager = ownWaterBoxes();
    WaterBox* current = _currentWaterBox();
    if (!sprite || !manager || !current || !_waterLayer) return;
    _waterLayer->moveFishForFishEditMode(fish, point);
    const int target = _waterLayer->containsWaterBox(WaterLayer::EDIT_MODE_TYPE_FISH, point);
    WaterBox* destination = target != 0 ? manager->getWaterBox(target) : nullptr;
    if (destination) {
        Sound::fishDetail();
        manager->setWaitingWillMove(true);
        // The destination takes the fish before the current aquarium lets go of it, because the
        // lines between still use the fish.
        destination->willAddFish(fish);
        if (_fishDetailLayer) _fishDetailLayer->removePage(fish);
        if (ProgressBar* gauge = fish->getHungryBarNode()) gauge->removeFromParentAndCleanup(true);
        fish->removeFishSprite();
        current->removeFish(fish);
        _waterLayer->reloadHolderAtlas(WaterLayer::EDIT_MODE_TYPE_FISH, target);
        _waterLayer->reloadHolderAtlas(WaterLayer::EDIT_MODE_TYPE_FISH, current->getWaterBoxId());
        _waterLayer->resetFocusWaterBox(target);
        if (_fishEditLayer) _fishEditLayer->hiddenControlBoard();
        return;
    }
    // The point is on the board but on no button with a known aquarium, so the fish goes back
    // instead of being left behind the board.
    if (_waterLayer->getSelectBoardRect().containsPoint(point)) {
        fish->rollback();
    } else if (!fish->isHoldType()) {
        // A fish that is not a hold type may stay at any height; only its depth is drawn anew.
        fish->refreshRandomFishVertexZ();
    } else if (sprite->boundingBox().getMinY() > WindowUtility::resizeY(kSandLine)) {
        // The garden eel lives in the sand.
        fish->rollback();
    }
    if (_fishEditLayer) _fishEditLayer->showControlBoard(fish);
}

// Leaving ---------------------------------------------------------------------

void SelfGameScene::delegate_clickedExitEditModeButton() {
    if (!_windowMode || !_waterLayer) return;
    // A next aquarium set on the water layer means the player is changing tanks, which takes the
    // pseudo exit. Without one the mode is left for good.
    const bool switching = _waterLayer->getNextWaterBox() != nullptr;
    if (_windowMode->isItemEditMode()) {
        if (switching) {
            _windowMode->exitItemEditModePseudo();
        } else {
            _windowMode->exitItemEditMode();
        }
    } else if (_windowMode->isFishEditMode()) {
        if (switching) {
            _windowMode->exitFishEditModePseudo();
        } else {
            _windowMode->exitFishEditMode();
        }
    }
}

// Returns true once a switch has been started. The caller must then skip the common end, because
// the scene has to stay paused for the mode in the next aquarium.
bool SelfGameScene::_switchToNextWaterBox() {
    WaterBox* next = _waterLayer ? _waterLayer->getNextWaterBox() : nullptr;
    if (!next) return false;
    const int id = next->getWaterBoxId();
    // Cleared before the switch starts; otherwise the next exit from the mode would find the same
    // aquarium again and be taken for another switch.
    _waterLayer->setNextWaterBox(nullptr);
    _switchWaterBoxStartInEditMode(id);
    return true;
}

// The status layer is left to the callers, since they bring it back in different ways.
void SelfGameScene::_showScreenAfterEditMode() {
    if (_menuLayer) {
        _menuLayer->show();
        _menuLayer->unlock();
    }
    if (_waterBoxLayer) {
        _waterBoxLayer->show();
        _waterBoxLayer->unlock();
    }
    _showCameraButton();
}

void SelfGameScene::delegateChangedWindowModeToNormalModeFromFishEditMode() {
    WaterBoxManager* manager = ownWaterBoxes();
    WaterBox* current = _currentWaterBox();
    Server* server = Server::sharedServer();
    const bool resized = _fishEditLayer && _fishEditLayer->getChangedSize();
    // Needed after the two sync branches, which leave the next aquarium in place for their answer
    // to pick up.
    const bool next = _waterLayer && _waterLayer->getNextWaterBox();
    const JsonHandler answer = jsonhandler_sel(SelfGameScene::_response_closeFishEditModeTypeSync);
    // Fish mode shares this failure handler with item mode, in spite of its name.
    const RequestHandler failed = requesthandler_sel(SelfGameScene::_response_moveItemOfflineSync);
    // A waiting move comes first, then a change of light level or box flag. Both requests end in
    // the same answer handler, which tells them apart by the waiting flag.
    if (manager && manager->getWaitingWillMove()) {
        server->closeFishEditModeTypeSync(resized, this, answer, failed);
    } else if (current && (current->hasChangedLightDarkLevel() || current->hasChangedBoxFlag())) {
        server->changeWaterBoxStatusFishEditMode(resized, this, answer, failed);
    } else {
        // With nothing to sync, only a changed size is worth a request. No answer handler is
        // given, so the switch or the common end follows at once.
        if (resized) {
            server->closeFishEditMode(this, nullptr, requesthandler_sel(SelfGameScene::_response_moveFishOffline),
                                      requesthandler_sel(SelfGameScene::_response_moveFishTimeout));
        }
        if (_switchToNextWaterBox()) return;
        _endedEditModeCommon();
    }
    // With a next aquarium the sync answer goes on with the switch.
    if (next) return;
    // After a sync request the layers return while the answer is still pending; the scene itself
    // is resumed by the answer.
    _showScreenAfterEditMode();
    if (_fishEditLayer) _fishEditLayer->hidden();
    if (_statusLayer) _statusLayer->showFadeIn();
}

void SelfGameScene::delegateChangedWindowModeToNormalModeFromItemEditMode() {
    GameCore* core = GameCore::sharedGameCore();
    // During the tutorial nothing is sent and no tank switch is tried. The scene is resumed here
    // directly, so the common end's event request and help do not run.
    if (!core->haveFinishedTutorial()) {
        resumeSchedulerAndActions();
        _restartFishesEndedFishEditMode();
        stepTutorial();
        if (_statusLayer) {
            _statusLayer->show();
            _statusLayer->unlock();
        }
    } else {
        WaterBoxManager* manager = ownWaterBoxes();
        WaterBox* current = _currentWaterBox();
        Server* server = Server::sharedServer();
        const bool changed = current && (current->hasChangedLightDarkLevel() || current->hasChangedBoxFlag());
        // One request covers both moves and status changes here, unlike in fish mode. The plain
        // close in the other branch is sent even when nothing was changed.
        if ((manager && manager->getWaitingWillMove()) || changed) {
            server->closeItemEditModeTypeSync(this, jsonhandler_sel(SelfGameScene::_response_closeItemEditModeTypeSync),
                                              requesthandler_sel(SelfGameScene::_response_moveItemOfflineSync));
            // Called while the edited aquarium is still the current one; after the switch it would
            // apply to the next.
            core->capCurrentWaterBox();
            if (_waterLayer && _waterLayer->getNextWaterBox()) return;
        } else {
            server->closeItemEditMode(this, nullptr, requesthandler_sel(SelfGameScene::_response_moveItemOffline),
                                      requesthandler_sel(SelfGameScene::_response_moveItemTimeout));
            core->capCurrentWaterBox();
            if (_switchToNextWaterBox()) return;
            _endedEditModeCommon();
        }
    }
    if (_statusLayer) _statusLayer->showFadeIn();
    _showScreenAfterEditMode();
    if (_itemEditLayer) _itemEditLayer->hidden();
}

// Sync answers ------------------------------------------------------------------

void SelfGameScene::_response_closeFishEditModeTypeSync(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    WaterBoxManager* manager = ownWaterBoxes();
    // The light level and box flag are settled on the aquarium just edited, so this has to come
    // before the switch below makes another one current.
    if (WaterBox* current = _currentWaterBox()) {
        current->decisionLightDarkLevel();
        current->decisionBoxFlag();
    }
    // The answer to a mere status change lands here too, and then there are no moved fish to
    // reload.
    if (manager && manager->getWaitingWillMove()) {
        manager->fishMovedReload(response);
        manager->setWaitingWillMove(false);
        if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshFishHolderAtlases();
    }
    if (_switchToNextWaterBox()) return;
    _endedEditModeCommon();
}

void SelfGameScene::_response_closeItemEditModeTypeSync(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    WaterBoxManager* manager = ownWaterBoxes();
    if (WaterBox* current = _currentWaterBox()) {
        current->decisionLightDarkLevel();
        current->decisionBoxFlag();
    }
    // The reload does not depend on the waiting flag here. Clearing the flag keeps the next exit
    // from sending another sync for moves already stored.
    if (manager) {
        manager->itemMovedReload(response);
        manager->setWaitingWillMove(false);
    }
    if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshItemHolderAtlases();
    if (_switchToNextWaterBox()) return;
    _endedEditModeCommon();
}

void SelfGameScene::_response_moveItemOfflineSync(engine::Ref* request) {
    // No half-stored move may stay on the device: the sign-in loads it all again.
    if (Server* server = Server::sharedServer()) server->_observeReboot(request);
}

// The tank switch inside an edit mode ---------------------------------------------

void SelfGameScene::_switchWaterBoxStartInEditMode(int waterBoxId) {
    // The dark step reads the aquarium's id back from the cover's tag, so the cover carries the id
    // through the fade.
    engine::Sprite* cover = _addSwitchCover(waterBoxId);
    // The cover is the scene's child: its actions run while the scene is paused
    // and stop with it, so the steps never outlive the scene.
    cover->runAction(engine::Sequence::create(
        engine::FadeTo::create(kSwitchFadeSeconds, 255),
        engine::CallFunc::create([this, cover] { _call_switchWaterBoxCompletedDarkInEditMode(cover); }),
        engine::FadeTo::create(kSwitchFadeSeconds, 0),
        engine::CallFunc::create([this, cover] { _call_switchWaterBoxFinishedInEditMode(cover); })));
}

// Runs while the cover is fully opaque, so the exchange of aquariums is not seen. The mode is then
// started again on whichever aquarium is current.
void SelfGameScene::_call_switchWaterBoxCompletedDarkInEditMode(engine::Node* cover) {
    GameCore* core = GameCore::sharedGameCore();
    WaterBoxManager* manager = ownWaterBoxes();
    WaterBox* old = _currentWaterBox();
    const bool fishMode = _windowMode && _windowMode->isFishEditMode();
    // Shows the kind that is not being edited in the aquarium left behind: its items in fish mode,
    // its fish in item mode.
    if (old) setSpritesVisible(fishMode ? old->getItems() : old->getFishes(), !fishMode);
    const int id = cover ? cover->getTag() : 0;
    if (cover) cover->setTag(0);
    if (manager && manager->switchWaterBox(id)) {
        WaterBox* shown = manager->getCurrentWaterBox();
        _refillWaterLayer(old, shown);
        if (_waterLayer) _waterLayer->reloadBox();
        if (_fishDetailLayer) _fishDetailLayer->initSwitchWaterBox(shown);
        if (AtlasManager* atlases = core->getAtlasManager()) {
            atlases->refreshFishHolderAtlases();
            atlases->refreshItemHolderAtlases();
        }
        // A reserved cap is carried out now that this aquarium is the current one, and the mark is
        // cleared so it happens once.
        if (shown && shown->getReservedCap()) {
            core->capCurrentWaterBox();
            shown->setReservedCap(false);
        }
    }
    // Also after a failed switch the mode starts again, on the aquarium kept,
    // so its buttons come back.
    WaterBox* shown = _currentWaterBox();
    if (!_windowMode || !shown) return;
    if (fishMode) {
        engine::Array* fishes = shown->getFishes();
        // All fish are placed anew, but only the first takes the focus: of three fish, three move
        // and index 0 is selected. An empty aquarium gets a null focus instead of an index into an
        // empty array.
        if (fishes->count() > 0) {
            for (engine::Ref* ref : *fishes) static_cast<Fish*>(ref)->setRandomPosition();
            _windowMode->directEditModeFish(static_cast<Fish*>(fishes->objectAtIndex(0)));
        } else {
            _windowMode->nullFocusFish();
        }
    } else {
        engine::Array* items = shown->getItems();
        if (items->count() > 0) {
            _windowMode->directEditMode(static_cast<Item*>(items->objectAtIndex(0)));
        } else {
            _windowMode->nullFocusItemSwitchWaterBox();
        }
    }
}

// Last step of the fade, which lifts the switch lock and turns the keypad on again. The scene is
// not resumed, since the edit mode goes on.
void SelfGameScene::_call_switchWaterBoxFinishedInEditMode(engine::Node* cover) {
    if (cover) cover->removeFromParent();
    _switchingWaterBox = false;
    if (_waterLayer) _waterLayer->finishedReplaceWaterBox();
    setKeypadEnabled(true);
}

// The common end ----------------------------------------------------------------

void SelfGameScene::_restartFishesEndedFishEditMode() {
    WaterBox* current = _currentWaterBox();
    if (!current) return;
    for (engine::Ref* ref : *current->getFishes()) static_cast<Fish*>(ref)->move();
    // Checked once, after every fish has been told to move.
    current->formationCheck();
}

void SelfGameScene::_endedEditModeCommon() {
    resumeSchedulerAndActions();
    _followBubbleSound();
    _restartFishesEndedFishEditMode();
    GameCore* core = GameCore::sharedGameCore();
    // In this case foreground() takes over, and neither the next event nor the help is asked for
    // here.
    if (core->getEdittingStopReload()) {
        foreground();
        return;
    }
    core->event();
    _showHelp();
}
