/*
 * Ties the aquarium scene together: it steps the shown tank each frame, sends touches where the
 * window mode wants them, and passes events between the menu, status, edit, message and water
 * layers. Once the entry transition is over it becomes the delegate of the game core, the server
 * and the friend cloud, and its destructor withdraws from all three. The window mode is the shared
 * state that most handlers check first. A tank switch runs under a black cover with the scene
 * paused, and server verdicts end the busy indicator before they show a message or lead back to
 * sign-in.
 */
#include "scene/GameScene.h"

#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/Sound.h"
#include "Util/TouchLayer.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Transition.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/FormationManager.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/SignInScene.h"
#include "scene/WindowMode.h"

GameScene::~GameScene() {
    // Asks for an existing core only, and accepts that there may be none left when the scene goes.
    if (GameCore* core = GameCore::existingGameCore()) core->clearDelegate(this);
    Server* server = Server::sharedServer();
    // The next scene may have registered itself already while this one was fading out, so only
    // this scene's own registration is cleared.
    if (server->getDelegate() == this) server->setDelegate(nullptr);
    FriendCloud::sharedFriendCloud()->clearDelegate(this);
}

WaterBox* GameScene::_currentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    // Null while the core has no manager, so callers check the result before using the tank.
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

void GameScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Registering here rather than at creation means callbacks start to arrive only when the
    // transition has finished.
    GameCore::sharedGameCore()->setDelegate(this);
    Server::sharedServer()->setDelegate(this);
    FriendCloud::sharedFriendCloud()->setDelegate(this);
    if (_touchLayer) _touchLayer->touchOn();
    scheduleUpdate();
    schedule(schedule_sel(GameScene::_schedule_checkNoContainItem), kDepthShuffleSeconds);
}

void GameScene::update(float dt) {
    WaterBox* waterBox = _currentWaterBox();
    if (waterBox && waterBox->getFormationManager()) waterBox->getFormationManager()->step(dt);
    // Feeding is stepped in food mode, and also in level-up mode if food mode was the one it
    // interrupted.
    if (_waterLayer && _windowMode &&
        (_windowMode->isFoodMode() || (_windowMode->isLevelupMode() && _windowMode->isFoodPreMode()))) {
        // Food keeps sinking and fish keep eating while the level-up board shows.
        _waterLayer->stepFoodMode(dt);
    }
    // Runs in every mode, in addition to the food step above.
    if (_waterLayer) _waterLayer->step(dt);
    if (WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager()) manager->step();
}

// Timers ---------------------------------------------------------------------

void GameScene::_schedule_checkNoContainItem(float) {
    if (_waterLayer) _waterLayer->checkNoContainItem();
}

void GameScene::_start_schedule_reloadFishHungryPercent() {
    // This timer and the growth timer are not started on entry with the others; they wait for
    // their own start calls.
    schedule(schedule_sel(GameScene::_schedule_reloadFishHungryPercent), kHungrySeconds);
}

void GameScene::_start_schedule_reloadFishGrowSize() {
    schedule(schedule_sel(GameScene::_schedule_reloadFishGrowSize), kGrowSeconds);
}

void GameScene::_schedule_reloadFishHungryPercent(float) {
    // Hunger is not refreshed while a fish's details are open.
    if (_windowMode && _windowMode->isFishDetailMode()) return;
    WaterBox* waterBox = _currentWaterBox();
    if (!waterBox || waterBox->getFishes()->count() == 0) return;
    // Read once, so all fish in this pass are measured against the same moment.
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    engine::Array* leaving = engine::Array::create();
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        fish->refreshHungryParam(now);
        // Checked after the refresh, so the percentage is current; fish outside a school have
        // nothing to leave.
        if (fish->getFormation() && fish->getHungryPercent() <= kLeaveSchoolHunger) leaving->addObject(fish);
    }
    // The leavers are gathered first and dissolved after the loop, so the schools do not change
    // while the fish are being walked.
    waterBox->formationDissolution(leaving);
}

