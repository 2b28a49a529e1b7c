// The species classes and the placeholder fish sheets are their generators'
// output for the checked-in species table, and the class generator refuses a
// table whose counts do not hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the Python generators into a temporary folder and compares what they write with the files
// kept in the repository. The fixture makes the folder before a test and removes it afterwards,
// and run turns a script and its arguments into a shell command. One test checks the species
// classes, one the placeholder sheets, and one feeds in altered tables that must be refused. A
// change to a generator or its table therefore needs its output regenerated and checked in too.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// File name → contents of every file directly in the folder.
std::map<std::string, std::string> folder(const fs::path& path) {
    std::map<std::string, std::string> files;
    // Throws if the folder does not exist, so callers first assert that the generator succeeded.
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = readFile(entry.path());
    }
    return files;
}

class FishSpeciesGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(out); }
    // The error code keeps a failed removal from throwing out of the clean-up.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(out, ignored);
    }

    // Gives the status from std::system, which is 0 when the script succeeds. The script path is
    // quoted here but the arguments are not, so callers quote their own paths. Error output is
    // dropped because refusals are expected.
    int run(const std::string& script, const std::string& arguments) {
        const std::string command =
            std::string(PYTHON3_EXECUTABLE) + " '" + (repo / script).string() + "' " + arguments + " 2>/dev/null";
        return std::system(command.c_str());
    }

    // Must stay above table, which is built from it: members are initialised in order of
    // declaration.
    const fs::path repo = REPO_SOURCE_DIR;
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path out = fs::temp_directory_path() / ("coralune-species-" + std::to_string(::getpid()));
    const std::string generator = "tools/fish_species/generate_fish_species.py";
    const fs::path table = repo / "tools/fish_species/fish_species.json";
};

TEST_F(FishSpeciesGeneratorTest, ClassesAreTheGeneratorsOutput) {
    ASSERT_EQ(run(generator, "'" + table.string() + "' '" + out.string() + "'"), 0);
    const auto generated = folder(out / "species");
    // Two files for each of the 224 species.
    EXPECT_EQ(generated.size(), 448u);
    EXPECT_TRUE(generated == folder(repo / "Classes/fish/species")) << "Classes/fish/species differs";
    EXPECT_EQ(readFile(out / "FishSpeciesConstructors.cpp"),
              readFile(repo / "Classes/fish/FishSpeciesConstructors.cpp"));
}

TEST_F(FishSpeciesGeneratorTest, ABrokenTableIsRefused) {
    struct Case {
        const char* name;
        std::string rule, broken;
    };
    // Each case breaks one rule of an otherwise valid table. The 22 is the number of species with
    // normal, rare and super-rare but no gold.
    const Case cases[] = {
        {"counts that do not hold", "\"n r sr\": 22", "\"n r sr\": 21"},
        {"an unknown way of moving", "\"movement\": \"edge crosser\"", "\"movement\": \"hovering\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = readFile(table);
        const std::size_t at = text.find(c.rule);
        // Without this stop, a reworded table would make replace throw on the npos position.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.rule.size(), c.broken);
        const fs::path broken = out / "broken.json";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the script reads it.
        std::ofstream(broken) << text;
        EXPECT_NE(run(generator, "'" + broken.string() + "' '" + out.string() + "'"), 0);
        EXPECT_FALSE(fs::exists(out / "species")) << "nothing is written";
    }
}

TEST_F(FishSpeciesGeneratorTest, FishSheetsAreThePlaceholderScriptsOutput) {
    ASSERT_EQ(run("tools/make_fish_placeholders.py", "'" + out.string() + "'"), 0);
    for (const char* art : {"hd", "sd"}) {
        SCOPED_TRACE(art);
        const std::string sub = std::string("images/common/") + art + "/fish";
        const auto generated = folder(out / sub);
        // 445 sheets with two files each: 224 normal, 117 rare, 39 super-rare and 65 gold.
        EXPECT_EQ(generated.size(), 890u) << "a picture and a frame list per sheet";
        EXPECT_TRUE(generated == folder(repo / "Resources" / sub)) << "Resources/" << sub << " differs";
    }
}

}  // namespace
