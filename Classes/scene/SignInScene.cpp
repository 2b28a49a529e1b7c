/*
 * Runs the start-up screen: it drops the old game state, sees that the resources are on the
 * device, signs the player in and fades to the home scene. _requestServer is the step that first
 * entry, foreground and retries come back to; it picks between sign-in and an online check that
 * may lead to a download. Answers and verdicts arrive through callbacks and the delegates set in
 * init(). _signingIn and _downloadConfirm keep repeated runs from signing in twice or stacking
 * download dialogs.
 */
#include "scene/SignInScene.h"

#include <cstdio>

#include "Util/Language.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/ProgressNetworkLayer.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/KeychainEntries.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/ResourceManager.h"
#include "network/Server.h"
#include "scene/SelfGameScene.h"

engine::Scene* SignInScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    SignInScene* layer = SignInScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

// During a transition the next scene may already have set itself as delegate, so only a
// registration that still points here is cleared.
SignInScene::~SignInScene() {
    Server* server = Server::sharedServer();
    if (server->getDelegate() == this) server->setDelegate(nullptr);
    ResourceManager* images = ResourceManager::shared();
    if (images->getDelegate() == this) images->setDelegate(nullptr);
}

bool SignInScene::init() {
    if (!engine::Layer::init()) return false;
    dovunative::NativeCodeAD::displayADynamic(false);
    dovunative::NativeCodeAD::nonDisplayDovucon();
    _signingIn = false;
    _oneTimeBreak = false;
    _downloadConfirm = false;
    _offlineMessage.clear();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("bg_ss.png")) {
        background->setPosition(window.width / 2.f, window.height / 2.f);
        addChild(background);
        if (engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("logo.png")) {
            // The logo is a child of the background, so its height is measured from the
            // background's top edge, not the window's.
            logo->setPosition(WindowUtility::resizeX(287.f),
                              background->getContentSize().height - WindowUtility::resizeY(197.f));
            background->addChild(logo);
        }
    }

    _loadingSprite = engine::Sprite::createWithSpriteFrameName("loading_0.png");
    if (_loadingSprite) {
        _loadingSprite->setPosition(window.width / 2.f + WindowUtility::resizeX(354.f), WindowUtility::resizeY(34.f));
        addChild(_loadingSprite);
        engine::Array* frames = engine::Array::create();
        for (int i = 0; i < kLoadingFrames; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "loading_%d.png", i);
            // A missing frame is skipped, which only makes the animation shorter.
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
                frames->addObject(frame);
            }
        }
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kLoadingFrameSeconds);
        if (animation) _loadingSprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        // The animation is set up once and left hidden and paused; _showLoading only switches it
        // on and off.
        _loadingSprite->setVisible(false);
        _loadingSprite->pauseSchedulerAndActions();
    }

    _messageLayer = MessageLayer::create(this);
    if (_messageLayer) addChild(_messageLayer, 0);
    _networkLayer = NetworkLayer::create(this);
    if (_networkLayer) addChild(_networkLayer, 0);
    _downloadLayer = ProgressNetworkLayer::create(this);
    if (_downloadLayer) addChild(_downloadLayer, 0);

    // Registered once the layers exist, since the delegate calls show their results through them.
    Server::sharedServer()->setDelegate(this);
    ResourceManager::shared()->setDelegate(this);
    return true;
}

// The reset waits for the end of the transition, because until then the outgoing scene is still on
// screen and may use the GameCore. Scenes stacked above the root are popped before the core is
// released.
void SignInScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    Sound::bgmStop();
    engine::Director::getInstance()->popToRootScene();
    GameCore::releaseGameCore();
    // Fetched after the release; a pointer taken earlier would refer to the old core.
    GameCore* core = GameCore::sharedGameCore();
    FishSpriteFrameManager::sharedInstance()->reset();
    ItemSpriteFrameManager::sharedInstance()->reset();
    // The fresh player knows nobody yet, so the id and code kept on the device are put in before a
    // request goes out.
    core->getPlayer()->setId(PNRecordIO::maxRecord(PNRecordKeys::kMemberId));
    core->getPlayer()->setCode(dovunative::NativeCodeKeychain::selectData(KeychainEntries::kMemberCode));
    if (dovunative::NativeCodeReachability::isReady()) {
        _requestServer();
    } else {
        // Without a connection the check repeats until one is there; _checkReady then unschedules
        // itself, so the request starts once.
        schedule(schedule_sel(SignInScene::_checkReady), kReadyCheckSeconds);
    }
}

