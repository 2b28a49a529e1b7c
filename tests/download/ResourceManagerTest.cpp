// The downloader with the host stand-in's directories and a local image
// server: what is missing, its size, the download with progress and finish,
// and what ends up on disk.
#include <cstdio>
#include <string>
#include <vector>

#include "DownloadFixture.h"
#include "engine/resources/FileUtils.h"
#include "support/FileMode.h"
#include "Util/Language.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"

namespace downloadtest {
namespace {

using testsupport::HostRecord;
using test_support::ServerAnswer;

const char kNeontetraGold[] = "sheet_fish_neontetra_g.png";
const char kPufferGold[] = "sheet_fish_dwarf_pufferfish_g.png";
const char kPandaGold[] = "sheet_fish_corydoras_panda_g.png";

// Formats the size through text 110 of the language table, the format a user would see, so the
// result depends on the language in force. Text beyond 255 characters would be cut by snprintf.
std::string sizeText(float megabytes) {
    char text[256];
    std::snprintf(text, sizeof text, Language::lan(110), megabytes);
    return text;
}

// The list holds 361 fish pictures at indexes 0 to 360 and 243 items after them, 604 in all. The
// checks at 360 and 361 pin the border between the two groups.
TEST_F(DownloadTest, EverythingMissingOnAFreshInstall) {
    ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
    EXPECT_FALSE(manager->haveFinishedDownloading());
    EXPECT_EQ(manager->downloadFileCount(), 604);
    const std::vector<DownloadFileInfo> missing = manager->_unDownloadFileList();
    // Has to stop the test on a wrong size, because the fixed indexes below would run past the end
    // of a shorter list.
    ASSERT_EQ(missing.size(), 604u);
    // Fish pictures first, in list order, then the items.
    EXPECT_EQ(missing.front().fileName, kNeontetraGold);
    EXPECT_EQ(missing.front().resourceType, ResourceHttpRequest::RESOURCE_TYPE_FISH);
    EXPECT_EQ(missing[360].resourceType, ResourceHttpRequest::RESOURCE_TYPE_FISH);
    EXPECT_EQ(missing[361].fileName, "sheet_item_stone.png");
    EXPECT_EQ(missing.back().fileName, "sheet_item_kuma_c_figure.png");
    EXPECT_EQ(missing.back().resourceType, ResourceHttpRequest::RESOURCE_TYPE_ITEM);

    struct ArtCase {
        bool hd;
        float megabytes;
        const char* text;
    };
    // The row sizes add up to 23603 KB. Divided by 1024 that is 23.0498, shown as 23.05. SD art
    // counts as half, 11.5249, shown as 11.52.
    const ArtCase cases[] = {{true, 23603.f / 1024.f, "(Size: 23.05MB)"}, {false, 23603.f / 2.f / 1024.f, "(Size: 11.52MB)"}};
    for (const ArtCase& c : cases) {
        SCOPED_TRACE(c.hd ? "HD" : "SD");
        AppToolBox::saveIsHD(c.hd);
        EXPECT_FLOAT_EQ(manager->getDownloadSizeMB(), c.megabytes);
        // Searches for the size part alone, so the words around it in the language text may change
        // without breaking this check.
        EXPECT_NE(sizeText(manager->getDownloadSizeMB()).find(c.text), std::string::npos)
            << sizeText(manager->getDownloadSizeMB());
    }
}

// Recounts the rows by hand for several download numbers and compares count and size with the
// manager's answers, then puts files on disk and checks which names drop out of the list.
TEST_F(DownloadTest, PresentPicturesAndTheDownloadNumberShrinkTheMissingList) {
    ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
    // Count what each download number leaves, from the list itself.
    auto countedRows = [&](int downloadNo, int& kilobytes) {
        int rows = 0;
        kilobytes = 0;
        for (const FishInfo& row : manager->getFishInfos()) {
            // A number of zero or below sets no limit; otherwise a row counts when its type is at
            // or below the number. The comma keeps both additions under the one condition.
            if (downloadNo <= 0 || row.type <= downloadNo) ++rows, kilobytes += row.size;
        }
        for (const ItemInfo& row : manager->getItemInfos()) {
            if (downloadNo <= 0 || row.type <= downloadNo) ++rows, kilobytes += row.size;
        }
        return rows;
    };
    // 0 and -1 stand for no limit, 224 is the highest fish type with a sheet and 316 the highest
    // item type. At 316 the limit therefore leaves out no row, and at 224 it cuts items alone.
    for (int downloadNo : {0, -1, 1, 3, 50, 224, 316}) {
        SCOPED_TRACE("download number " + std::to_string(downloadNo));
        manager->setDownloadNo(downloadNo);
        int kilobytes = 0;
        const int rows = countedRows(downloadNo, kilobytes);
        EXPECT_EQ(manager->downloadFileCount(), rows);
        EXPECT_FLOAT_EQ(manager->getDownloadSizeMB(), kilobytes / 1024.f);
        // Sheet names exist for item 69, but the download list has no row for it, so its name must
        // not turn up even when the limit is above 69.
        for (const DownloadFileInfo& file : manager->_unDownloadFileList()) {
            EXPECT_EQ(file.fileName.find("rinpoko"), std::string::npos) << "item 69 has no row";
        }
    }
    int kilobytesUpTo3 = 0;
    // One number limits both lists: three fish rows plus three item rows.
    EXPECT_EQ(countedRows(3, kilobytesUpTo3), 6);

    // Download number 3 counts the gold sheets of species 1 to 3 and items 1 to 3.
    manager->setDownloadNo(3);
    // Two of the six listed pictures are put in place, which leaves four. Each stream is a
    // temporary that closes at the end of its statement, so the file is complete before the list
    // is read.
    std::ofstream(fishDirectory / kPufferGold) << pictureBytes(kPufferGold);
    std::ofstream(itemDirectory / "sheet_item_stone.png") << pictureBytes("stone");
    // Names that are not the listed ones do not count as present.
    std::ofstream(fishDirectory / "sheet_fish_neontetra.png") << "normal sheet";
    // A leftover temporary file must not hide its picture, or a download that was cut off would
    // not be tried again.
    std::ofstream(fishDirectory / (std::string(kPandaGold) + ".tmp")) << "left by a crash";
    std::vector<std::string> names;
    for (const DownloadFileInfo& file : manager->_unDownloadFileList()) names.push_back(file.fileName);
    // What remains keeps the order of the full list, fish before items, with the two present names
    // taken out.
    EXPECT_EQ(names, (std::vector<std::string>{kNeontetraGold, kPandaGold, "sheet_item_amazon_sword.png",
                                               "sheet_item_wood_s.png"}));
}

// A failed picture must not end the run: the third is still fetched, the failed one stays on the
// missing list, and a second run asks for that one alone.
TEST_F(DownloadTest, ThreeMissingPicturesWithTheSecondFailing) {
    ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
    startImageServer();
    manager->setDownloadNo(3);
    // With the items in place, number 3 leaves just the three gold fish sheets to fetch.
    itemsPresent();
    servePicture(std::string("/image/hd/fish/") + kNeontetraGold, kNeontetraGold);
    imageServer->answer(std::string("/image/hd/fish/") + kPufferGold, ServerAnswer::json("busy", 500));
    servePicture(std::string("/image/hd/fish/") + kPandaGold, kPandaGold);
    // The host's version answer is expected back in a header of the requests.
    HostRecord::answer("NativeCodeLauncher.getAppVersion", "3.2.1");

    ASSERT_EQ(manager->downloadFileCount(), 3);
    // The engine's answers about the download directory are kept until a download completes.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string neontetra = ResourceManager::getImagePath(ResourceHttpRequest::RESOURCE_TYPE_FISH, kNeontetraGold);
    const std::string puffer = ResourceManager::getImagePath(ResourceHttpRequest::RESOURCE_TYPE_FISH, kPufferGold);
    // These two questions make the engine remember that the files are absent. The check after the
    // finish can succeed for the first picture only if the download has dropped that remembered
    // answer.
    EXPECT_FALSE(files->isFileExist(neontetra));
    EXPECT_FALSE(files->isFileExist(puffer));
    manager->download();
    // download() returns while the work is still going on, so results may be read only after
    // waitForFinish.
    EXPECT_TRUE(manager->isDownloading());
    waitForFinish();
    EXPECT_TRUE(files->isFileExist(neontetra));
    EXPECT_FALSE(files->isFileExist(puffer));
    // Progress gives the number of pictures still to go after each one is done. Three pictures
    // give 2, 1, 0, and the failed second one counts down like the others.
    EXPECT_EQ(log, (CallLog{"progress:2", "progress:1", "progress:0", "finished"}));
    EXPECT_FALSE(manager->isDownloading());

    // Requested one after another in list order, as POSTs without a body.
    const std::vector<test_support::ReceivedRequest> requests = imageServer->requests();
    // Stops the test on a wrong count, because the loop below indexes the three expected paths by
    // request number.
    ASSERT_EQ(requests.size(), 3u);
    const std::string paths[] = {std::string("/image/hd/fish/") + kNeontetraGold,
                                 std::string("/image/hd/fish/") + kPufferGold,
                                 std::string("/image/hd/fish/") + kPandaGold};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].path, paths[i]);
        EXPECT_EQ(requests[i].header("Coralune-App-Version"), "3.2.1");
        EXPECT_TRUE(requests[i].body.empty());
    }

    // The failed picture is still missing; nothing partial lies beside the others.
    EXPECT_EQ(filesIn(fishDirectory), (std::vector<std::string>{kPandaGold, kNeontetraGold}));
    // Compares the whole content, so a cut or altered file would be noticed, not just an absent
    // one.
    EXPECT_EQ(readFile(fishDirectory / kNeontetraGold), pictureBytes(kNeontetraGold));
    EXPECT_EQ(readFile(fishDirectory / kPandaGold), pictureBytes(kPandaGold));
    // The mode is octal: read and write for the owner, nothing for group and others.
    EXPECT_EQ(testsupport::fileMode((fishDirectory / kPandaGold).string()), 0600);
    EXPECT_EQ(manager->downloadFileCount(), 1);
    EXPECT_EQ(manager->_unDownloadFileList().at(0).fileName, kPufferGold);

    // Starting over fetches only what is still missing.
    imageServer->answer(std::string("/image/hd/fish/") + kPufferGold,
                        ServerAnswer::json(pictureBytes(kPufferGold)));
    log.clear();
    manager->download();
    // The argument is the number of finish calls since the test began, not since the log was
    // cleared, so the second run waits for 2.
    waitForFinish(2);
    // One missing picture leaves nothing to go after it, so the first progress value is already 0.
    EXPECT_EQ(log, (CallLog{"progress:0", "finished"}));
    EXPECT_TRUE(manager->haveFinishedDownloading());
    EXPECT_TRUE(files->isFileExist(puffer));
    // Three requests from the first run and one from the second. A fourth in the first run or a
    // repeat of a present picture would change the sum.
    EXPECT_EQ(imageServer->requests().size(), 4u);
}

