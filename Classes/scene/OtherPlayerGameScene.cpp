/*
 * Runs a visit to another player's aquariums, from building the layers to handing control to the
 * home or sign-in scene. The layers get this scene as their delegate, so their taps and closings
 * come back here as delegate_ calls. The game core holds the state behind them: the visited
 * player, the visit row and the running event. Relation answers change the row first and redraw
 * afterwards, and a closed challenge or daily message ends its event before the next is asked for.
 * The ways out go through _leaveVisit, which releases the visited model, and _left keeps it from
 * running twice.
 */
#include "scene/OtherPlayerGameScene.h"

#include "Util/BackgroundLayer.h"
#include "Util/Language.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/PNRecordIO.h"
#include "Util/TouchLayer.h"
#include "bridge/NativeCodeAD.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/Event.h"
#include "model/EventManager.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/VisitRow.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/OtherPlayerMenuLayer.h"
#include "scene/SelfGameScene.h"
#include "scene/WindowMode.h"
#include "side/FriendControlPanelLayer.h"

namespace {

constexpr char kVisitPlist[] = "sheet_visit.plist";
// Also the texture cache key that _leaveVisit removes, so loading and dropping must use the same
// name.
constexpr char kVisitPng[] = "sheet_visit.png";
constexpr char kFavoriteMethod[] = "favorite_method";
constexpr char kDailyMission[] = "daily_mission";
constexpr int kClosedToFeedingMessage = 23;
constexpr int kClosedToCleaningMessage = 24;

bool shown(const engine::Node* layer) { return layer && layer->isVisible(); }

// Each layer goes in at z-order 0, so the order of insertion alone decides what covers what. A
// layer that could not be made is left out, which is why later code tests the layer pointers for
// null.
void addIfMade(engine::Node* parent, engine::Node* layer) {
    if (layer) parent->addChild(layer, 0);
}

// The visited player lets visitors feed and clean; false without a visited player.
bool visitorsMayTouch() {
    Player* visited = GameCore::sharedGameCore()->getFriend();
    return visited && !visited->getNotControl();
}

}  // namespace

engine::Scene* OtherPlayerGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    OtherPlayerGameScene* layer = new OtherPlayerGameScene();
    // Until autorelease is called the layer has no other owner, so a failed init has to delete it
    // here.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

OtherPlayerGameScene::OtherPlayerGameScene() {
    // The default format is global and applies to textures loaded after it is set. The visit sheet
    // is loaded with 16 bits a pixel instead of 32, so a 1024 x 1024 sheet takes 2 MB rather than
    // 4 MB. The full format is put back at once, or the layers built below would load their
    // pictures with the reduced colours too.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kVisitPlist, kVisitPng);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);

    // Not a node and so not held by the display tree: the reference from new belongs to this scene
    // until the destructor releases it.
    _windowMode = new WindowMode(this);
    _backgroundLayer = BackgroundLayer::create(this);
    _waterLayer = WaterLayer::create(this);
    _statusLayer = StatusLayer::create(this);
    _menuLayer = OtherPlayerMenuLayer::create(this);
    _touchLayer = TouchLayer::create(this);
    _friendControlPanelLayer = FriendControlPanelLayer::create(this);
    _levelUpLayer = LevelUpLayer::create(this);
    _networkLayer = NetworkLayer::create(this);
    _messageLayer = MessageLayer::create(this);
    _pushLayer = PushLayer::create(this);
    _challengeMessageLayer = ChallengeMessageLayer::create(this);
    _waterBoxLayer = WaterBoxLayer::create(this);
    _dailyMessageLayer = DailyMessageLayer::create(this);
    _onePointHelpLayer = OnePointHelpLayer::create(this);

    // Later children are drawn over earlier ones.
    engine::Node* const order[] = {
        _backgroundLayer, _waterLayer,          _statusLayer,       _menuLayer,    _waterBoxLayer,
        _touchLayer,      _friendControlPanelLayer, _levelUpLayer, _challengeMessageLayer, _dailyMessageLayer,
        _networkLayer,    _messageLayer,        _pushLayer,         _onePointHelpLayer,
    };
    for (engine::Node* layer : order) addIfMade(this, layer);

    WaterBoxManager* visited = GameCore::sharedGameCore()->getWaterBoxManager_You();
    if (visited) {
        // The visited aquariums belong to the model and exist before this scene, so they are told
        // here which layer draws them.
        for (engine::Ref* waterBox : *visited->getWaterboxes()) static_cast<WaterBox*>(waterBox)->setWaterLayer(_waterLayer);
    }
    if (_waterLayer) _waterLayer->growMoss();
    // The switcher is filled only for two or more aquariums; with one or none it stays empty and
    // _hideLoneSwitcher hides it below.
    if (_waterBoxLayer && visited && visited->haveMoreThanOneWaterBox()) {
        _waterBoxLayer->setWaterBoxs();
        _waterBoxLayer->markCurrentWaterBox();
    }
    _hideLoneSwitcher();
}

