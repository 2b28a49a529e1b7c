#include "model/GameCore.h"

#include "bridge/NativeCodeLauncher.h"
#include "engine/input/EditBox.h"
#include "model/AtlasManager.h"
#include "model/CampaignManager.h"
#include "model/EventManager.h"
#include "model/FavoriteManager.h"
#include "model/GameCoreDelegate.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/WaterBoxManager.h"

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
    engine::releaseAndClear(s_sharedGameCore);
}

GameCore::GameCore() {
    _timeManager = new TimeManager();
    _atlasManager = new AtlasManager();
    _eventManager = new EventManager();
    _campaignManager = new CampaignManager();
    _favoriteManager = new FavoriteManager();
    _player = new Player();
}

GameCore::~GameCore() {
    engine::releaseAndClear(_timeManager);
    engine::releaseAndClear(_atlasManager);
    engine::releaseAndClear(_eventManager);
    engine::releaseAndClear(_campaignManager);
    engine::releaseAndClear(_favoriteManager);
    engine::releaseAndClear(_player);
    engine::releaseAndClear(_waterBoxManager_I);
}

Player* GameCore::getPlayer() {
    return _player;
}

FavoriteManager* GameCore::getFavoriteManager() {
    return _favoriteManager;
}

void GameCore::initSetUp(const JsonMap& response) {
    _timeManager->setupData(response);
    _player->initPlayerData(response, false);
    engine::releaseAndClear(_waterBoxManager_I);
    _waterBoxManager_I = new WaterBoxManager();
    _waterBoxManager_I->initData(response);
    _campaignManager->initData(response);
    _stackLoginEvents(response);
}

void GameCore::accessFriend(VisitRow* /*row*/) {
    _visiting = 1;
}

void GameCore::accessHome() {
    _visiting = 0;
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
    _focusNativeView = kFocusNone;
    _focusEditBox = nullptr;
    event();
}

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

void GameCore::showMessage(const std::string& text, int kind) {
    if (_delegate) _delegate->delegate_showMessage(text, kind);
}

void GameCore::successTweet() {
    if (_delegate) _delegate->delegate_successTweet();
}
