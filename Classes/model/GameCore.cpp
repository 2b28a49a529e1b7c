/*
 * Builds the single game model, fills it from server answers and passes its requests on to the
 * registered scene. initSetUp loads the player's own state; accessFriend and initSetUpFriend lay a
 * visit beside it, and the visit flag decides which aquarium set getWaterBoxManager returns. The
 * help flags and the share-bonus count go through the record store, so a newly built core finds
 * them again. Focus on a native view holds the event queue back until unfocusNativeView asks for
 * the next event.
 */
#include "model/GameCore.h"

#include <cstdint>

#include "Util/AppToolBox.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/input/EditBox.h"
#include "engine/resources/TextureCache.h"
#include "model/AtlasManager.h"
#include "model/CampaignManager.h"
#include "model/EventManager.h"
#include "model/FavoriteManager.h"
#include "model/GameCoreDelegate.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/VisitRow.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/StatusLayer.h"

namespace {
GameCore* s_sharedGameCore = nullptr;
}

GameCore* GameCore::sharedGameCore() {
    if (!s_sharedGameCore) s_sharedGameCore = new GameCore();
    return s_sharedGameCore;
}

GameCore* GameCore::existingGameCore() {
    return s_sharedGameCore;
}

void GameCore::releaseGameCore() {
    if (!s_sharedGameCore) return;
    // A request in flight may keep the old core alive past this; the scenes
    // forget only the current core, so the old one must not reach them.
    s_sharedGameCore->_delegate = nullptr;
    s_sharedGameCore->_selfGameScene = nullptr;
    s_sharedGameCore->_myStatusLayer = nullptr;
    engine::releaseAndClear(s_sharedGameCore);
}

GameCore::GameCore() {
    // A stored 1 means the help was shown; showedFriendHelp writes it.
    _showedFriendHelp = PNRecordIO::maxRecord(PNRecordKeys::kFriendHelp) == 1;
    _showedChallengeHelp = PNRecordIO::maxRecord(PNRecordKeys::kChallengeHelp) == 1;
    _timeManager = new TimeManager();
    _atlasManager = new AtlasManager();
    _eventManager = new EventManager();
    _campaignManager = new CampaignManager();
    _favoriteManager = new FavoriteManager();
    _player = new Player();
}

// Only owned objects are released; the scenes, the delegate and the focused edit box are not
// retained and stay untouched.
GameCore::~GameCore() {
    engine::releaseAndClear(_timeManager);
    engine::releaseAndClear(_atlasManager);
    engine::releaseAndClear(_eventManager);
    engine::releaseAndClear(_campaignManager);
    engine::releaseAndClear(_favoriteManager);
    engine::releaseAndClear(_player);
    engine::releaseAndClear(_friend);
    engine::releaseAndClear(_visitRow);
    engine::releaseAndClear(_waterBoxManager_I);
    engine::releaseAndClear(_waterBoxManager_You);
}

void GameCore::clearDelegate(GameCoreDelegate* delegate) {
    if (_delegate == delegate) _delegate = nullptr;
}

void GameCore::clearSelfGameScene(SelfGameScene* scene) {
    if (_selfGameScene == scene) _selfGameScene = nullptr;
}

void GameCore::clearMyStatusLayer(StatusLayer* statusLayer) {
    if (_myStatusLayer == statusLayer) _myStatusLayer = nullptr;
}

void GameCore::setVisitRow(VisitRow* row) {
    engine::assignRetained(_visitRow, row);
}

void GameCore::initSetUp(const JsonMap& response) {
    _timeManager->setupData(response);
    // Must precede refreshIconBadgeNumber, which counts the friends held by the player.
    _player->initPlayerData(response, false);
    engine::releaseAndClear(_waterBoxManager_I);
    _waterBoxManager_I = new WaterBoxManager();
    _waterBoxManager_I->initData(response);
    refreshIconBadgeNumber();
    _checkTwitterBonus(response);
    // Must precede _stackLoginEvents, which asks the campaign manager whether the pickup event is
    // enabled.
    _campaignManager->initData(response);
    _stackLoginEvents(response);
}

// Player, aquariums and campaigns are not refilled here: the badge counts the friends the player
// already holds, and the pickup check uses the campaigns as they stand.
void GameCore::reload(const JsonMap& response) {
    refreshIconBadgeNumber();
    _checkTwitterBonus(response);
    _stackLoginEvents(response);
}

void GameCore::_checkTwitterBonus(const JsonMap& response) {
    int64_t count = 0;
    // A missing count turns the offer off and leaves the record alone. With 120 stored, 119 is
    // refused, while 120 or 130 is offered and becomes the new record.
    _enableTwitterBonus = readJsonInt64(response, "t_b_e_l", count) &&
                          count >= PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus);
    if (_enableTwitterBonus) PNRecordIO::writeLong(PNRecordKeys::kTwitterBonus, count);
}

void GameCore::twitterBonusHidden() {
    // Without this check a second dismissal would add another 100.
    if (!_enableTwitterBonus) return;
    const int64_t stored = PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus);
    // The limit is tested before adding because signed overflow is undefined. A stored 130 becomes
    // 230, so the bonus returns at a count of 230, not at 229.
    PNRecordIO::writeLong(PNRecordKeys::kTwitterBonus, stored > INT64_MAX - 100 ? INT64_MAX : stored + 100);
    _enableTwitterBonus = false;
}

void GameCore::accessFriend(VisitRow* row) {
    _visiting = 1;
    setVisitRow(row);
}

