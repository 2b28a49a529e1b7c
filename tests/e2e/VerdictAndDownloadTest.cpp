// The admin page's states reach the client as its verdicts, and a fresh
// install downloads exactly the sheet pictures it is missing from the image
// server.
#include "e2e/E2eFixture.h"

#include <fstream>
#include <iterator>

#include "Util/AppToolBox.h"
#include "network/ResourceManager.h"
#include "network/ResourceManagerDelegate.h"

namespace e2etest {
namespace {

class VerdictTest : public E2eTest {};

TEST_F(VerdictTest, TheAdminStatesReachTheClientAsItsVerdicts) {
    const Account account = signUp("Aoi");
    struct Case {
        const char* action;
        const char* logged;
    };
    for (const Case& each : {Case{"maintenance", "maintenance:Currently under maintenance."},
                             Case{"update", "update:Please update to the latest version."},
                             Case{"extend", "extend:This account has been moved to another device."},
                             Case{"end", "end:The service has ended."}}) {
        SCOPED_TRACE(each.action);
        servers->admin(each.action);
        const int successes = session->successes;
        run([&] { return Server::sharedServer()->pushReload(session, jsonhandler_sel(Session::onAnswer)); });
        EXPECT_EQ(session->successes, successes);
        EXPECT_EQ(log.back(), each.logged);
        servers->admin("normal");
    }
    // A dropped answer is a lost connection (two drops: the HTTP client may
    // try a reused connection once more on its own); then answers come again.
    servers->admin("drop", {{"count", picojson::value(2.0)}});
    run([&] { return Server::sharedServer()->pushReload(session, jsonhandler_sel(Session::onAnswer)); });
    EXPECT_TRUE(log.back().rfind("offline:", 0) == 0 || log.back().rfind("reboot:", 0) == 0) << log.back();
    servers->admin("normal");
    const int successes = session->successes;
    run([&] { return Server::sharedServer()->pushReload(session, jsonhandler_sel(Session::onAnswer)); });
    EXPECT_EQ(session->successes, successes + 1);
    expectModelMatchesServer();
}

TEST_F(VerdictTest, AnOldDeviceAfterARestoreIsToldTheAccountMoved) {
    const Account account = signUp("Ren");
    const std::string restoreCode = player()->getExtendCode();
    ASSERT_EQ(restoreCode.size(), 8u);
    GameCore::releaseGameCore();
    run([&] {
        return Server::sharedServer()->signRestore(engine::String::create(account.friendCode),
                                                   engine::String::create(restoreCode), session,
                                                   jsonhandler_sel(Session::onPlayerData));
    });
    EXPECT_EQ(player()->getId(), account.id);
    EXPECT_NE(player()->getCode(), account.code);
    expectModelMatchesServer();
    // The old device still holds the old code and secret.
    signIn(account);
    EXPECT_EQ(log.back(), "extend:This account has been moved to another device.");
}

// Writes every call into the log, as the start-up scenes would react.
class Downloads : public ResourceManagerDelegate {
public:
    void finishedResourceDownload() override { ++finished; }
    void progress(int) override { ++answers; }
    int finished = 0;
    int answers = 0;
};

class ImageDownloadTest : public E2eTest {
protected:
    // Only species and item types 1 to 12 count, which keeps the download short.
    int downloadNo() const override { return 12; }
};

TEST_F(ImageDownloadTest, AFreshInstallFetchesExactlyTheMissingSheets) {
    AppToolBox::saveIsHD(true);
    ResourceManager* manager = ResourceManager::shared();
    Downloads downloads;
    manager->setDelegate(&downloads);
    ASSERT_TRUE(manager->createResourceDownloadDir());
    // The service check gives the download number, as at the terms and sign-in scenes.
    run([&] {
        return Server::sharedServer()->checkOnline(session, jsonhandler_sel(Session::onAnswer),
                                                   errorhandler_sel(Session::onError));
    });
    int downloadNumber = -1;
    ASSERT_TRUE(readJsonInt(session->last, "download_no", downloadNumber));
    manager->setDownloadNo(downloadNumber);

    // Two pictures are already there from an earlier, broken-off download.
    const std::string device = testsupport::EmbeddedJvm::dataDirectory();
    const std::string present[] = {"sheet_fish_neontetra_g.png", "sheet_item_stone.png"};
    std::filesystem::copy_file(REPO_SOURCE_DIR "/Resources/images/common/hd/fish/sheet_fish_neontetra_g.png",
                               device + "/download/fish/sheet_fish_neontetra_g.png");
    std::filesystem::copy_file(REPO_SOURCE_DIR "/Resources/images/common/hd/item/sheet_item_stone.png",
                               device + "/download/item/sheet_item_stone.png");
    const int missing = manager->downloadFileCount();
    ASSERT_GT(missing, 2);

    manager->download();
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return downloads.finished == 1; }, std::chrono::seconds(60)));
    manager->setDelegate(nullptr);
    EXPECT_EQ(downloads.answers, missing);
    EXPECT_TRUE(manager->haveFinishedDownloading());

    // The image server was asked for each missing sheet once, and for nothing else.
    const std::vector<std::string> served = servers->servedPictures();
    EXPECT_EQ(static_cast<int>(served.size()), missing);
    const std::set<std::string> unique(served.begin(), served.end());
    EXPECT_EQ(unique.size(), served.size());
    for (const std::string& name : present) {
        EXPECT_EQ(unique.count("/image/hd/fish/" + name) + unique.count("/image/hd/item/" + name), 0u) << name;
    }
    // Each stored picture is the package's own.
    for (const std::string& path : served) {
        SCOPED_TRACE(path);
        const std::string family = path.substr(10, 4);
        const std::string name = path.substr(15);
        auto read = [](const std::string& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        const std::string stored = read(device + "/download/" + family + "/" + name);
        EXPECT_FALSE(stored.empty());
        EXPECT_EQ(stored, read(REPO_SOURCE_DIR "/Resources/images/common/hd/" + family + "/" + name));
    }
}

}  // namespace
}  // namespace e2etest
