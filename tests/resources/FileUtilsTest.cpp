/*
 * Checks how a file name becomes a path, which answers about files are remembered, and how files
 * are read and written. The tests work in folders of the shared fixture and go through the one
 * FileUtils instance, so search paths, package folder and remembered answers are state that a test
 * sets before it asks. Lookup tests plant files, change them on disk behind the instance's back
 * and then see whether the old or the new answer comes back. Writing tests look at the result from
 * outside, through hard links, permission bits and leftover temporary files. The last test carries
 * the permission rule over to UserDefault, whose store is such a file.
 */
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "ResourceTestSupport.h"
#include "engine/resources/AtomicFile.h"
#include "engine/resources/PropertyList.h"
#include "support/FileMode.h"

namespace {

using engine::FileUtils;
using restest::ResourceTest;

// One arrangement of files and search paths with the folder that must win. An expected folder of
// "" means the package root, which is a hit; only nullptr stands for a miss.
struct SearchCase {
    const char* label;
    std::vector<std::string> filesIn;      // folders below the package holding "pic.png" ("" = package root)
    std::vector<std::string> searchPaths;
    const char* expectedFolder;            // nullptr: not found
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.label; }

// The fixture supplies the package folder, the parameter supplies the arrangement.
class SearchPathOrder : public ResourceTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchPathOrder, DecidesWhichFileWins) {
    const SearchCase& c = GetParam();
    for (const std::string& folder : c.filesIn) {
        // The content of each file is its own folder name, so reading "pic.png" later tells which
        // copy was chosen. The root has no name, so it gets neither a leading slash nor any
        // content.
        packageFile((folder.empty() ? "" : folder + "/") + "pic.png", folder);
    }
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths(c.searchPaths);
    // The list comes back as it was given: "images/" keeps its slash here, although the paths
    // built from it must not end up with two.
    EXPECT_EQ(files->getSearchPaths(), c.searchPaths);

    std::string found = files->fullPathForFilename("pic.png");
    // A miss is an empty path, not a guess at where the file might have been. The return keeps
    // nullptr from reaching the std::string below.
    if (!c.expectedFolder) {
        EXPECT_EQ(found, "");
        EXPECT_FALSE(files->isFileExist("pic.png"));
        return;
    }
    std::string folder = c.expectedFolder;
    // For the root the expected path is the package folder directly followed by "pic.png", since
    // package_ already ends in a separator.
    EXPECT_EQ(found, package_ + (folder.empty() ? "" : folder + "/") + "pic.png");
    EXPECT_EQ(files->getStringFromFile("pic.png"), folder);
    EXPECT_TRUE(files->isFileExist("pic.png"));
}

// With files in "images/ja" and "images", the order of the list alone picks the winner, as the
// first two cases show by swapping it. PackageRootLast has a copy in "plists" that is not listed,
// so "images" fails and the root is tried after it. SearchPathBeatsRoot has the same files but
// lists "plists", which then wins over the root.
INSTANTIATE_TEST_SUITE_P(
    FileUtils, SearchPathOrder,
    ::testing::Values(
        SearchCase{"LanguageFolderFirst", {"images/ja", "images"}, {"images/ja", "images"}, "images/ja"},
        SearchCase{"ReversedOrder", {"images/ja", "images"}, {"images", "images/ja"}, "images"},
        SearchCase{"SkipsFolderWithoutFile", {"images"}, {"images/ja", "images"}, "images"},
        SearchCase{"TrailingSlashAccepted", {"sounds"}, {"images/", "sounds/"}, "sounds"},
        SearchCase{"PackageRootLast", {"", "plists"}, {"images"}, ""},
        SearchCase{"SearchPathBeatsRoot", {"", "plists"}, {"plists"}, "plists"},
        SearchCase{"EmptyListUsesRoot", {""}, {}, ""},
        SearchCase{"UnknownFile", {}, {"images"}, nullptr}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.label); });