OtherPlayerGameScene::~OtherPlayerGameScene() {
    if (_windowMode) _windowMode->release();
    _windowMode = nullptr;
}

void OtherPlayerGameScene::onEnter() {
    GameScene::onEnter();
    // Entering happens again whenever a scene pushed over this one is popped, so the core's
    // delegate is set back to this scene each time.
    GameCore::sharedGameCore()->setDelegate(this);
}

void OtherPlayerGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    _start_schedule_reloadFishHungryPercent();
    _start_schedule_reloadFishGrowSize();
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->formationCheck();
    _followBubbleSound();
    _showHelpOnce(kFavoriteMethod, OnePointHelpLayer::OnePointHelpTypeLikeFriend);
    setKeypadEnabled(true);
}

void OtherPlayerGameScene::foreground() {
    GameCore* core = GameCore::sharedGameCore();
    if (!core->canForegroundRequest()) core->changeStatusToValidForegroundRequest();
}

void OtherPlayerGameScene::_showHelpOnce(const char* record, int type) {
    if (!_onePointHelpLayer || PNRecordIO::maxRecord(record) != 0) return;
    // The record is written before the help is shown, so one showing uses it up. The first call
    // finds 0, writes 1 and shows; a later call finds 1 and returns above. Without a help layer
    // the record stays 0 and the help is still due.
    PNRecordIO::write(record, 1);
    _onePointHelpLayer->generate(type);
    _onePointHelpLayer->show();
}

bool OtherPlayerGameScene::delegate_EventingCheck() {
    // The answer is turned round: true means that no event is running.
    return !GameCore::sharedGameCore()->getEventManager()->isEventing();
}

// Food, cleaning and the tank switch ---------------------------------------------

void OtherPlayerGameScene::delegate_clickedFoodButton() {
    // The refusal comes before the base call, so the feeding mode never starts. With no visited
    // player in the core the aquarium counts as closed to visitors.
    if (!visitorsMayTouch()) {
        delegate_showMessage(Language::lan(kClosedToFeedingMessage), 0);
        return;
    }
    GameScene::delegate_clickedFoodButton();
}

void OtherPlayerGameScene::delegate_clickedCleaningButton() {
    if (!visitorsMayTouch()) {
        delegate_showMessage(Language::lan(kClosedToCleaningMessage), 0);
        return;
    }
    GameScene::delegate_clickedCleaningButton();
}

void OtherPlayerGameScene::_hideLoneSwitcher() {
    WaterBoxManager* visited = GameCore::sharedGameCore()->getWaterBoxManager_You();
    // A missing manager counts as a lone aquarium. The cancel handlers call this after the base
    // class, so that the hiding has the last word over what the base does to the switcher.
    if (_waterBoxLayer && !(visited && visited->haveMoreThanOneWaterBox())) _waterBoxLayer->hidden();
}

void OtherPlayerGameScene::delegate_clickedFoodModeCancelButton() {
    GameScene::delegate_clickedFoodModeCancelButton();
    _hideLoneSwitcher();
}

void OtherPlayerGameScene::delegate_clickedCleaningModeCancelButton() {
    GameScene::delegate_clickedCleaningModeCancelButton();
    _hideLoneSwitcher();
}

void OtherPlayerGameScene::_callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(engine::Node* cover) {
    GameScene::_callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(cover);
    // The member has the base menu type, and checkFavoriteButton is reached through the visit's
    // own menu class. The cast also gives null when no menu was made, and the step is skipped.
    if (auto* menu = dynamic_cast<OtherPlayerMenuLayer*>(_menuLayer)) menu->checkFavoriteButton();
}