void SignInScene::_checkReady(float) {
    if (!dovunative::NativeCodeReachability::isReady()) return;
    unschedule(schedule_sel(SignInScene::_checkReady));
    _requestServer();
}

void SignInScene::foreground() { _requestServer(); }

void SignInScene::_requestServer() {
    ++_requestStepRuns;
    // Swallows a single run and clears itself, so the next call goes through.
    if (_oneTimeBreak) {
        _oneTimeBreak = false;
        return;
    }
    // Tested before anything else: without the directory neither a sign-in nor a download is
    // started.
    if (!ResourceManager::createResourceDownloadDir()) {
        scheduleOnce(schedule_sel(SignInScene::_showStorageMessage), kMessageDelaySeconds);
        return;
    }
    // With the resources complete, the online check is skipped.
    if (ResourceManager::shared()->haveFinishedDownloading()) {
        _signIn();
        return;
    }
    if (_networkLayer) _networkLayer->start();
    Server::sharedServer()->checkOnline(this, jsonhandler_sel(SignInScene::responsedCheckOnline),
                                        errorhandler_sel(SignInScene::responsedError));
}

// The message has no callback, so closing it starts nothing; a return to the foreground runs the
// storage test again.
void SignInScene::_showStorageMessage(float) {
    if (!_messageLayer) return;
    _messageLayer->showMessage(Language::lan(ResourceManager::enabledSDCard() ? 113 : 112), nullptr, nullptr);
}

void SignInScene::_showLoading(bool shown) {
    if (!_loadingSprite) return;
    _loadingSprite->setVisible(shown);
    if (shown) {
        _loadingSprite->resumeSchedulerAndActions();
    } else {
        _loadingSprite->pauseSchedulerAndActions();
    }
}

void SignInScene::_signIn() {
    // The flag stays set after a good answer too, so a foreground() in the short wait for the home
    // scene does not sign in again. Only _reset() opens the way for another try.
    if (_signingIn) return;
    _signingIn = true;
    _showLoading(true);
    Server::sharedServer()->signIn(this, jsonhandler_sel(SignInScene::responsedPlayerData),
                                   errorhandler_sel(SignInScene::responsedErrorPlayerData));
}

// Called for verdicts as well, which can arrive when no indicator was started, hence the check.
void SignInScene::_stopNetworkIndicator() {
    if (_networkLayer && _networkLayer->runningIndicator()) _networkLayer->end();
}

void SignInScene::responsedCheckOnline(JsonMap response) {
    int downloadNo = 0;
    // Stored before haveFinishedDownloading() is asked again, since the answer may depend on it.
    // Without the field the number already held stays.
    if (readJsonInt(response, "download_no", downloadNo)) ResourceManager::shared()->setDownloadNo(downloadNo);
    _stopNetworkIndicator();
    if (ResourceManager::shared()->haveFinishedDownloading()) {
        _signIn();
    } else {
        _confirmDownload();
    }
}

void SignInScene::responsedError() {
    _stopNetworkIndicator();
    if (_messageLayer) _messageLayer->showMessage(Language::lan(39), this, callfuncO_sel(SignInScene::_retryRequest));
}

void SignInScene::_confirmDownload() {
    // Set until the player agrees, so a foreground() while the dialog is open does not show a
    // second one.
    if (_downloadConfirm) return;
    _downloadConfirm = true;
    // The message table's own text: a fixed format with one float.
    char text[512];
    // snprintf cuts a text longer than 511 bytes instead of running past the buffer.
    std::snprintf(text, sizeof text, Language::lan(110), static_cast<double>(ResourceManager::shared()->getDownloadSizeMB()));
    if (_messageLayer) _messageLayer->showMessage(text, this, callfuncO_sel(SignInScene::_agreeResourceDownload));
}

void SignInScene::_agreeResourceDownload(engine::Ref*) {
    _downloadConfirm = false;
    ResourceManager* images = ResourceManager::shared();
    // The total and the zero are set before download() starts, because progress() reads the total
    // back from this layer.
    if (_downloadLayer) {
        _downloadLayer->reloadRightAtlas(images->downloadFileCount());
        _downloadLayer->reloadLeftAtlas(0);
        _downloadLayer->start();
    }
    images->download();
}

void SignInScene::progress(int remaining) {
    if (!_downloadLayer) return;
    const int total = _downloadLayer->getTotal();
    // The caller reports files left, the layer shows files done: with a total of 40 and 15 left it
    // shows 25. With 45 left the result of -5 is raised to 0.
    int done = total - remaining;
    if (done < 0) done = 0;
    if (done > total) done = total;
    _downloadLayer->reloadLeftAtlas(done);
}