// A search path that starts with a slash is not put below the package. Both folders hold the file,
// so the order of the list still decides.
TEST_F(ResourceTest, AbsoluteSearchPathIsUsedAsItIs) {
    std::string outside = root_ + "/download/";
    restest::writeFile(outside + "pic.png", "outside");
    packageFile("images/pic.png", "inside");
    FileUtils::getInstance()->setSearchPaths({outside, "images"});
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("pic.png"), outside + "pic.png");
}

TEST_F(ResourceTest, AbsoluteNamesPassThroughAndEmptyNameFindsNothing) {
    FileUtils* files = FileUtils::getInstance();
    // Resolving an absolute name does not check that the file is there; isFileExist is the call
    // that does.
    EXPECT_EQ(files->fullPathForFilename("/no/such/file.png"), "/no/such/file.png");
    EXPECT_FALSE(files->isFileExist("/no/such/file.png"));
    EXPECT_EQ(files->fullPathForFilename(""), "");
    // A folder is not a file.
    packageFile("images/x.png", "x");
    // This asks by absolute path and the next line by name, because the two take different ways
    // through the lookup and both must reject a folder.
    EXPECT_FALSE(files->isFileExist(package_ + "images"));
    EXPECT_EQ(files->fullPathForFilename("images"), "");
}

// The same name is read before and after the switch. If the path found first were kept, the second
// read would still give "first".
TEST_F(ResourceTest, ChangingThePackageForgetsEarlierLookups) {
    packageFile("a.png", "first");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("a.png"), "first");
    std::string other = root_ + "/other";
    restest::writeFile(other + "/a.png", "second");
    FileUtils::getInstance()->setPackagePath(other);
    // The folder was given without a trailing slash; the separator is added, so names can be
    // appended directly.
    EXPECT_EQ(FileUtils::getInstance()->getPackagePath(), other + "/");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("a.png"), "second");
}

TEST_F(ResourceTest, EachPackageNameIsLookedUpOnceFoundOrNot) {
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({"images"});
    // This question must come before the file is made: it is what plants the remembered "no".
    EXPECT_FALSE(files->isFileExist("late.png"));
    const std::string found = packageFile("images/found.png", "x");
    // The file is asked for by relative name and by full path, so that both forms have a
    // remembered "yes" before it is deleted.
    EXPECT_EQ(files->fullPathForFilename("found.png"), found);
    EXPECT_TRUE(files->isFileExist(found));
    // The package does not change while the app runs: neither answer is asked again.
    packageFile("images/late.png", "late");
    std::remove(found.c_str());
    EXPECT_FALSE(files->isFileExist("late.png"));
    EXPECT_TRUE(files->isFileExist("found.png"));
    EXPECT_TRUE(files->isFileExist(found));
    // Purging drops the hits and the misses alike, and the next questions see the disk as it is
    // now.
    files->purgeCachedEntries();
    EXPECT_TRUE(files->isFileExist("late.png"));
    EXPECT_FALSE(files->isFileExist(found));
}

// The same steps run in a remembered folder and in an ordinary one, so the second shows what the
// disk really says while the first still gives its old answers.
TEST_F(ResourceTest, AnswersInARememberedFolderLastUntilItIsForgotten) {
    FileUtils* files = FileUtils::getInstance();
    const std::string remembered = root_ + "/download";
    const std::string other = root_ + "/other/";
    restest::writeFile(remembered + "/old.png", "old");
    restest::writeFile(other + "old.png", "old");
    // Passed without a trailing slash, while the questions below have one after the folder; both
    // spellings must mean the same folder.
    files->rememberAnswersIn(remembered);
    for (const std::string& folder : {remembered + "/", other}) {
        // Asking first fixes the answers: "new.png" is absent and "old.png" present. Then the disk
        // is turned round, so a remembered answer and a fresh one differ for both names.
        EXPECT_FALSE(files->isFileExist(folder + "new.png"));
        EXPECT_TRUE(files->isFileExist(folder + "old.png"));
        restest::writeFile(folder + "new.png", "new");
        std::remove((folder + "old.png").c_str());
    }
    // Elsewhere every question goes to the file system.
    EXPECT_TRUE(files->isFileExist(other + "new.png"));
    EXPECT_FALSE(files->isFileExist(other + "old.png"));
    EXPECT_FALSE(files->isFileExist(remembered + "/new.png"));
    EXPECT_TRUE(files->isFileExist(remembered + "/old.png"));
    files->forgetAnswersIn(other);  // another folder's forgetting leaves these
    EXPECT_FALSE(files->isFileExist(remembered + "/new.png"));
    files->forgetAnswersIn(remembered);
    EXPECT_TRUE(files->isFileExist(remembered + "/new.png"));
    EXPECT_FALSE(files->isFileExist(remembered + "/old.png"));
    // What the app writes or removes itself is never answered from memory.
    ASSERT_TRUE(files->writeStringToFile("x", remembered + "/written.png"));
    // The write has to be seen at once even though the folder's answers are remembered, and so
    // does the removal below.
    EXPECT_TRUE(files->isFileExist(remembered + "/written.png"));
    ASSERT_TRUE(files->removeFile(remembered + "/written.png"));
    EXPECT_FALSE(files->isFileExist(remembered + "/written.png"));
}