void GameScene::_schedule_reloadFishGrowSize(float) {
    // Unlike the hunger timer, this one also runs in fish detail mode.
    WaterBox* waterBox = _currentWaterBox();
    if (!waterBox) return;
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        fish->refreshFishSize();
        fish->startGoldEffect();
    }
}

void GameScene::_schedule_autoFood(float) {
    // A level-up board only skips the throws; the timer itself keeps running.
    if (_windowMode && _windowMode->isLevelupMode()) return;
    if (_waterLayer) _waterLayer->throwFood();
}

void GameScene::_stopAutoFood() { unschedule(schedule_sel(GameScene::_schedule_autoFood)); }

void GameScene::_startBubbleSoundSchedule() {
    _bubbleSound = true;
    // Played at once, because the timer's first sound comes only after a full interval.
    Sound::bubble();
    schedule(schedule_sel(GameScene::_schedule_bubbleSound), kBubbleSoundSeconds);
}

void GameScene::_stopBubbleSoundSchedule() {
    _bubbleSound = false;
    unschedule(schedule_sel(GameScene::_schedule_bubbleSound));
}

void GameScene::_schedule_bubbleSound(float) { Sound::bubble(); }

void GameScene::_followBubbleSound() {
    WaterBox* waterBox = _currentWaterBox();
    const bool bubbles = waterBox && waterBox->existBubble();
    // Acts only when the tank's bubbles and the flag disagree, so repeated calls neither restart
    // the timer nor double the sound.
    if (bubbles && !_bubbleSound) {
        _startBubbleSoundSchedule();
    } else if (!bubbles && _bubbleSound) {
        _stopBubbleSoundSchedule();
    }
}

// Touches --------------------------------------------------------------------

void GameScene::touchBegan(const engine::Vec2& point) {
    if (!_windowMode) return;
    // With the menu open the touch is not offered as a hit on the tank, but the mode handling
    // below still runs.
    if (!_menuLayer || _menuLayer->isClose()) _windowMode->containsBegan(point);
    if (_windowMode->isFoodMode()) {
        if (_waterLayer) {
            // The point has to be stored first, because throwFood takes no position of its own.
            _waterLayer->memoryThrowFoodPoint(point);
            _waterLayer->resetFoodSoundCount();
            _waterLayer->throwFood();
        }
        // The first food is thrown by the touch itself and the timer adds more while the finger
        // stays down, up to its repeat limit.
        schedule(schedule_sel(GameScene::_schedule_autoFood), kAutoFoodSeconds, kAutoFoodRepeats, 0.f);
    } else if (_windowMode->isNormalMode()) {
        // Knocking on the glass stays off until the tutorial is finished.
        if (!GameCore::sharedGameCore()->haveFinishedTutorial()) return;
        Sound::knock();
        if (WaterBox* waterBox = _currentWaterBox()) waterBox->knock(point);
    } else if (_windowMode->isItemEditMode()) {
        // The focus is read here, after containsBegan has had its chance to set it.
        if (_windowMode->getSuccessTouchFocus() && _itemEditLayer) _itemEditLayer->showControlBoard();
    } else if (_windowMode->isFishEditMode()) {
        if (_windowMode->getSuccessTouchFocus() && _fishEditLayer) {
            _fishEditLayer->showControlBoard(_windowMode->getFocusFish());
        }
    }
}