// Runs the same single download against several bad answers. Each must still report progress and
// finish, leave the directory empty, temporary files included, and keep the picture on the missing
// list.
TEST_F(DownloadTest, AnswerThatIsNoWholePictureLeavesNothing) {
    struct FailureCase {
        const char* name;
        ServerAnswer answer;
    };
    // Status 200 alone does not make a picture: this answer succeeds as a request but carries a
    // page of text.
    ServerAnswer notPng = ServerAnswer::json("<html>not here</html>");
    notPng.contentType = "text/html";
    // The first case sends picture bytes with status 500, so the status must count even when the
    // body looks right. The signature case shows that matching the first eight bytes is not enough
    // either.
    const FailureCase cases[] = {
        {"server error", ServerAnswer::json(pictureBytes("error page"), 500)},
        {"not found", ServerAnswer::json("", 404)},
        {"empty 200", ServerAnswer::empty(200)},
        {"200 that is no picture", notPng},
        {"only the PNG signature", ServerAnswer::json(std::string("\x89PNG\r\n\x1a\n", 8))},
        {"connection reset", ServerAnswer::connectionReset()},
    };
    ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
    startImageServer();
    // Leaves exactly one picture missing, so each case makes a run of one picture.
    manager->setDownloadNo(1);
    itemsPresent();
    int finishes = 0;
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        imageServer->answer(std::string("/image/hd/fish/") + kNeontetraGold, c.answer);
        manager->download();
        // The finish count keeps growing over the cases while the log is cleared for each, so the
        // wait needs the running total.
        waitForFinish(++finishes);
        EXPECT_EQ(log, (CallLog{"progress:0", "finished"}));
        EXPECT_TRUE(filesIn(fishDirectory).empty()) << ::testing::PrintToString(filesIn(fishDirectory));
        // The picture must stay missing, which is also what lets the next case request it again.
        EXPECT_EQ(manager->downloadFileCount(), 1);
    }
}

