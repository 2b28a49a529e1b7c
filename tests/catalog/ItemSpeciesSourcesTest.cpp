// The item species classes are the generator's output for the checked-in
// species table, file for file, and the generator refuses a table that
// breaks its rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// Runs the item class generator and the placeholder sheet script into a temporary folder and
// compares the results with the files kept in the repository. File names are compared as sets
// first, which shows missing or surplus files, and then contents file by file, which names the one
// that differs. A last test breaks the species table in one way at a time and expects the
// generator to fail without writing its classes. These path constants are built from one another,
// so their order matters.
const fs::path kRepo = REPO_SOURCE_DIR;
const fs::path kScript = kRepo / "tools/item_species/generate_item_species.py";
const fs::path kDefinition = kRepo / "tools/item_species/item_species.json";

// A file that cannot be opened reads as an empty string, so equal contents alone do not prove that
// both files exist.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder that cannot be opened gives an empty set instead of an exception, which is why the
// tests also check the number of files.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.insert(entry.path().filename().string());
    return names;
}

class ItemSpeciesSourcesTest : public ::testing::Test {
protected:
    // Clears the whole folder after a test, so the next one cannot meet its files.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(output, ignored);
    }

    // Returns 0 when the generator accepts the definition; its error text is dropped because
    // refusals are expected.
    int run(const fs::path& definition) {
        const std::string command = std::string(PYTHON3_EXECUTABLE) + " '" + kScript.string() + "' '" +
                                    definition.string() + "' '" + output.string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    const fs::path output = testsupport::makeTempDirectory("coralune-item-species");
};

TEST_F(ItemSpeciesSourcesTest, GeneratorReproducesTheCommittedClasses) {
    // With an empty path the results would land relative to the working directory, so the test
    // stops here.
    ASSERT_FALSE(output.empty());
    ASSERT_EQ(run(kDefinition), 0);
    const std::set<std::string> generated = filesIn(output / "species");
    // Two files for each of the 316 types.
    EXPECT_EQ(generated.size(), 2u * 316u);
    EXPECT_EQ(generated, filesIn(kRepo / "Classes/item/species")) << "no class more or less than the table's";
    for (const std::string& name : generated) {
        EXPECT_EQ(readFile(output / "species" / name), readFile(kRepo / "Classes/item/species" / name)) << name;
    }
    EXPECT_EQ(readFile(output / "ItemSpeciesConstructors.cpp"),
              readFile(kRepo / "Classes/item/ItemSpeciesConstructors.cpp"));
}

// The placeholder sheets name the frames the table gives: the frame lists are
// the placeholder script's output, and every list has its picture.
TEST_F(ItemSpeciesSourcesTest, PlaceholderSheetsAreThePlaceholderScriptsOutput) {
    ASSERT_FALSE(output.empty());
    // Put together here because run always passes a definition file, while this script takes only
    // the output folder.
    const std::string command = std::string(PYTHON3_EXECUTABLE) + " '" +
                                (kRepo / "tools/make_item_placeholders.py").string() + "' '" + output.string() +
                                "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* art : {"images/common/hd/item", "images/common/sd/item"}) {
        SCOPED_TRACE(art);
        const std::set<std::string> generated = filesIn(output / art);
        EXPECT_EQ(generated.size(), 2u * 316u);
        EXPECT_EQ(generated, filesIn(kRepo / "Resources" / art));
        for (const std::string& name : generated) {
            // Pictures are matched by name alone; only the frame lists must agree in content.
            if (fs::path(name).extension() != ".plist") continue;
            EXPECT_EQ(readFile(output / art / name), readFile(kRepo / "Resources" / art / name)) << name;
        }
        // The lights' beams, beside the item sheets.
        const fs::path beams = fs::path(art).parent_path() / "sheet_light_type.plist";
        // The beams sit one folder up: for "images/common/hd/item" this looks in
        // "images/common/hd".
        EXPECT_TRUE(fs::exists(kRepo / "Resources" / beams.parent_path() / "sheet_light_type.png"));
        EXPECT_EQ(readFile(output / beams), readFile(kRepo / "Resources" / beams));
        // Looks for a known frame, which also rules out two unreadable files comparing equal as
        // empty text.
        EXPECT_NE(readFile(output / beams).find("light_square_yellow.png"), std::string::npos);
    }
}