void GameScene::touchMoved(const engine::Vec2& point) {
    // Dragging does nothing while the level-up board is up.
    if (!_windowMode || _windowMode->isLevelupMode()) return;
    _windowMode->containsMoved(point);
    if (_windowMode->isItemEditMode()) {
        Item* item = _windowMode->getFocusItem();
        // An item moves only if the touch began on it; otherwise the drag leaves it in place.
        if (!item || !_windowMode->getSuccessTouchFocus()) return;
        if (_waterLayer) {
            _waterLayer->moveItemForItemEditMode(item, point);
            _waterLayer->containsWaterBox(WaterLayer::EDIT_MODE_TYPE_ITEM, point);
        }
        // The controls go away while the item is dragged, and the next touch on it brings them
        // back.
        if (_itemEditLayer) _itemEditLayer->hiddenControlBoard();
    } else if (_windowMode->isFishEditMode()) {
        Fish* fish = _windowMode->getFocusFish();
        // The same rule as for items: a fish follows only a touch that took hold of it.
        if (!fish || !_windowMode->getSuccessTouchFocus()) return;
        if (_waterLayer) {
            _waterLayer->moveFishForFishEditMode(fish, point);
            _waterLayer->containsWaterBox(WaterLayer::EDIT_MODE_TYPE_FISH, point);
        }
        if (_fishEditLayer) _fishEditLayer->hiddenControlBoard();
    } else if (_windowMode->isCleaningMode()) {
        if (_waterLayer) {
            // One stroke both wipes moss and reaches for dropped items under the finger.
            _waterLayer->touchMoss(point);
            _waterLayer->touchDropItem(point);
        }
    } else if (_windowMode->isFoodMode()) {
        // Only the target moves; the next tick of the feeding timer throws there.
        if (_waterLayer) _waterLayer->memoryThrowFoodPoint(point);
    }
}

void GameScene::touchEnded(const engine::Vec2& point) {
    if (!_windowMode) return;
    // Handled before containsEnded, so the throwing stops even if that call changes the mode.
    if (_windowMode->isFoodMode()) {
        if (_waterLayer) _waterLayer->resetMemoryThrowFoodPoint();
        _stopAutoFood();
    }
    _windowMode->containsEnded(point);
}

void GameScene::touchCancelled(const engine::Vec2&) {}

// Food and cleaning ----------------------------------------------------------

void GameScene::_hideHeadsUpLayers() {
    // All three layers are locked before any is hidden, so none of them is left unlocked while
    // another is already going away.
    if (_menuLayer) _menuLayer->lock();
    if (_statusLayer) _statusLayer->lock();
    if (_waterBoxLayer) _waterBoxLayer->lock();
    if (_menuLayer) _menuLayer->hidden();
    if (_statusLayer) _statusLayer->hidden();
    if (_waterBoxLayer) _waterBoxLayer->hidden();
    if (_menuLayer) _menuLayer->closeNoAnimation();
}

void GameScene::delegate_clickedFoodButton() {
    if (!_windowMode) return;
    // The mode changes before the layers and the tank, so whatever they trigger already sees food
    // mode.
    _windowMode->foodMode();
    _hideHeadsUpLayers();
    if (_waterLayer) {
        _waterLayer->foodModeStartAutoAdjust();
        _waterLayer->startFoodMode();
    }
}

void GameScene::delegate_clickedCleaningButton() {
    if (!_windowMode) return;
    _windowMode->cleaningMode();
    _hideHeadsUpLayers();
    // Unlike feeding, cleaning starts without an automatic adjustment first.
    if (_waterLayer) _waterLayer->startCleaningMode();
}

void GameScene::_showHeadsUpLayers() {
    // Also puts the window mode back to normal, so leaving food or cleaning mode needs no separate
    // step for it.
    if (_windowMode) _windowMode->normalMode();
    // Layers are shown before they are unlocked, the reverse of the hiding order.
    if (_statusLayer) _statusLayer->show();
    if (_menuLayer) _menuLayer->show();
    if (_statusLayer) _statusLayer->unlock();
    if (_menuLayer) _menuLayer->unlock();
    if (_waterBoxLayer) {
        _waterBoxLayer->show();
        _waterBoxLayer->unlock();
    }
}

