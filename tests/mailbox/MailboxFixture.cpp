/*
 * Builds the setting a side-screen test runs in and takes it down again: a reset engine with its
 * own view, a local HTTPS server set as the game server, a new game core with a fixed clock, and
 * one recording scene as delegate of the core, the server client and the friend service. Tests
 * feed notices in as JSON text, preset the host's answers and the server's pages, and move the
 * screens on by stepping director frames. Waiting for the network also steps frames, because
 * answers are handled there. The temp folder is made first, and its path tells the teardown
 * whether there is anything to undo.
 */
#include "MailboxFixture.h"

#include "model/OtherPlayerInfo.h"
#include "model/VisitRow.h"

namespace mailboxtest {

void RecordingScene::delegate_visit(VisitRow* row) {
    // A null row is logged as "visit:0", so a test can tell it from a real member such as
    // "visit:77".
    _log.push_back("visit:" + std::to_string(row ? row->getMemberId() : 0));
}

void SideScreenTest::SetUp() {
    JvmTest::SetUp();
    // A skip or a fatal failure in the base only ends the base's own SetUp, so it has to be asked
    // for here. Returning now leaves _folder empty, which makes TearDown pass over the engine and
    // server steps.
    if (IsSkipped() || HasFatalFailure()) return;
    _folder = testsupport::makeTempDirectory("coralune-mailbox");
    ASSERT_FALSE(_folder.empty());

    resetEngine();
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("side screen tests");
    view->setFrameSize(kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(kWidth, kHeight);
    engine::FileUtils::getInstance()->setWritablePath(_folder + "/writable");
    std::filesystem::create_directories(_folder + "/writable");
    AppToolBox::saveIsHD(true);
    useLanguage(false);

    // The server has to run before its address and CA bundle can be passed on, and applyTo comes
    // last so that the client gets the values just set.
    httpsServer = std::make_unique<test_support::TestHttpsServer>();
    ASSERT_TRUE(ServerSettings::setGameServerBaseUrl(httpsServer->url("/")));
    ServerSettings::setCaBundlePath(httpsServer->caBundlePath());
    ServerSettings::applyTo(engine::HttpClient::getInstance());

    // Releasing the shared core first makes the next call build a new one, so no player or notices
    // carry over from an earlier test.
    GameCore::releaseGameCore();
    GameCore* core = GameCore::sharedGameCore();
    setUptime(100);
    JsonMap clock;
    // The timestamp goes in as a double; 1700000000 is far below 2^53, so the cast keeps it exact.
    clock["timestamp"] = picojson::value(static_cast<double>(kNow));
    core->getTimeManager()->setupData(clock);
    core->getPlayer()->setId(kPlayerId);
    core->getPlayer()->setCode("code-500");
    core->setDelegate(&scene);
    setTutorialFinished(true);
    setOnline(true);
    Server::sharedServer()->setDelegate(&scene);
    FriendCloud::sharedFriendCloud()->setDelegate(&scene);
}

void SideScreenTest::TearDown() {
    if (!_folder.empty()) {
        resetEngine();
        // The friend service and the server client are shared objects that outlive this fixture,
        // while `scene` is a member of it. Their pointers to it are withdrawn before the fixture
        // goes away.
        FriendCloud::sharedFriendCloud()->clearDelegate(&scene);
        Server* server = Server::sharedServer();
        server->setDelegate(nullptr);
        server->_observeReboot();
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        // The core's own pointer to the scene is not cleared separately; it goes with the core.
        GameCore::releaseGameCore();
        ServerSettings::reloadFromEnvironment();
        httpsServer.reset();
        app.reset();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        // With an error_code, remove_all does not throw, so a folder that can't be deleted doesn't
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    JvmTest::TearDown();
}

void SideScreenTest::useLanguage(bool japanese) {
    // Without this reset, make_unique would build the second app while the first was still alive,
    // and the first would be destroyed after it.
    app.reset();
    app = std::make_unique<testsupport::LanguageTestApp>(japanese);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackagePath(REPO_SOURCE_DIR "/Resources");
    files->setSearchPaths(LaunchLayout::searchPathsFor(japanese, true));
    // The search paths depend on the language, so one file name can lead to another file. Entries,
    // frames and textures kept from the former language would hide that, which is why they are
    // dropped before the sheets load.
    files->purgeCachedEntries();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    // What the home scene holds while a panel opens: the common sheets and the units of elapsed times.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_common.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_image_4444_02.plist"));
}

// Two entries become {"info_0":…,"info_1":…}, and an empty list becomes {}, which leaves the
// player without notices. The entries are pasted in unescaped, so each must be a complete JSON
// object, as notice() returns it.
void SideScreenTest::setNotices(const std::vector<std::string>& entries) {
    std::string text = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) text += ",";
        text += "\"info_" + std::to_string(i) + "\":" + entries[i];
    }
    text += "}";
    GameCore::sharedGameCore()->getPlayer()->resetInfoHolder(Server::convertPicoJson(text));
}

// notice(5, 99, 0, "") gives info_id 5, info_type 99, info_status 0 and the timestamp 1700000000 -
// 7200 = 1699992800. `extra` is pasted in as it is: key and value pairs with no braces and no
// leading comma.
std::string SideScreenTest::notice(int id, int type, int status, const std::string& extra, int64_t age) {
    std::string text = "{\"info_id\":" + std::to_string(id) + ",\"info_type\":" + std::to_string(type) +
                       ",\"info_status\":" + std::to_string(status) +
                       ",\"info_timestamp\":" + std::to_string(kNow - age);
    if (!extra.empty()) text += "," + extra;
    return text + "}";
}

void SideScreenTest::setTutorialFinished(bool finished) {
    GameCore::sharedGameCore()->getPlayer()->setEventBit(finished ? 1 : 0);
}

void SideScreenTest::setOnline(bool online) {
    testsupport::HostRecord::answer("NativeCodeReachability.isOnline", online ? "true" : "false");
}

void SideScreenTest::setUptime(int64_t seconds) {
    testsupport::HostRecord::answer("NativeCodeLauncher.getSystemUptime", std::to_string(seconds));
}

void SideScreenTest::show(engine::Node* layer) {
    ASSERT_NE(layer, nullptr);
    engine::Scene* running = engine::Scene::create();
    running->addChild(layer);
    engine::Director::getInstance()->runWithScene(running);
    stepFrames(1);
}

void SideScreenTest::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
}