// The friend panel ---------------------------------------------------------------

void OtherPlayerGameScene::delegate_clickedFriendButton() {
    // Locking and hiding are separate: the status bar and the switcher stay in sight but locked
    // while the panel is up. What is locked here must be unlocked in
    // delegate_clickedCancelButtonFriendControlPanel.
    if (_menuLayer) _menuLayer->lock();
    if (_statusLayer) _statusLayer->lock();
    if (_waterBoxLayer) _waterBoxLayer->lock();
    if (_menuLayer) _menuLayer->hidden();
    if (_friendControlPanelLayer) _friendControlPanelLayer->show();
}

void OtherPlayerGameScene::delegate_clickedCancelButtonFriendControlPanel() {
    if (_menuLayer) {
        _menuLayer->show();
        _menuLayer->unlock();
    }
    if (_statusLayer) _statusLayer->unlock();
    if (_waterBoxLayer) _waterBoxLayer->unlock();
}

// Call it only after the visit row has been changed, since the three layers are redrawn to match
// the relation at this moment.
void OtherPlayerGameScene::_reloadRelation() {
    if (_statusLayer) _statusLayer->reloadRelation();
    if (_friendControlPanelLayer) _friendControlPanelLayer->reload();
    if (_menuLayer) _menuLayer->reload();
}

namespace {

// The relation ended or never began: the visited row names no friend row.
void forgetRelation() {
    VisitRow* row = GameCore::sharedGameCore()->getVisitRow();
    if (!row) return;
    // The row object stays in the core because the visit goes on; only its id and the relation
    // status are cleared.
    row->setId(0);
    if (OtherPlayerInfo* info = row->getOtherPlayerInfo()) info->setStatus(OtherPlayerInfo::STATUS_NONE);
}

void takeRow(VisitRow* row) {
    // An answer without a row leaves the present one in place, and the callers redraw all the
    // same.
    if (row) GameCore::sharedGameCore()->setVisitRow(row);
}

}  // namespace

void OtherPlayerGameScene::delegate_finishedFriendDelete() {
    forgetRelation();
    _reloadRelation();
}

void OtherPlayerGameScene::delegate_finishedFriendRequestDelete() {
    forgetRelation();
    _reloadRelation();
}

void OtherPlayerGameScene::delegate_finishedFriendApprovalNg(int) {
    forgetRelation();
    _reloadRelation();
}

void OtherPlayerGameScene::delegate_finishedFriendRequest(VisitRow* row) {
    takeRow(row);
    _reloadRelation();
}

void OtherPlayerGameScene::delegate_finishedFriendApprovalOk(VisitRow* row) {
    takeRow(row);
    _reloadRelation();
}

// Events ---------------------------------------------------------------------------

bool OtherPlayerGameScene::delegate_executeEventByAchievement(int id) {
    // True only when the layer exists and accepts the message, so the caller can tell whether
    // anything is on screen.
    return _challengeMessageLayer && _challengeMessageLayer->showMessage(id);
}

bool OtherPlayerGameScene::delegate_executeEventByDaily(int no) {
    return _dailyMessageLayer && _dailyMessageLayer->showMessage(no);
}

void OtherPlayerGameScene::delegate_closedChallengeMessageLayer() {
    GameScene::delegate_closedChallengeMessageLayer();
    GameCore* core = GameCore::sharedGameCore();
    // The finished event has to be closed before event() asks for the next one, as it would
    // otherwise still count as the current one.
    core->closeEvent();
    core->event();
}

void OtherPlayerGameScene::delegate_closedDailyMessageLayer() {
    GameCore* core = GameCore::sharedGameCore();
    core->closeEvent();
    core->event();
    _showHelpOnce(kDailyMission, OnePointHelpLayer::OnePointHelpTypeDailyMission);
}

void OtherPlayerGameScene::delegate_showPushMessage(PushEvent* event) {
    if (!event || !_pushLayer) return;
    const engine::String* key = event->getKey();
    const engine::String* message = event->getMessage();
    // A push without a key or a message is shown with an empty string in its place, so the null
    // pointers are never read.
    _pushLayer->show(key ? key->getString() : std::string(), message ? message->getString() : std::string());
}