void GameScene::delegate_clickedFoodModeCancelButton() {
    if (_waterLayer) _waterLayer->resetMemoryThrowFoodPoint();
    // Leaving by the button may come without a touch end, so the timer is stopped here as well.
    _stopAutoFood();
    _showHeadsUpLayers();
    if (!GameCore::sharedGameCore()->haveFinishedTutorial()) return;
    // Fish may school again after feeding, but not during the tutorial.
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->formationCheck();
}

void GameScene::delegate_clickedCleaningModeCancelButton() { _showHeadsUpLayers(); }

void GameScene::delegate_getExp() {
    if (_statusLayer) _statusLayer->levelupEffect();
}

// Edit boards ----------------------------------------------------------------

void GameScene::delegate_clickedItemSellButton() {
    Item* item = _windowMode ? _windowMode->getFocusItem() : nullptr;
    if (item && _itemEditLayer) {
        // The second argument is false when there is no water layer to ask.
        _itemEditLayer->showSellBoard(item, _waterLayer && _waterLayer->isTopWaterboxSelectBoard());
    }
}

void GameScene::delegate_clickedItemTurnButton() {
    if (Item* item = _windowMode ? _windowMode->getFocusItem() : nullptr) item->turn();
}

void GameScene::delegate_clickedItemResizeButton() {
    if (Item* item = _windowMode ? _windowMode->getFocusItem() : nullptr) {
        item->resize();
        // The place is worked out again after resizing, since it has to suit the new size.
        item->reposition();
    }
}

void GameScene::delegate_finishedItemEditMode() {
    if (!_windowMode) return;
    WaterBox* waterBox = _currentWaterBox();
    if (waterBox && waterBox->getItems()->count() > 0) {
        // Editing goes on with the first item still in the tank; with none left the focus is
        // cleared instead.
        _windowMode->directEditMode(static_cast<Item*>(waterBox->getItems()->objectAtIndex(0)));
    } else {
        _windowMode->nullFocusItem();
    }
}

void GameScene::delegate_clickedFishResizeButton() {
    if (Fish* fish = _windowMode ? _windowMode->getFocusFish() : nullptr) fish->resize();
}

// Level-up -------------------------------------------------------------------

void GameScene::delegate_startLevelup() {
    // A second level-up while the board shows keeps the mode to return to.
    if (_windowMode && !_windowMode->isLevelupMode()) _windowMode->levelupMode();
}

void GameScene::delegate_showLevelupBoard(const JsonMap& response) {
    if (_levelUpLayer) _levelUpLayer->showLevelUpBoard(response);
}

void GameScene::delegate_clickedLevelUpCloseButton() {
    // Goes back to the mode that was active before the level-up, which may be food mode.
    if (_windowMode) _windowMode->revertMode();
}

// Messages -------------------------------------------------------------------

void GameScene::delegate_showMessage(const std::string& text, int) {
    // The second argument is ignored, and without a target or selector closing the message
    // triggers nothing here.
    if (_messageLayer) _messageLayer->showMessage(text, nullptr, nullptr);
}

void GameScene::delegate_showConfirmMessage(const std::string& text, engine::Ref* target,
                                            engine::SEL_CallFuncO okSelector, engine::SEL_CallFuncO cancelSelector,
                                            engine::Ref* argument) {
    if (_messageLayer) _messageLayer->showConfirmMessage(text, target, okSelector, cancelSelector, argument);
}

void GameScene::delegate_closedChallengeMessageLayer() {
    // Challenge mode still draws from this sheet, so its texture and frames are dropped only
    // outside that mode.
    if (_windowMode && _windowMode->isChallengeMode()) return;
    engine::TextureCache::getInstance()->removeTextureForKey("sheet_challenge.png");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet_challenge.plist");
    dovunative::NativeCodeLauncher::releaseMemory();
}

// The tank switch ------------------------------------------------------------

void GameScene::delegate_beginOpenWaterBoxSelectBoard() { _switchSubLayer(); }