void SignInScene::finishedResourceDownload() {
    if (_downloadLayer) _downloadLayer->end();
    // The end of a download does not prove that the set is complete, so it is asked again; if
    // files are lacking, a retry is offered.
    if (ResourceManager::shared()->haveFinishedDownloading()) {
        _signIn();
        return;
    }
    // Set here too, so that a foreground() behind the retry message does not open the download
    // dialog as well.
    _downloadConfirm = true;
    if (_messageLayer) {
        _messageLayer->showMessage(Language::lan(111), this, callfuncO_sel(SignInScene::_clickedDownloadRetry));
    }
}

void SignInScene::_clickedDownloadRetry(engine::Ref*) {
    _downloadConfirm = false;
    _requestServer();
}

void SignInScene::responsedPlayerData(JsonMap response) {
    SelfGameScene::loadSpriteFrameCache();
    std::string secret;
    // An answer without s_code leaves the keychain entry as it was.
    if (readJsonString(response, "s_code", secret)) {
        dovunative::NativeCodeKeychain::saveData(secret, KeychainEntries::kAccountSecret);
    }
    GameCore* core = GameCore::sharedGameCore();
    // Fills the new core first; the steps after it work on that state.
    core->initSetUp(response);
    core->overLevel99Data(response);
    dovunative::NativeCodeLauncher::initPaymentObserver();
    core->getFavoriteManager()->initHistory(response, false);
    // Left to a timer, so that this handler has returned before the scene is replaced.
    scheduleOnce(schedule_sel(SignInScene::scheduleOnce_gameStart), kGameStartSeconds);
}

void SignInScene::scheduleOnce_gameStart(float) {
    dovunative::NativeCodeLauncher::releaseMemory();
    engine::Scene* home = SelfGameScene::scene();
    if (!home) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, home));
}

// _signingIn stays set while the message is up; the retry clears it.
void SignInScene::responsedErrorPlayerData() {
    if (_messageLayer) _messageLayer->showMessage(Language::lan(38), this, callfuncO_sel(SignInScene::_retryRequest));
}

void SignInScene::_retryRequest(engine::Ref*) {
    scheduleOnce(schedule_sel(SignInScene::_retryRequestMain), kRetrySeconds);
}

void SignInScene::_retryRequestMain(float) {
    // Without the reset, _signIn would return at its guard and the retry would send nothing.
    _reset();
    _requestServer();
}

void SignInScene::_reset() {
    _signingIn = false;
    _showLoading(false);
}

// Verdicts -------------------------------------------------------------------

void SignInScene::delegate_requestFailed(const std::string&) { _stopNetworkIndicator(); }

void SignInScene::delegate_reboot(const std::string& message) {
    _stopNetworkIndicator();
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(SignInScene::_retryRequest));
}

void SignInScene::delegage_offline(const std::string& message) {
    _stopNetworkIndicator();
    // The message is shown later by a timer that carries no text, so a copy is kept in the member.
    _offlineMessage = message;
    scheduleOnce(schedule_sel(SignInScene::_showKeptOfflineMessage), kMessageDelaySeconds);
}

void SignInScene::_showKeptOfflineMessage(float) {
    if (_messageLayer) {
        _messageLayer->showMessage(_offlineMessage, this, callfuncO_sel(SignInScene::_retryRequest));
    }
}

// Ends the attempt but clears _signingIn, so a later foreground() can sign in again. With a null
// selector the message offers no further step; delegate_update passes one that opens the store
// page.
void SignInScene::_stopWithMessage(const std::string& message, engine::SEL_CallFuncO selector) {
    _stopNetworkIndicator();
    _reset();
    if (_messageLayer) _messageLayer->showMessage(message, selector ? this : nullptr, selector);
}

void SignInScene::delegate_maintenance(const std::string& message) { _stopWithMessage(message, nullptr); }

void SignInScene::delegate_extend(const std::string& message) { _stopWithMessage(message, nullptr); }

void SignInScene::delegate_end(const std::string& message) { _stopWithMessage(message, nullptr); }

void SignInScene::delegate_update(const std::string& message) {
    _stopWithMessage(message, callfuncO_sel(SignInScene::_openStorePage));
}

void SignInScene::_openStorePage(engine::Ref*) { dovunative::NativeCodeLauncher::versionup(); }