// No reload during a visit, and the next event is asked for elsewhere.
void OtherPlayerGameScene::delegate_closedPushLayerReload() { GameCore::sharedGameCore()->closeEvent(); }

void OtherPlayerGameScene::delegate_closedPushLayer() { GameCore::sharedGameCore()->closeEvent(); }

// Back key -------------------------------------------------------------------------

void OtherPlayerGameScene::keyBackClicked() {
    // The tests run by precedence and the first match consumes the key. A running request, a push,
    // a challenge or daily message, the level-up board and the help swallow it; the message layer,
    // the two modes, the friend panel and the aquarium selection handle it themselves. A new layer
    // that covers others needs its test ahead of theirs.
    if (_networkLayer && _networkLayer->runningIndicator()) return;
    if (shown(_pushLayer)) return;
    if (shown(_messageLayer)) {
        _messageLayer->keyBackClickedForLayer();
        return;
    }
    if (shown(_challengeMessageLayer) || shown(_dailyMessageLayer)) return;
    if (_levelUpLayer && _levelUpLayer->isShowBoard()) return;
    if (_onePointHelpLayer && _onePointHelpLayer->isShowing()) return;
    if (_windowMode && (_windowMode->isFoodMode() || _windowMode->isCleaningMode())) {
        if (_waterLayer) _waterLayer->keyBackClickedForLayer();
        return;
    }
    if (_friendControlPanelLayer && _friendControlPanelLayer->isShowing()) {
        _friendControlPanelLayer->keyBackClickedForLayer();
    } else if (_waterBoxLayer && _waterBoxLayer->isShowSelectBoard()) {
        _waterBoxLayer->keyBackClickedForLayer();
    } else {
        dovunative::NativeCodeAD::displayBead();
    }
}

// Leaving ----------------------------------------------------------------------------

void OtherPlayerGameScene::_leaveVisit() {
    _left = true;
    setKeypadEnabled(false);
    // Update and timers stop before the model goes: the hunger and growth timers started on
    // entering must not fire once releaseFriend has dropped the visited player's data.
    unscheduleUpdate();
    unscheduleAllSelectors();
    _bubbleSound = false;
    GameCore* core = GameCore::sharedGameCore();
    core->accessHome();
    core->releaseFriend();
    // This drops the caches' hold on the sheet. Sprites still on screen keep their own reference
    // to the texture until the scene itself is destroyed.
    engine::TextureCache::getInstance()->removeTextureForKey(kVisitPng);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kVisitPlist);
}

void OtherPlayerGameScene::delegate_clickedHomeButton() {
    // A second tap, or one that comes after a verdict has already left the visit, must not release
    // the visited model again.
    if (_left) return;
    // The pop lets this scene go while the call still runs.
    retain();
    _leaveVisit();
    SelfGameScene* home = GameCore::sharedGameCore()->getSelfGameScene();
    if (home) home->returnFriendFlag();
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    // popToRootScene only names the next scene, and the change takes place with the next drawn
    // frame. Drawing one here makes the home scene the running one before
    // returnOtherPlayerGameScene is called on it.
    director->drawScene();
    if (home) home->returnOtherPlayerGameScene();
    // Balances the retain above, but only when the pool is drained. A plain release could destroy
    // this object while its own method is still running.
    autorelease();
}

void OtherPlayerGameScene::_leaveForSignIn(bool hold) {
    // The visit may already have been left when a verdict arrives; the pop and the sign-in still
    // follow.
    if (!_left) _leaveVisit();
    engine::Director::getInstance()->popToRootScene();
    _returnToSignIn(hold);
}

void OtherPlayerGameScene::_executeReboot(engine::Ref*) {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kRebootDelaySeconds),
        engine::CallFunc::create(this, callfunc_sel(OtherPlayerGameScene::_rebootAfterDelay))));
}

// The callback action passes no argument, so this method exists to supply the false.
void OtherPlayerGameScene::_rebootAfterDelay() { _leaveForSignIn(false); }

void OtherPlayerGameScene::_executeMaintenence(engine::Ref*) { _leaveForSignIn(false); }

void OtherPlayerGameScene::_executeEnd(engine::Ref*) { _leaveForSignIn(false); }

// The one verdict that passes true, so only here does the sign-in wait for a return from the
// background.
void OtherPlayerGameScene::_executeExtend(engine::Ref*) { _leaveForSignIn(true); }
