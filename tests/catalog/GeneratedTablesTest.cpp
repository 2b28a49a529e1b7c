// The generated catalogue tables are the generators' output for their
// checked-in definitions, and the generators refuse a definition whose rules
// cannot all hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the two price table generators and compares their output with the data files kept in the
// repository, then alters one count in each definition and expects a refusal. The list of
// generators drives both tests, so a new table needs only a new entry there. Both tests write to
// the same pair of temporary paths, which are cleared between uses so that an old file cannot
// stand in for a new one.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream closes on return, so a generator started next reads the whole text.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The paths are relative to the repository root; the tests put repo in front of them.
struct Generator {
    const char* name;
    const char* script;
    const char* definition;
    const char* dataFile;
    // A rule of the definition changed so that the table cannot meet it.
    const char* rule;
    const char* brokenRule;
};

// The broken values miss by one the counts that the tables really have: 149 fish species sold for
// coins and 118 limited items.
const Generator kGenerators[] = {
    {"fish prices", "tools/fish_prices/generate_fish_prices.py", "tools/fish_prices/fish_prices.json",
     "Classes/fish/FishPriceTable.inc", "\"coin_species_count\": 149", "\"coin_species_count\": 150"},
    {"item prices", "tools/item_prices/generate_item_prices.py", "tools/item_prices/item_prices.json",
     "Classes/item/ItemPriceTable.inc", "\"limited_count\": 118", "\"limited_count\": 117"},
};

class GeneratedTablesTest : public ::testing::Test {
protected:
    // Either file may be absent, depending on the test, so failures to remove are ignored.
    void TearDown() override {
        std::error_code ignored;
        fs::remove(output, ignored);
        fs::remove(definition, ignored);
    }

    // The generator's exit status for the definition, writing to `output`.
    int run(const Generator& generator, const fs::path& definitionFile) {
        const std::string command = std::string(PYTHON3_EXECUTABLE) + " '" + (repo / generator.script).string() +
                                    "' '" + definitionFile.string() + "' '" + output.string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    const fs::path repo = REPO_SOURCE_DIR;
    // Must be declared before the two paths made from it. The process id keeps parallel runs
    // apart.
    const std::string stem = "coralune-catalog-" + std::to_string(::getpid());
    const fs::path output = fs::temp_directory_path() / (stem + ".inc");
    const fs::path definition = fs::temp_directory_path() / (stem + ".json");
};

TEST_F(GeneratedTablesTest, GeneratorsReproduceTheCommittedDataFiles) {
    for (const Generator& generator : kGenerators) {
        SCOPED_TRACE(generator.name);
        ASSERT_EQ(run(generator, repo / generator.definition), 0);
        const std::string generated = readFile(output);
        // readFile gives an empty string for a file it cannot open, so without this check two
        // missing files would compare equal.
        EXPECT_FALSE(generated.empty());
        EXPECT_EQ(generated, readFile(repo / generator.dataFile));
        // Clears the way for the next generator, whose output goes to the same path.
        fs::remove(output);
    }
}

TEST_F(GeneratedTablesTest, GeneratorsRefuseADefinitionTheirTableCannotMeet) {
    for (const Generator& generator : kGenerators) {
        SCOPED_TRACE(generator.name);
        std::string text = readFile(repo / generator.definition);
        const std::size_t at = text.find(generator.rule);
        // Stops if the definition no longer holds the rule's text, as there would be nothing to
        // break and replace would throw.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(generator.rule).size(), generator.brokenRule);
        writeFile(definition, text);
        EXPECT_NE(run(generator, definition), 0);
        // Meaningful only because no earlier run left a file here: the refused ones write none,
        // and the other test removes its own.
        EXPECT_FALSE(fs::exists(output)) << "a refused table is not written";
    }
}

}  // namespace
