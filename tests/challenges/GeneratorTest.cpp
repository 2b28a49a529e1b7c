// The committed challenge and daily-mission lists and their texts are the
// generator's output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ChallengeListGeneratorTest, ReproducesTheCommittedLists) {
    const fs::path repo = REPO_SOURCE_DIR;
    const fs::path out = fs::temp_directory_path() / ("coralune-challenges-" + std::to_string(::getpid()));
    fs::create_directories(out / "plists");
    const std::string command = std::string(PYTHON3_EXECUTABLE) + " '" +
                                (repo / "tools/challenge_list/make_challenge_list.py").string() + "' '" +
                                out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* file : {"challenge.plist", "challenge_text.plist", "daily.plist", "daily_text.plist"}) {
        SCOPED_TRACE(file);
        const std::string generated = readFile(out / "plists" / file);
        EXPECT_FALSE(generated.empty());
        EXPECT_EQ(generated, readFile(repo / "Resources/plists" / file));
    }
    fs::remove_all(out);
}

}  // namespace