void GameCore::initSetUpFriend(const JsonMap& response) {
    // The assignments below would otherwise leak the account and aquariums of an earlier visit.
    releaseFriend();
    _friend = new Player();
    _friend->initPlayerData(response, true);
    int notControl = 0;
    if (readJsonInt(response, "member_not_control", notControl) && notControl == 1) _friend->setNotControl(true);
    _waterBoxManager_You = new WaterBoxManager();
    _waterBoxManager_You->versionFriend();
    _waterBoxManager_You->initData(response);
}

// The friend's account and aquariums stay in memory until releaseFriend or the next
// initSetUpFriend.
void GameCore::accessHome() {
    _visiting = 0;
    setVisitRow(nullptr);
}

void GameCore::releaseFriend() {
    engine::releaseAndClear(_friend);
    engine::releaseAndClear(_waterBoxManager_You);
}

bool GameCore::haveFinishedTutorial() const {
    return (_player->getEventBit() & 1) != 0;
}

bool GameCore::haveFinishedDropItemHelp() const {
    // Tests the third bit: event bits of 5 (binary 101) mean both tutorial and drop help are done,
    // 4 means the drop help alone.
    return (_player->getEventBit() & 4) != 0;
}

void GameCore::showedFriendHelp() {
    _showedFriendHelp = true;
    PNRecordIO::write(PNRecordKeys::kFriendHelp, 1);
}

void GameCore::showedChallengeHelp() {
    _showedChallengeHelp = true;
    PNRecordIO::write(PNRecordKeys::kChallengeHelp, 1);
}

int64_t GameCore::nowTimeStamp() const {
    return _timeManager->nowTimeStamp();
}

void GameCore::focusInfoCustomWebView() {
    _focusNativeView = kFocusInfoCustomWebView;
    _focusEditBox = nullptr;
}

void GameCore::focusEditBox(engine::EditBox* editBox) {
    _focusNativeView = kFocusEditBox;
    _focusEditBox = editBox;
}

void GameCore::unfocusNativeView() {
    // The focus has to be cleared before event(), which returns at once while a native view holds
    // it.
    _focusNativeView = kFocusNone;
    _focusEditBox = nullptr;
    event();
}

void GameCore::unfocusEditBox(const engine::EditBox* editBox) {
    GameCore* core = existingGameCore();
    // The null check matters: getFocusEditBox gives null when no box has the focus, and a null
    // argument would match that. The box is only compared by address, never used.
    if (core && editBox && core->getFocusEditBox() == editBox) core->unfocusNativeView();
}

// The web view keeps the focus while hidden, so events stay held back and showFocusNativeView
// knows what to bring back.
void GameCore::hideFocusNativeView() {
    if (_focusNativeView == kFocusEditBox) {
        // The box is not retained: only the box still being edited is known
        // to be alive (the engine retains it while it edits), and a box that
        // no longer edits has no keyboard to close.
        if (_focusEditBox && engine::EditBox::getEditingBox() == _focusEditBox) _focusEditBox->closeKeyboard();
    } else if (_focusNativeView == kFocusInfoCustomWebView) {
        dovunative::NativeCodeLauncher::hideCustomWebView();
    }
}

void GameCore::showFocusNativeView() {
    if (_focusNativeView == kFocusInfoCustomWebView) dovunative::NativeCodeLauncher::showCustomWebView();
}

void GameCore::capCurrentWaterBox() {
    WaterBoxManager* waterBoxes = getWaterBoxManager();
    WaterBox* waterBox = waterBoxes ? waterBoxes->getCurrentWaterBox() : nullptr;
    if (!waterBox) return;
    const std::string fileName = waterBox->getCapFileName();
    if (_delegate) _delegate->delegate_capWaterBox(fileName);
    // The cached picture would hide the new file.
    engine::TextureCache::getInstance()->removeTextureForKey(AppToolBox::getPlistPath(fileName));
    // Comes last so that the reload finds the new file written and the old texture gone from the
    // cache.
    if (_delegate) _delegate->delegate_reloadCap(waterBox->getWaterBoxId());
}

void GameCore::setSandRect(const engine::Rect& rect) {
    _sandRect = rect;
    // Only the height shrinks; the origin stays. Each call starts from the rectangle given, so
    // repeated calls don't add up.
    _sandRect.size.height -= WindowUtility::resizeY(26);
}

void GameCore::reloadInfoBadge() {
    if (_myStatusLayer) _myStatusLayer->reloadInfoBadge();
}

void GameCore::refreshIconBadgeNumber() {
    engine::Array* requests = _player->getFriends(2);
    // A null list counts as zero, which replaces whatever number the icon had.
    dovunative::NativeCodeLauncher::setIconBadgeNumber(requests ? static_cast<int>(requests->count()) : 0);
}

// A message sent while no scene is registered is dropped, not kept for the next one.
void GameCore::showMessage(const std::string& text, int kind) {
    if (_delegate) _delegate->delegate_showMessage(text, kind);
}

// Without a scene neither selector is called, so a caller must not depend on getting an answer.
void GameCore::showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO confirmSelector,
                                  engine::SEL_CallFuncO cancelSelector, engine::Ref* data) {
    if (_delegate) _delegate->delegate_showConfirmMessage(text, target, confirmSelector, cancelSelector, data);
}

void GameCore::successTweet() {
    if (_delegate) _delegate->delegate_successTweet();
}

void GameCore::sendNewFish(Fish* fish) {
    if (_delegate) _delegate->delegate_sendNewFish(fish);
}
