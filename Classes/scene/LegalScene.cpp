/*
 * Builds the terms screen and runs the chain of asynchronous steps behind its accept button. A tap
 * arrives in delegateClickedMenuButton; _accept tests the storage and the pictures already
 * present, then asks the server, and responsedCheckOnline either moves on or asks the player
 * before _agreeResourceDownload starts the downloader. The downloader reports back through
 * progress and finishedResourceDownload. The server client and the image downloader are shared
 * objects that hold a delegate pointer, so init claims both and the destructor lets go of them.
 * After a failure the board simply stays for another tap.
 */
#include "scene/LegalScene.h"

#include <cstdio>
#include <string>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/ProgressNetworkLayer.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "network/ResourceManager.h"
#include "network/Server.h"
#include "network/ServerSettings.h"
#include "scene/SignUpScene.h"

using dovunative::NativeCodeLauncher;

namespace {

// The constructor loads the sheet under these names, init builds the batch on the same texture,
// and _goToSignUp drops both by the same names, so the uses have to agree.
constexpr char kSheetPlist[] = "sheet_legal.plist";
constexpr char kSheetTexture[] = "sheet_legal.png";
constexpr unsigned kBoardBatchCapacity = 29;
constexpr float kSceneFadeSeconds = 0.6f;

// Text numbers handed to Language::lan; each has to match the entry of the language table it is
// meant to show.
constexpr int kMessageMustAgree = 22;
constexpr int kMessageConnectionFailed = 39;
constexpr int kMessageTermsTitle = 83;
constexpr int kMessageDownloadQuestion = 110;
constexpr int kMessageDownloadFailed = 111;
constexpr int kMessageNoStorage = 112;
constexpr int kMessageStorageFull = 113;

// The terms page under the game server's base address, in the app language.
std::string termsPageUrl() {
    // Trailing slashes go first so that the join yields a single one: a base ending in "/game//"
    // becomes "/game/site/...". The empty test comes before back(), which is undefined on an empty
    // string.
    std::string base = ServerSettings::getGameServerBaseUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/site/" + Language::lanIdentifier() + "/legal.php";
}

// The localized text carries "%0.2f" literally and has it replaced as a placeholder, so the text
// itself is not used as a format string here. A size of 12.5 is shown as "12.50".
std::string downloadQuestion() {
    char size[32];
    std::snprintf(size, sizeof size, "%0.2f", ResourceManager::shared()->getDownloadSizeMB());
    return AppToolBox::fillPlaceholder(Language::lan(kMessageDownloadQuestion), "%0.2f", size);
}

}  // namespace

// Gives null when either object cannot be created, so a caller has to test the result before it
// replaces the running scene.
engine::Scene* LegalScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    LegalScene* layer = LegalScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

// The frames have to be loaded before init, which creates the board and buttons by frame name; the
// constructor is the step that runs ahead of it.
LegalScene::LegalScene() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheetPlist, kSheetTexture);
}

// Without this the shared objects would keep a pointer to a destroyed layer. The comparison
// matters because the next scene may have registered itself while this one was still fading out,
// and that registration must survive.
LegalScene::~LegalScene() {
    Server* server = Server::sharedServer();
    if (server->getDelegate() == this) server->setDelegate(nullptr);
    ResourceManager* images = ResourceManager::shared();
    if (images->getDelegate() == this) images->setDelegate(nullptr);
}