TEST_F(ResourceTest, FoldersComeFromEnvironmentThenDefaults) {
    ::setenv("CORALUNE_PACKAGE_DIR", (root_ + "/fromenv").c_str(), 1);
    ::setenv("CORALUNE_WRITABLE_DIR", (root_ + "/saves").c_str(), 1);
    // The folders are chosen when an instance is made, so the current one has to go before the
    // variables can take effect. The same holds after they are unset.
    FileUtils::destroyInstance();
    EXPECT_EQ(FileUtils::getInstance()->getPackagePath(), root_ + "/fromenv/");
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), root_ + "/saves/");
    // Asking for the writable folder is enough to have it created; the test makes no such folder
    // itself.
    EXPECT_TRUE(FileUtils::isDirectoryExist(root_ + "/saves"));

    ::unsetenv("CORALUNE_PACKAGE_DIR");
    ::unsetenv("CORALUNE_WRITABLE_DIR");
    FileUtils::destroyInstance();
    EXPECT_EQ(FileUtils::getInstance()->getPackagePath(), std::string(REPO_SOURCE_DIR) + "/Resources/");
    FileUtils::getInstance()->setWritablePath(writable_);  // keep the user's data directory untouched
}

TEST_F(ResourceTest, ReadsWholeFilesAndTellsMissingFromEmpty) {
    // The length is given because the fifth byte is zero: built from the bare literal, the string
    // would stop after 4 of its 7 bytes.
    const std::string binary("\x89PNG\0\x01\xff", 7);
    packageFile("blob.bin", binary);
    packageFile("empty.txt", "");
    FileUtils* files = FileUtils::getInstance();

    EXPECT_EQ(files->getStringFromFile("blob.bin"), binary);
    EXPECT_EQ(files->getDataFromFile("blob.bin"), std::vector<unsigned char>(binary.begin(), binary.end()));
    EXPECT_TRUE(files->getDataFromFile("missing.bin").empty());

    // The old text shows that reading an empty file succeeds and clears the buffer. Only the
    // return value tells an empty file from a missing one.
    std::string contents = "left over";
    EXPECT_TRUE(files->readFile("empty.txt", &contents));
    EXPECT_EQ(contents, "");
    EXPECT_FALSE(files->readFile("missing.bin", &contents));
}

TEST_F(ResourceTest, WritablePathEndsWithSeparatorAndIsCreated) {
    FileUtils* files = FileUtils::getInstance();
    // Two levels are missing here, "deep" and "writable", so parents must be created too.
    files->setWritablePath(root_ + "/deep/writable");
    std::string path = files->getWritablePath();
    EXPECT_EQ(path, root_ + "/deep/writable/");
    EXPECT_TRUE(FileUtils::isDirectoryExist(path));
}

