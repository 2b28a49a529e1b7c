/*
 * Brings the game up in a fixed order and passes pause and resume on to the engine, the sounds and
 * the running scene. The launch settles language and art size first, because the design
 * resolution, the search paths and the layout factors are derived from them; only then are sheets
 * and sounds loaded and a scene built. The account code, read from the keychain or from an older
 * record, decides together with the member id which scene comes first. Without a view or a first
 * scene the launch answers false.
 */
#include "bridge/GameApp.h"

#include "Util/AppToolBox.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/KeychainEntries.h"
#include "bridge/LaunchLayout.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HostSurface.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "network/Server.h"
#include "scene/GameScene.h"
#include "scene/LegalScene.h"
#include "scene/SignInScene.h"

using dovunative::NativeCodeAD;
using dovunative::NativeCodeKeychain;
using dovunative::NativeCodeLauncher;

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

GameApp* GameApp::sharedApp() { return dynamic_cast<GameApp*>(engine::Application::getInstance()); }

bool GameApp::applicationDidFinishLaunching() {
    // A host without the language check answers false: English.
    if (!NativeCodeLauncher::isSettingJapanese()) _appJapanese = false;

    _startNetwork();

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::HostSurface::getView();
    if (!view) return false;
    director->setOpenGLView(view);
    const engine::Size frame = view->getFrameSize();

    // The one choice feeds both the design size and the search paths, so the layout and the
    // pictures found belong to the same art size.
    const bool hd = _chooseArtSize();
    // A surface the host reported without a size counts as the narrowest screen.
    const float ratio = frame.width > 0.f && frame.height > 0.f ? frame.width / frame.height : 0.f;
    const engine::Size design = LaunchLayout::designSizeFor(ratio, hd);
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    // Has to come before the sheets are loaded: they are asked for by bare file name and found
    // through these paths.
    engine::FileUtils::getInstance()->setSearchPaths(LaunchLayout::searchPathsFor(_appJapanese, hd));
    // Must precede the first scene, as positions and sizes computed earlier would use factors of
    // 1.
    WindowUtility::calculateDisplayScale(design.width, design.height);

    _setUpDirector();
    _setUpAdvertising();
    _loadAlwaysLoadedSheets();
    Sound::loadSounds();

    // Runs before the scene is chosen, because an empty code rules out signing in.
    const std::string accountCode = _migrateAccountCode();
    engine::Scene* first = _chooseFirstScene(accountCode);
    if (!first) return false;
    director->runWithScene(first);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    Sound::pause();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    // The scene's first child is taken to be its main layer. An empty scene, or one whose first
    // child is neither of the two types below, is told nothing.
    engine::Scene* running = director->getRunningScene();
    engine::Ref* first = running && running->getChildrenCount() > 0 ? running->getChildren()->objectAtIndex(0)
                                                                     : nullptr;
    if (auto* game = dynamic_cast<GameScene*>(first)) {
        game->foreground();
    } else if (auto* signIn = dynamic_cast<SignInScene*>(first)) {
        signIn->foreground();
    }
    // Comes after the scene's own handler, so that handler runs while the director is still
    // paused.
    director->resume();
    Sound::resume();
}

float GameApp::getAspectRatio() const {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view || view->getFrameSize().width <= 0.f) return 0.f;
    const engine::Size frame = view->getFrameSize();
    return frame.height / frame.width;
}

void GameApp::_startNetwork() {
    // Only the HTTP worker starts: nothing is sent at launch.
    Server::sharedServer()->initThread();
    dovunative::NativeCodeReachability::startLogging();
}

bool GameApp::_chooseArtSize() {
    // A stored choice wins over the OS version, so a later system update does not switch an
    // existing install to other art.
    if (AppToolBox::existIsHDKey()) return AppToolBox::isHD();
    // A failed host call answers 0.0: SD.
    const bool hd = NativeCodeLauncher::getOSVersion() >= LaunchLayout::kHDMinimumOSVersion;
    AppToolBox::saveIsHD(hd);
    return hd;
}

void GameApp::_setUpDirector() {
    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(false);
    director->setDepthTest(true);
    director->setProjection(engine::Projection::_2D);
    director->setAnimationInterval(1.0 / 60.0);
}

void GameApp::_setUpAdvertising() {
    NativeCodeAD::initADynamic();
    NativeCodeAD::initDovucon();
    NativeCodeAD::initBead();
    NativeCodeAD::displayADynamic(false);
    NativeCodeAD::nonDisplayDovucon();
    NativeCodeAD::notificationConversionDovucon();
    NativeCodeLauncher::preloadAppNotifier();
}

void GameApp::_loadAlwaysLoadedSheets() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The default format is global and applies to textures created after it is set. The common
    // sheet therefore takes 2 bytes per pixel instead of 4, at 16 levels per channel, and the
    // format must be put back before the next sheet is loaded.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    frames->addSpriteFramesWithFile("sheet_common.plist", "sheet_common.png");
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    frames->addSpriteFramesWithFile("sheet_signin.plist", "sheet_signin.png");
}

// Returns the code whether or not the move succeeded; an empty text means that neither store has
// one.
std::string GameApp::_migrateAccountCode() {
    const std::string left = PNRecordIO::maxRecordString(PNRecordKeys::kMemberCode);
    if (!left.empty()) {
        NativeCodeKeychain::saveData(left, KeychainEntries::kMemberCode);
        // The record is the only copy until the keychain holds it: a failed save keeps it for the next launch.
        const bool kept = NativeCodeKeychain::existKey(KeychainEntries::kMemberCode) &&
                          NativeCodeKeychain::selectData(KeychainEntries::kMemberCode) == left;
        // The unsaved code is still returned, so a keychain failure does not cost the player this
        // launch's sign-in.
        if (!kept) return left;
        // Reached only once the keychain has given back the same text, so clearing the record
        // cannot lose the code.
        PNRecordIO::writeString(PNRecordKeys::kMemberCode, "");
    }
    if (!NativeCodeKeychain::existKey(KeychainEntries::kMemberCode)) return std::string();
    return NativeCodeKeychain::selectData(KeychainEntries::kMemberCode);
}

engine::Scene* GameApp::_chooseFirstScene(const std::string& accountCode) {
    // Both halves of the account are needed: a member id of 12 with an empty code still leads to
    // the legal scene.
    if (PNRecordIO::maxRecord(PNRecordKeys::kMemberId) != 0 && !accountCode.empty()) return SignInScene::scene();
    NativeCodeLauncher::setIconBadgeNumber(0);
    // Install tracking starts once per install, on the first launch without an account.
    if (PNRecordIO::maxRecord(PNRecordKeys::kFirstStart) == 0) {
        // The mark is written before tracking starts, so a start that is cut short is not repeated
        // at the next launch.
        PNRecordIO::write(PNRecordKeys::kFirstStart, 1);
        dovunative::NativeCodeAD::startMAT();
    }
    return LegalScene::scene();
}