// Fails only when the base layer fails. A missing background, board or helper layer is skipped,
// which is why the other methods test the helper layers for null before using them.
bool LegalScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 middle(window.width / 2, window.height / 2);

    if (engine::Sprite* background = engine::Sprite::create("bg_newgame.png")) {
        background->setPosition(middle);
        addChild(background);
    }

    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(kSheetTexture, kBoardBatchCapacity);
    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("board_newgame2.png");
    // The board and its buttons hang under the batch node, so they have to use pictures of the
    // terms sheet. Without the board there are no buttons either.
    if (batch && board) {
        addChild(batch);
        board->setPosition(middle);
        batch->addChild(board);
        // Buttons are children of the board, so their positions count from its lower left corner.
        // On a board 600 wide, with resizeX leaving values unchanged, terms sits at x 300, accept
        // at 200 and decline at 400.
        const float boardMiddle = board->getContentSize().width / 2;
        struct Placed {
            int tag;
            const char* frame;
            engine::Vec2 position;
        };
        const Placed buttons[] = {
            {kTagTerms, "btn_policy_newgame.png", engine::Vec2(boardMiddle, WindowUtility::resizeY(286))},
            {kTagAccept, "btn_accept_on.png",
             engine::Vec2(boardMiddle - WindowUtility::resizeX(100), WindowUtility::resizeY(104))},
            {kTagDecline, "btn_accept_off.png",
             engine::Vec2(boardMiddle + WindowUtility::resizeX(100), WindowUtility::resizeY(104))},
        };
        // The tag is what delegateClickedMenuButton switches on, so a new button needs an entry
        // here and a case there.
        for (const Placed& placed : buttons) {
            MenuButton* button = MenuButton::createWithSpriteFrameName(placed.frame, this);
            if (!button) continue;
            button->setTag(placed.tag);
            button->setPosition(placed.position);
            button->touchOn();
            board->addChild(button);
        }
    }

    // Added after the board, and the message layer last, so that at equal z order messages draw
    // above the indicators and the indicators above the board.
    _networkLayer = NetworkLayer::create(this);
    if (_networkLayer) addChild(_networkLayer);
    _progressNetworkLayer = ProgressNetworkLayer::create(this);
    if (_progressNetworkLayer) addChild(_progressNetworkLayer);
    _messageLayer = MessageLayer::create(this);
    if (_messageLayer) addChild(_messageLayer);

    // Registration waits until the helper layers exist, so a callback finds them in place.
    Server::sharedServer()->setDelegate(this);
    ResourceManager::shared()->setDelegate(this);
    return true;
}

void LegalScene::delegateClickedMenuButton(engine::Sprite* button) {
    switch (button->getTag()) {
        case kTagTerms:
            _openTermsPage();
            break;
        case kTagAccept:
            _accept();
            break;
        // Declining leaves the player on this screen with the reminder; nothing is stored or sent.
        case kTagDecline:
            _showMessage(Language::lan(kMessageMustAgree));
            break;
        default:
            break;
    }
}

// Closing needs no work: a message that leads somewhere carries its own callback.
void LegalScene::delegate_closedMessageBoard() {}

void LegalScene::_openTermsPage() {
    NativeCodeLauncher::openWebView(termsPageUrl(), Language::lan(kMessageTermsTitle));
}

// The directory comes first because a download needs somewhere to write. When it cannot be made,
// an available card means the storage is full, and no card means there is no storage.
void LegalScene::_accept() {
    if (!ResourceManager::createResourceDownloadDir()) {
        _showMessage(Language::lan(ResourceManager::enabledSDCard() ? kMessageStorageFull : kMessageNoStorage));
        return;
    }
    // Pictures that are already complete skip both the server request and the question.
    if (ResourceManager::shared()->haveFinishedDownloading()) {
        _goToSignUp();
        return;
    }
    // The indicator started here is stopped by responsedCheckOnline or by one of the failure
    // handlers, so a new way out of the request has to call _stopIndicator as well.
    if (_networkLayer) _networkLayer->start();
    Server::sharedServer()->checkOnline(this, jsonhandler_sel(LegalScene::responsedCheckOnline),
                                        errorhandler_sel(LegalScene::responsedError));
}