TEST_F(ResourceTest, WritesReplaceFilesAtomically) {
    FileUtils* files = FileUtils::getInstance();
    std::string target = files->getWritablePath() + "buy_history.plist";
    ASSERT_TRUE(files->writeStringToFile("old", target));
    // A second name for the old file: an in-place write would change it too,
    // a write to a new file renamed over the target leaves it alone.
    const std::string oldCopy = target + ".link";
    restest::fs::create_hard_link(target, oldCopy);
    ASSERT_TRUE(files->writeDataToFile({'n', 'e', 'w'}, target));
    EXPECT_EQ(restest::readFile(target), "new");
    EXPECT_EQ(restest::readFile(oldCopy), "old");
    // The temporary name must be gone after the rename, or each save would leave a second file
    // behind.
    EXPECT_FALSE(restest::fs::exists(target + ".tmp"));

    // A folder that does not exist: nothing written, no crash.
    EXPECT_FALSE(files->writeStringToFile("x", root_ + "/missing/dir/file.plist"));
    EXPECT_TRUE(files->removeFile(target));
    EXPECT_FALSE(files->isFileExist(target));
}

// Written files are private to the app whatever the umask, and an existing
// file (or a leftover temporary one) is tightened by the next write.
TEST_F(ResourceTest, WrittenFilesAreReadableAndWritableByTheOwnerOnly) {
    using testsupport::fileMode;
    FileUtils* files = FileUtils::getInstance();
    struct Writer {
        const char* name;
        std::function<bool(const std::string&)> write;
    };
    // Text, raw data and property lists are written by different calls, and each has to keep the
    // same permission rule.
    const Writer writers[] = {
        {"Text", [files](const std::string& path) { return files->writeStringToFile("text", path); }},
        {"Data", [files](const std::string& path) { return files->writeDataToFile({'d'}, path); }},
        {"PropertyList",
         [](const std::string& path) { return engine::writePropertyListFile(engine::PlistValue(1), path); }},
    };
    for (const Writer& writer : writers) {
        // The masks pull in opposite directions. With 0 nothing is taken away, so a file created
        // with wide permissions would stay wide; with 0277 the owner's write bit is lost as well,
        // and a file created as 0600 would end up 0400. Only a mode set explicitly gives 0600
        // under all three.
        for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
            SCOPED_TRACE(std::string(writer.name) + " umask " + std::to_string(mask));
            testsupport::ScopedUmask umask(mask);
            const std::string fresh = files->getWritablePath() + "fresh.plist";
            // The previous round left this file behind, and this half is about a file that does
            // not exist yet.
            std::remove(fresh.c_str());
            ASSERT_TRUE(writer.write(fresh));
            EXPECT_EQ(fileMode(fresh), 0600);

            const std::string existing = files->getWritablePath() + "existing.plist";
            restest::writeFile(existing, "old");
            // A leftover at the temporary path is planted too. Its mode is set with chmod because
            // that ignores the umask; a write that reused the file without tightening it would
            // carry 0666 over to the target.
            restest::writeFile(engine::atomicTemporaryPath(existing), "left by a crash");
            ::chmod(existing.c_str(), 0644);
            ::chmod(engine::atomicTemporaryPath(existing).c_str(), 0666);
            ASSERT_TRUE(writer.write(existing));
            EXPECT_EQ(fileMode(existing), 0600);
        }
    }
}

TEST_F(ResourceTest, StoreAndTheUnreadableFileKeptAsideAreOwnerOnly) {
    using testsupport::fileMode;
    const std::string path = writable_ + engine::UserDefault::fileName();
    // The unreadable store must be in place before UserDefault is first asked for, since that is
    // when it is loaded and set aside.
    restest::writeFile(path, "not a property list");
    ::chmod(path.c_str(), 0644);
    engine::UserDefault::getInstance()->setStringForKey("app_android_pj", "pending receipt");
    // The flush writes a new store at the old path, so two files are checked: the new one and the
    // ".corrupt" copy, which began as 0644 and would keep that mode if it were merely renamed.
    ASSERT_TRUE(engine::UserDefault::getInstance()->flush());
    EXPECT_EQ(fileMode(path), 0600);
    EXPECT_EQ(fileMode(path + ".corrupt"), 0600);
}

}  // namespace