// The condition is tested before the first frame, so one that already holds costs no step. The
// limit is 20 s of real time, while a round moves the screens on by 1/60 s however long it takes;
// the short sleep leaves the network threads time to work.
bool SideScreenTest::stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

engine::Vec2 SideScreenTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void SideScreenTest::pressOn(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Vec2 centre = centreOf(node);
    touches()->tap(centre.x, centre.y);
}

void SideScreenTest::tapOn(const engine::Node* node) {
    pressOn(node);
    stepFrames(1);
}

void SideScreenTest::answer(const std::string& page, const std::string& body) {
    httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body));
}

std::vector<std::string> SideScreenTest::receivedPages() {
    std::vector<std::string> pages;
    for (const auto& request : httpsServer->requests()) {
        if (request.path == kRoute) pages.push_back(request.field("page"));
    }
    return pages;
}

// `count` is the total since the server started, not the number of new requests. A request that
// has arrived is not yet answered, so the completion is awaited next, and two frames then let the
// client handle it.
bool SideScreenTest::waitForRequests(std::size_t count) {
    if (!stepUntil([&] { return httpsServer->requests().size() >= count; })) return false;
    // The answer of the last one, handled on a frame.
    engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20));
    stepFrames(2);
    return true;
}

std::vector<testsupport::HostCallRecord> SideScreenTest::hostCalls(const std::string& method) {
    std::vector<testsupport::HostCallRecord> found;
    for (const auto& call : testsupport::HostRecord::calls()) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

bool SideScreenTest::renderPicture(const std::string& name, engine::Image* picture) {
    if (!engine::Director::getInstance()->renderPicture(picture)) return false;
    std::filesystem::create_directories(MAILBOX_PICTURE_DIR);
    return engine::saveImageFile(*picture, std::string(MAILBOX_PICTURE_DIR) + "/" + name + ".png");
}

void SideScreenTest::resetEngine() {
    engine::Director::getInstance()->resetForTests();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::ShaderCache::getInstance()->resetForTests();
}

}  // namespace mailboxtest