void GameScene::delegate_endedCloseWaterBoxSelectBoard() { _resetNormalSetting(); }

engine::Sprite* GameScene::_addSwitchCover(int waterBoxId) {
    // The back key stays off and the flag stays set until the cover has faded out again.
    setKeypadEnabled(false);
    _switchingWaterBox = true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* cover = engine::Sprite::create();
    // A sprite without a picture needs an explicit size; coloured black and fully transparent, it
    // covers the window unseen until it fades in.
    cover->setTextureRect(engine::Rect(0.f, 0.f, window.width, window.height));
    cover->setColor(engine::Color3B(0, 0, 0));
    cover->setOpacity(0);
    cover->setPosition(window.width / 2.f, window.height / 2.f);
    // The callback receives only the node, so the cover carries the target tank's id as its tag.
    cover->setTag(waterBoxId);
    addChild(cover, 0);
    return cover;
}

void GameScene::_refillWaterLayer(WaterBox* old, WaterBox* shown) {
    if (_waterLayer) {
        // The old tank's contents leave the layer before the new ones are set up; old may be null.
        _waterLayer->resetSwitchWaterBox(old);
        _waterLayer->initSwitchWaterBox(shown);
        _waterLayer->growMoss();
        _waterLayer->dropItem();
        _waterLayer->reloadLight();
    }
    // Both layers are marked after the refill, when the manager already reports the new tank.
    if (_waterBoxLayer) _waterBoxLayer->markCurrentWaterBox();
    if (_waterLayer) _waterLayer->markCurrentWaterBox();
}

void GameScene::delegate_replaceWaterBox(int waterBoxId) {
    // Stops update and the scene's timers, so nothing steps the tank while it is being replaced;
    // the callback at full black resumes them.
    pauseSchedulerAndActions();
    // Done while the old tank is still the current one.
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->removeAllPairBox();
    engine::Sprite* cover = _addSwitchCover(waterBoxId);
    // The cover's own actions run while the scene's are paused.
    cover->runAction(engine::Sequence::create(
        engine::FadeTo::create(kSwitchFadeSeconds, 255),
        engine::CallFuncN::create(this, callfuncN_sel(GameScene::_callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite)),
        engine::FadeTo::create(kSwitchFadeSeconds, 0),
        engine::CallFuncN::create(this, callfuncN_sel(GameScene::_finishedSwitchWaterBoxFadeOutBlackSprite))));
}

void GameScene::_callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(engine::Node* cover) {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    // Fetched before the switch, because afterwards the manager answers with the new tank.
    WaterBox* old = manager ? manager->getCurrentWaterBox() : nullptr;
    if (old) {
        for (engine::Ref* ref : *old->getFishes()) {
            Fish* fish = static_cast<Fish*>(ref);
            // Each fish leaves its school and stops swimming before the tank changes hands; the
            // failure branch below has to undo both.
            if (old->getFormationManager()) old->getFormationManager()->outFish(fish);
            fish->stopSwim();
        }
    }
    // A failed switch keeps the old aquarium but still lifts the cover, so
    // the scene never stays paused and black with the back key off.
    if (manager && manager->switchWaterBox(cover ? cover->getTag() : 0)) {
        WaterBox* shown = manager->getCurrentWaterBox();
        _refillWaterLayer(old, shown);
        if (_waterLayer) _waterLayer->switchLightItemVisible(false);
        // The schools of the new tank are formed only after the layer has been refilled with it.
        if (shown) shown->formationCheck();
    } else if (old) {
        // The fish of the kept aquarium swim on, then school again.
        for (engine::Ref* ref : *old->getFishes()) static_cast<Fish*>(ref)->move();
        old->formationCheck();
    }
    // Reached on success and failure alike, and before the fade out, so the tank is already moving
    // as the cover lifts.
    resumeSchedulerAndActions();
    // The new tank may differ from the old one in having bubbles, so the sound is matched to it.
    _followBubbleSound();
    if (cover) cover->setTag(0);
}