// The download number is handed over before completeness is tested again, so the test can take the
// server's value into account. A response without the number leaves the earlier one in place.
void LegalScene::responsedCheckOnline(JsonMap response) {
    int downloadNo = 0;
    if (readJsonInt(response, "download_no", downloadNo)) ResourceManager::shared()->setDownloadNo(downloadNo);
    _stopIndicator();
    if (ResourceManager::shared()->haveFinishedDownloading()) {
        _goToSignUp();
        return;
    }
    if (_messageLayer) {
        _messageLayer->showMessage(downloadQuestion(), this, callfuncO_sel(LegalScene::_agreeResourceDownload));
    }
}

void LegalScene::responsedError() { _showVerdict(Language::lan(kMessageConnectionFailed)); }

// The counter is set to 0 of the file count and the progress layer started before download(),
// because the downloader's callbacks update and end that layer.
void LegalScene::_agreeResourceDownload(engine::Ref*) {
    ResourceManager* images = ResourceManager::shared();
    if (_progressNetworkLayer) {
        _progressNetworkLayer->reloadRightAtlas(images->downloadFileCount());
        _progressNetworkLayer->reloadLeftAtlas(0);
        _progressNetworkLayer->start();
    }
    images->download();
}

// Turns files left into files done: with a total of 10, 7 left shows 3. The clamps keep the
// counter within 0 and the total, so 12 left shows 0 rather than -2.
void LegalScene::progress(int remaining) {
    if (!_progressNetworkLayer) return;
    const int total = _progressNetworkLayer->getTotal();
    int done = total - remaining;
    if (done < 0) done = 0;
    if (done > total) done = total;
    _progressNetworkLayer->reloadLeftAtlas(done);
}

// The end of a download does not prove that everything arrived, so completeness is asked again
// before moving on. After a failed run, accept repeats the whole check.
void LegalScene::finishedResourceDownload() {
    if (_progressNetworkLayer) _progressNetworkLayer->end();
    if (ResourceManager::shared()->haveFinishedDownloading()) {
        _goToSignUp();
        return;
    }
    _showMessage(Language::lan(kMessageDownloadFailed));
}

// The sheet leaves the caches before the sign-up scene is built, so the caches do not hold it
// while the next scene loads its own pictures.
void LegalScene::_goToSignUp() {
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheetPlist);
    engine::Scene* next = SignUpScene::scene();
    if (!next) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kSceneFadeSeconds, next));
}

// The running test makes repeated calls harmless, as when a failed request reaches more than one
// handler.
void LegalScene::_stopIndicator() {
    if (_networkLayer && _networkLayer->runningIndicator()) _networkLayer->end();
}

// With no target and no selector, confirming the message triggers nothing in this scene.
void LegalScene::_showMessage(const std::string& text) {
    if (_messageLayer) _messageLayer->showMessage(text, nullptr, nullptr);
}

void LegalScene::_showVerdict(const std::string& text) {
    _stopIndicator();
    _showMessage(text);
}

void LegalScene::_openStorePage(engine::Ref*) { NativeCodeLauncher::versionup(); }

// Empty because _accept starts the indicator itself and the response handlers stop it.
void LegalScene::delegate_startRequestIndicator() {}

void LegalScene::delegate_requestSuccess() {}

void LegalScene::delegate_requestFailed(const std::string&) { _stopIndicator(); }

// The passed text is ignored in favour of the general connection message, while the verdicts below
// show the text they are given.
void LegalScene::delegate_reboot(const std::string&) { _showVerdict(Language::lan(kMessageConnectionFailed)); }

void LegalScene::delegage_offline(const std::string& message) { _showVerdict(message); }

void LegalScene::delegate_maintenance(const std::string& message) { _showVerdict(message); }

// Unlike the other verdicts, this one has a callback: confirming it opens the store page.
void LegalScene::delegate_update(const std::string& message) {
    _stopIndicator();
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(LegalScene::_openStorePage));
}

void LegalScene::delegate_extend(const std::string& message) { _showVerdict(message); }

void LegalScene::delegate_end(const std::string& message) { _showVerdict(message); }

void LegalScene::delegate_stopIndicator() {}