// The art setting changes the server path from hd to sd, while the file name and the local
// directory stay the same. The directory depends on the kind of picture: fish and items are stored
// apart.
TEST_F(DownloadTest, SdArtAndItemPicturesUseTheirPathsAndDirectory) {
    ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
    startImageServer();
    // Must be set before download(), since the requests take their path from the setting.
    AppToolBox::saveIsHD(false);
    manager->setDownloadNo(1);
    servePicture(std::string("/image/sd/fish/") + kNeontetraGold, kNeontetraGold);
    servePicture("/image/sd/item/sheet_item_stone.png", "stone");
    // The items are not marked present here, so number 1 gives one fish and one item, and progress
    // counts both in one sequence.
    manager->download();
    waitForFinish();
    EXPECT_EQ(log, (CallLog{"progress:1", "progress:0", "finished"}));
    EXPECT_EQ(filesIn(fishDirectory), (std::vector<std::string>{kNeontetraGold}));
    EXPECT_EQ(filesIn(itemDirectory), (std::vector<std::string>{"sheet_item_stone.png"}));
    EXPECT_EQ(readFile(itemDirectory / "sheet_item_stone.png"), pictureBytes("stone"));
    EXPECT_TRUE(manager->haveFinishedDownloading());
}

// A call to download() during a run must have no effect, whether it comes straight after the first
// or from inside a progress call.
TEST_F(DownloadTest, DownloadWhileRunningIsIgnored) {
    ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
    startImageServer();
    manager->setDownloadNo(3);
    itemsPresent();
    for (const char* name : {kNeontetraGold, kPufferGold, kPandaGold}) {
        servePicture(std::string("/image/hd/fish/") + name, name);
    }
    // The progress calls come in the middle of the run, when some pictures are stored and others
    // are not. A restart from here would fetch the remaining ones twice.
    delegate.whileProgressing = [&] { manager->download(); };
    manager->download();
    manager->download();
    waitForFinish();
    EXPECT_EQ(log, (CallLog{"progress:2", "progress:1", "progress:0", "finished"}));
    // A second run would show up as more than three requests, even if the files on disk looked the
    // same.
    EXPECT_EQ(imageServer->requests().size(), 3u);
    EXPECT_EQ(filesIn(fishDirectory).size(), 3u);
}