void GameScene::_finishedSwitchWaterBoxFadeOutBlackSprite(engine::Node* cover) {
    // Undoes what _addSwitchCover set up, and the back key comes last, after the water box layer
    // has been told.
    if (cover) cover->removeFromParent();
    _switchingWaterBox = false;
    if (_waterBoxLayer) _waterBoxLayer->finishedReplaceWaterBox();
    setKeypadEnabled(true);
}

// Verdicts -------------------------------------------------------------------

void GameScene::delegate_startRequestIndicator() {
    if (_networkLayer) _networkLayer->start();
}

void GameScene::delegate_requestSuccess() {
    if (_networkLayer) _networkLayer->end();
}

void GameScene::delegate_stopIndicator() {
    if (_networkLayer) _networkLayer->end();
}

void GameScene::delegate_requestFailed(const std::string& message) {
    // The indicator ends before the message appears, so the two are not shown together.
    if (_networkLayer) _networkLayer->end();
    if (_messageLayer) _messageLayer->showMessage(message, nullptr, nullptr);
}

void GameScene::delegage_offline(const std::string& message) {
    if (_networkLayer) _networkLayer->end();
    if (_messageLayer) _messageLayer->showMessage(message, nullptr, nullptr);
}

void GameScene::delegate_reboot(const std::string& message) {
    if (_networkLayer) _networkLayer->end();
    // The web view is closed first, whichever way the reboot then goes.
    dovunative::NativeCodeLauncher::closeCustomWebView();
    // With no text or no layer to show it there is nothing to confirm, so the reboot starts at
    // once; otherwise it is passed on as the message's callback.
    if (message.empty() || !_messageLayer) {
        _executeReboot(nullptr);
        return;
    }
    _messageLayer->showMessage44(message, this, callfuncO_sel(GameScene::_executeReboot));
}

void GameScene::delegate_maintenance(const std::string& message) {
    if (_networkLayer) _networkLayer->end();
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(GameScene::_executeMaintenence));
}

void GameScene::delegate_update(const std::string& message) {
    if (_networkLayer) _networkLayer->end();
    // The callback opens the store page and leaves the scene as it is, unlike the other verdicts
    // with a callback, which return to sign-in.
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(GameScene::_openStorePage));
}

void GameScene::delegate_extend(const std::string& message) {
    if (_networkLayer) _networkLayer->end();
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(GameScene::_executeExtend));
}

void GameScene::delegate_end(const std::string& message) {
    if (_networkLayer) _networkLayer->end();
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(GameScene::_executeEnd));
}

void GameScene::_openStorePage(engine::Ref*) { dovunative::NativeCodeLauncher::versionup(); }

void GameScene::_returnToSignIn(bool hold) {
    // The back key goes off before the scene change, so it cannot act on a scene that is fading
    // out.
    setKeypadEnabled(false);
    engine::Scene* signIn = SignInScene::scene();
    if (!signIn) return;
    // The sign-in layer is the scene's first child. It is told to hold its request before the
    // scene is shown; the cast skips this if the child is of another type.
    if (hold && signIn->getChildrenCount() > 0) {
        if (auto* layer = dynamic_cast<SignInScene*>(signIn->getChildren()->objectAtIndex(0))) {
            layer->oneTimeBreakRequest();
        }
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kVerdictFadeSeconds, signIn));
}

// A reboot lets sign-in send its request straight away; maintenance, end and extend pass true and
// hold it once.
void GameScene::_executeReboot(engine::Ref*) { _returnToSignIn(false); }

void GameScene::_executeMaintenence(engine::Ref*) { _returnToSignIn(true); }

void GameScene::_executeEnd(engine::Ref*) { _returnToSignIn(true); }

void GameScene::_executeExtend(engine::Ref*) { _returnToSignIn(true); }
