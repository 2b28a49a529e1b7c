// The desktop host stand-in behind the bridge: its keychain file, URL encoding, text utilities, download
// directories, settings and what it shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeCamera.h"
#include "bridge/NativeCodeDownload.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "support/JvmTest.h"

namespace {

using namespace dovunative;
using testsupport::EmbeddedJvm;
using testsupport::HostRecord;
namespace fs = std::filesystem;

// Tests check what the bridge calls return and, where a call writes something, the files under the
// host's data directory.
class DesktopHostStandIn : public testsupport::JvmTest {
protected:
    fs::path data() const { return EmbeddedJvm::dataDirectory(); }
};

TEST_F(DesktopHostStandIn, KeychainKeepsEntriesInAFileOnlyItsOwnerCanRead) {
    // An absent key reads as an empty string and not as an error.
    EXPECT_FALSE(NativeCodeKeychain::existKey("v51293"));
    EXPECT_EQ(NativeCodeKeychain::selectData("v51293"), "");

    NativeCodeKeychain::saveData("first secret", "v51293");
    NativeCodeKeychain::saveData("AB12CD34", "member_code");
    // Saving again under a key replaces its value and leaves the other entry alone. The characters
    // = : # and the backslash have a meaning of their own in a properties file, and a newline
    // would end the entry, so they have to be escaped when written and restored when read.
    NativeCodeKeychain::saveData("s=c:r\\e#t \xF0\x9F\x90\x9F\n", "v51293");

    EXPECT_TRUE(NativeCodeKeychain::existKey("v51293"));
    EXPECT_TRUE(NativeCodeKeychain::existKey("member_code"));
    EXPECT_EQ(NativeCodeKeychain::selectData("v51293"), "s=c:r\\e#t \xF0\x9F\x90\x9F\n");
    EXPECT_EQ(NativeCodeKeychain::selectData("member_code"), "AB12CD34");

    struct stat info {};
    ASSERT_EQ(stat((data() / "keychain.properties").c_str(), &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A leftover temporary file could keep entries lying beside the real one.
    EXPECT_FALSE(fs::exists(data() / "keychain.properties.tmp"));
}

TEST_F(DesktopHostStandIn, UrlEncodingPercentEncodesUtf8) {
    // Form encoding turns a space into "+", so a real plus sign has to become %2B. Characters
    // outside ASCII are written as their UTF-8 bytes, one %XX for each byte. The four-byte
    // character comes out as F0 9F 90 9F, not as the encoded surrogate pair that JNI's modified
    // UTF-8 would use.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a&b=c+d%e", "a%26b%3Dc%2Bd%25e"},
        {"a b", "a+b"},
        {"AZaz09.-*_", "AZaz09.-*_"},
        {"\xE6\xB0\xB4\xE6\x97\x8F", "%E6%B0%B4%E6%97%8F"},
        {"\xF0\x9F\x90\x9F", "%F0%9F%90%9F"},
        // Malformed bytes reach the host as U+FFFD, never as garbage or a checker error.
        {"x\xFFy", "x%EF%BF%BDy"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NativeCodeLauncher::urlEncode(text), encoded);
    }
}

TEST_F(DesktopHostStandIn, TextUtilitiesCountAndReplace) {
    EXPECT_EQ(NativeCodeLauncher::stringFindCount("a|b||c", "|"), 3);
    // Matches don't overlap: four bars hold "||" twice, not three times.
    EXPECT_EQ(NativeCodeLauncher::stringFindCount("||||", "||"), 2);
    // An empty search text matches nothing, so counting gives 0 and replacing returns the text
    // unchanged.
    EXPECT_EQ(NativeCodeLauncher::stringFindCount("abc", ""), 0);
    EXPECT_EQ(NativeCodeLauncher::stringReplace("\xE4\xB8\x80|\xE4\xBA\x8C|", "|", "\n"),
              "\xE4\xB8\x80\n\xE4\xBA\x8C\n");
    // The literal is split before b because a hex escape takes in all hex digits that follow, and
    // b is one.
    EXPECT_EQ(NativeCodeLauncher::stringReplace("a|b", "|", "\xF0\x9F\x90\x9F"), "a\xF0\x9F\x90\x9F" "b");
    EXPECT_EQ(NativeCodeLauncher::stringReplace("abc", "", "-"), "abc");
}

TEST_F(DesktopHostStandIn, DownloadDirectoriesLieUnderTheDataDirectory) {
    EXPECT_EQ(NativeCodeDownload::getSavePath(), (data() / "download" / "fish").string());
    EXPECT_EQ(NativeCodeDownload::getItemSavePath(), (data() / "download" / "item").string());
    EXPECT_TRUE(NativeCodeDownload::enabledSDCard());
    // The directories have to exist before the test writes into them, as an ofstream creates none.
    EXPECT_TRUE(NativeCodeDownload::createResourceDownloadDir());
    EXPECT_TRUE(fs::is_directory(data() / "download" / "fish"));
    EXPECT_TRUE(fs::is_directory(data() / "download" / "item"));

    EXPECT_FALSE(NativeCodeDownload::existsFile("fish_1_0_0.png"));
    std::ofstream(data() / "download" / "fish" / "fish_1_0_0.png") << "png";
    EXPECT_TRUE(NativeCodeDownload::existsFile("fish_1_0_0.png"));
    EXPECT_FALSE(NativeCodeDownload::existsItemFile("fish_1_0_0.png"));
    // The file is created first so that the refusal is due to the path leading out of the download
    // directory and not to a missing file.
    std::ofstream(data() / "keychain.properties") << "";
    EXPECT_FALSE(NativeCodeDownload::existsFile("../../keychain.properties"));
}

TEST_F(DesktopHostStandIn, LanguageAndVersionsComeFromTheSettings) {
    // A changed setting has to show in the very next call, so the language can't be remembered
    // from the first one.
    HostRecord::setSetting("coralune.language", "ja");
    EXPECT_TRUE(NativeCodeLauncher::isSettingJapanese());
    HostRecord::setSetting("coralune.language", "en");
    EXPECT_FALSE(NativeCodeLauncher::isSettingJapanese());

    HostRecord::setSetting("coralune.osVersion", "13.9");
    EXPECT_FLOAT_EQ(NativeCodeLauncher::getOSVersion(), 13.9f);
    // The app version has two dots and stays text, while the OS version is read as a float.
    HostRecord::setSetting("coralune.appVersion", "3.1.4");
    EXPECT_EQ(NativeCodeLauncher::getAppVersion(), "3.1.4");
}

TEST_F(DesktopHostStandIn, UptimeRunsForwardInWholeSeconds) {
    const int64_t first = NativeCodeLauncher::getSystemUptime();
    // Two calls within one second give the same number, so equality is allowed.
    const int64_t second = NativeCodeLauncher::getSystemUptime();
    EXPECT_GE(first, 0);
    EXPECT_GE(second, first);
    EXPECT_LT(second, 600) << "counted from the host's start";
}

TEST_F(DesktopHostStandIn, ShowsWhatTheLibraryAskedFor) {
    EXPECT_TRUE(NativeCodeReachability::isOnline());
    EXPECT_TRUE(NativeCodeReachability::isReady());
    EXPECT_FALSE(NativeCodeLauncher::isSimulator());
    EXPECT_TRUE(NativeCodeLauncher::checkStragePermission());

    NativeCodeAD::displayADynamic(true);
    EXPECT_TRUE(NativeCodeAD::isDisplay());
    NativeCodeAD::displayADynamic(false);
    EXPECT_FALSE(NativeCodeAD::isDisplay());
    NativeCodeAD::displayDovucon();
    EXPECT_TRUE(NativeCodeAD::displayingDovucon());
    NativeCodeAD::nonDisplayDovucon();
    EXPECT_FALSE(NativeCodeAD::displayingDovucon());
    EXPECT_TRUE(NativeCodeLauncher::copyClipBoard("AB12CD34"));
}

TEST_F(DesktopHostStandIn, SavedPicturesGoToThePicturesFolder) {
    const fs::path photo = data() / "camera.jpg";
    std::ofstream(photo) << "jpeg";
    NativeCodeCamera::saveImage(photo.string());
    EXPECT_TRUE(fs::exists(data() / "pictures" / "camera.jpg"));
    // A source that doesn't exist must not leave an empty file in the folder.
    NativeCodeCamera::saveImage((data() / "missing.jpg").string());
    EXPECT_FALSE(fs::exists(data() / "pictures" / "missing.jpg"));
}

}  // namespace