// With nothing to fetch, download() calls finish before it returns, with no progress call and no
// image server, so this test does not wait.
TEST_F(DownloadTest, NothingMissingFinishesAtOnceAndStaysIdle) {
    // The host's answer covers the fish pictures and itemsPresent the items; together they empty
    // the missing list.
    HostRecord::answer("NativeCodeDownload.existsFile", "true");
    itemsPresent();
    EXPECT_TRUE(manager->haveFinishedDownloading());
    EXPECT_EQ(manager->downloadFileCount(), 0);
    EXPECT_EQ(manager->getDownloadSizeMB(), 0.f);
    // A new download may start from the finish call.
    int starts = 0;
    delegate.whileFinishing = [&] {
        // The first finish call raises starts to 1 and begins a new download, the second raises it
        // to 2 and stops. Without the limit the calls would nest without end, as each finishes at
        // once.
        if (++starts < 2) manager->download();
    };
    manager->download();
    // Two finishes mean the nested start was accepted, so the running state must be cleared before
    // the delegate is told.
    EXPECT_EQ(log, (CallLog{"finished", "finished"}));
    EXPECT_FALSE(manager->isDownloading());

    // Without a delegate nothing is called and nothing breaks.
    manager->setDelegate(nullptr);
    manager->download();
    EXPECT_FALSE(manager->isDownloading());
    // The log still holds the two earlier entries, so the removed delegate was not called.
    EXPECT_EQ(log.size(), 2u);
}