TEST_F(ItemSpeciesSourcesTest, GeneratorRefusesATableThatBreaksItsRules) {
    struct Break {
        const char* name;
        const char* rule;
        const char* broken;
        // The second pair is optional and is skipped while null. It serves a break that needs two
        // edits to keep the total right.
        const char* secondRule = nullptr;
        const char* secondBroken = nullptr;
    };
    // A rule must match the table's text to the letter, spacing included, and only its first
    // occurrence is changed. In the last case one type loses its limited mark and another gains
    // it, so the count stays 118 and only the comparison with the price table can fail.
    const Break breaks[] = {
        {"limited count", "\"limited_count\": 118", "\"limited_count\": 117"},
        {"still count", "\"static_count\": 262", "\"static_count\": 263"},
        {"a class twice", "\"class\": \"Wood02\"", "\"class\": \"Wood01\""},
        {"a type out of order", "{\"type\": 5,", "{\"type\": 6,"},
        {"animated without frame 0", "\"first_frame\": \"amazon_sword_0.png\"", "\"first_frame\": \"amazon.png\""},
        {"a light without its white beam", "\"base\": \"BaseLight\", \"beam\": \"light_m.png\"}",
         "\"base\": \"BaseLight\"}"},
        {"a colour beam without its opacity", ", \"color_beam_opacity\": 130}", "}"},
        {"a colour beam opacity beyond 255", "\"color_beam_opacity\": 120}", "\"color_beam_opacity\": 300}"},
        {"a beam on no light", "\"first_frame\": \"stone.png\"", "\"first_frame\": \"stone.png\", \"beam\": \"light_s.png\""},
        {"a firework without its burst delay", ", \"burst_delay\": 0.15", ""},
        {"a burst frame the sheet lacks", "\"burst\": [1, 1, 2,", "\"burst\": [8, 1, 2,"},
        {"an overlay without its depth", ", \"depth\": -5}", "}"},
        {"a behaviour value on another species", "\"first_frame\": \"wood_s.png\"", "\"first_frame\": \"wood_s.png\", \"opacity\": 10"},
        // As many limited species, but one other than the price table's.
        {"limited apart from the prices", "\"first_frame\": \"giftbox.png\", \"limited\": true",
         "\"first_frame\": \"giftbox.png\"", "\"first_frame\": \"pot.png\"",
         "\"first_frame\": \"pot.png\", \"limited\": true"},
    };
    const std::string table = readFile(kDefinition);
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.name);
        // A fresh copy each time, so that breaks do not add up and a refusal belongs to the break
        // named in the trace.
        std::string text = table;
        for (const auto& [rule, broken] : {std::make_pair(b.rule, b.broken), std::make_pair(b.secondRule, b.secondBroken)}) {
            if (!rule) continue;
            const std::size_t at = text.find(rule);
            // Stops when the table no longer holds the text, since an unchanged table would be
            // accepted.
            ASSERT_NE(at, std::string::npos) << rule;
            text.replace(at, std::string(rule).size(), broken);
        }
        const fs::path definition = output / "broken.json";
        // The temporary stream is closed by the end of the statement, before the generator opens
        // the file.
        std::ofstream(definition, std::ios::binary) << text;
        EXPECT_NE(run(definition), 0);
        // The folder is shared by the breaks in this loop, so a single accepted table would make
        // the later checks fail as well.
        EXPECT_FALSE(fs::exists(output / "species")) << "nothing is written";
        EXPECT_FALSE(fs::exists(output / "ItemSpeciesConstructors.cpp"));
    }
}

}  // namespace