// When the host gives no save directory, the picture is still requested and the run still
// finishes, but no file may be written anywhere.
TEST_F(DownloadTest, EmptyDownloadDirectoryWritesNothing) {
    HostRecord::answer("NativeCodeDownload.getSavePath", "");
    startImageServer();
    manager->setDownloadNo(1);
    itemsPresent();
    servePicture(std::string("/image/hd/fish/") + kNeontetraGold, kNeontetraGold);
    // The two places a careless join would reach: an empty directory plus a slash gives the file
    // system root, and the bare name gives the current directory.
    const fs::path rootFile = fs::path("/") / kNeontetraGold;
    const fs::path localFile = fs::current_path() / kNeontetraGold;
    // Both places must be empty beforehand, or the checks after the run would say nothing about
    // it.
    ASSERT_FALSE(fs::exists(rootFile));
    ASSERT_FALSE(fs::exists(localFile));

    EXPECT_EQ(ResourceManager::getImagePath(ResourceHttpRequest::RESOURCE_TYPE_FISH, kNeontetraGold), "");
    manager->download();
    waitForFinish();
    EXPECT_EQ(log, (CallLog{"progress:0", "finished"}));
    EXPECT_EQ(imageServer->requests().size(), 1u);
    EXPECT_FALSE(fs::exists(rootFile));
    // The temporary name is checked too, since a write could have begun there and failed before
    // the rename.
    EXPECT_FALSE(fs::exists(fs::path("/") / (std::string(kNeontetraGold) + ".tmp")));
    EXPECT_FALSE(fs::exists(localFile));
    // The picture was received but not stored, so it still counts as missing.
    EXPECT_EQ(manager->downloadFileCount(), 1);
}

// The host supplies both directories, and getImagePath joins one of them with the file name or
// returns an empty path.
TEST_F(DownloadTest, ImagePathsAndStorageProbesAskTheHost) {
    HostRecord::answer("NativeCodeDownload.getSavePath", "/data/fish");
    HostRecord::answer("NativeCodeDownload.getItemSavePath", "/data/item");
    struct PathCase {
        int resourceType;
        const char* fileName;
        const char* path;
    };
    // Type 1 selects the fish directory; 2 and the unlisted value 7 both lead to the item
    // directory. An empty or null name gives an empty path, and so does a name with a slash, which
    // could otherwise lead out of the directory.
    const PathCase cases[] = {
        {1, kNeontetraGold, "/data/fish/sheet_fish_neontetra_g.png"},
        {2, "sheet_item_stone.png", "/data/item/sheet_item_stone.png"},
        {7, "sheet_item_stone.png", "/data/item/sheet_item_stone.png"},
        {1, "", ""},
        {1, nullptr, ""},
        {1, "../escape.png", ""},
        {2, "a/b.png", ""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ResourceManager::getImagePath(static_cast<ResourceHttpRequest::resource_type>(c.resourceType),
                                                c.fileName),
                  c.path)
            << (c.fileName ? c.fileName : "null");
    }

    // Host answers arrive as text, so both words are tried to show that they are read and not just
    // taken as success.
    for (bool answer : {true, false}) {
        HostRecord::answer("NativeCodeDownload.enabledSDCard", answer ? "true" : "false");
        HostRecord::answer("NativeCodeDownload.createResourceDownloadDir", answer ? "true" : "false");
        EXPECT_EQ(ResourceManager::enabledSDCard(), answer);
        EXPECT_EQ(ResourceManager::createResourceDownloadDir(), answer);
    }
}

}  // namespace
}  // namespace downloadtest
