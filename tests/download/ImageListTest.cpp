// The built-in image list: its rows, counts, sizes and the sheets they name,
// and which sheets are taken from the download directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "network/ResourceManager.h"

namespace {

// Expands "1-3, 7" into {1, 2, 3, 7}.
std::set<int> ranges(const std::vector<std::pair<int, int>>& spans) {
    // Both ends of a span are included, so {4, 4} gives one number and {7, 13} gives seven.
    // Overlapping spans merge silently in the set, which is why the variant test also checks the
    // size of the result.
    std::set<int> numbers;
    for (const auto& span : spans) {
        for (int n = span.first; n <= span.second; ++n) numbers.insert(n);
    }
    return numbers;
}

// The tests read one shared manager, and its download number outlives a test. It is therefore set
// to 0, which puts no limit on the rows, both before and after each test.
class ImageListTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = ResourceManager::shared();
        manager->setDownloadNo(0);
    }
    void TearDown() override { manager->setDownloadNo(0); }

    // The species with a row of exactly this rank and kind. A species listed twice would show up
    // once here; the test of unique rows is what rules that out.
    std::set<int> fishSpecies(int rank, int kind) const {
        std::set<int> species;
        for (const FishInfo& row : manager->getFishInfos()) {
            if (row.rank == rank && row.kind == kind) species.insert(row.type);
        }
        return species;
    }
    // Adds up the sizes of the rows of one variant. Unlike the species set, it counts a repeated
    // row twice, so a duplicate would shift the total.
    int fishTotal(int rank, int kind) const {
        int total = 0;
        for (const FishInfo& row : manager->getFishInfos()) {
            if (row.rank == rank && row.kind == kind) total += row.size;
        }
        return total;
    }

    // Borrowed from ResourceManager::shared() in SetUp; the fixture never deletes it.
    ResourceManager* manager = nullptr;
};

TEST_F(ImageListTest, RowsAreUniqueValidAndNameDistinctSheetsOfTheirOwnVariant) {
    const auto& fish = manager->getFishInfos();
    const auto& items = manager->getItemInfos();
    // The fish count is the sum of the four variants checked in the next test: 175 + 85 + 36 + 65
    // = 361. With unique rows, that leaves no room for a row of a fifth variant.
    EXPECT_EQ(fish.size(), 361u);
    EXPECT_EQ(items.size(), 243u);

    std::set<std::tuple<int, int, int>> fishKeys;
    std::set<std::string> fishFiles;
    for (const FishInfo& row : fish) {
        SCOPED_TRACE(row.type);
        EXPECT_TRUE(row.valid);
        // emplace reports false in second when the key is already there, so the check and the
        // insertion are one step.
        EXPECT_TRUE(fishKeys.emplace(row.type, row.rank, row.kind).second) << "duplicate row";
        const std::string file = FishSpriteFrameManager::getPngName(row.type, row.rank, row.kind);
        // A row for a variant the species lacks would fall back to another sheet of that species,
        // and so could name a file that already belongs to another row.
        EXPECT_TRUE(fishFiles.insert(file).second) << file << " is named by two rows";
        // The row's own variant sheet, not a fallback of a variant the species lacks.
        const char* suffix = row.kind == 1 ? "_g.png" : row.rank == 1 ? "_r.png" : row.rank == 2 ? "_sr.png" : "";
        // A normal row has the empty suffix and skips this check. The underscore keeps the two
        // rare endings apart: the last six characters of a name ending in "_sr.png" are "sr.png",
        // which is not "_r.png".
        if (*suffix) {
            EXPECT_EQ(file.substr(file.size() - std::string(suffix).size()), suffix) << file;
        }
        // Kind 1 is looked up before rank, so a gold sheet is listed once under rank 0 and serves
        // every rank of its species.
        EXPECT_TRUE(row.rank == 0 || row.kind == 0) << "a gold row of another rank";
    }
    std::set<int> itemTypes;
    for (const ItemInfo& row : items) {
        EXPECT_TRUE(row.valid);
        EXPECT_TRUE(itemTypes.insert(row.type).second) << "duplicate item row " << row.type;
        EXPECT_STRNE(ItemSpriteFrameManager::getPngName(row.type), "");
    }
}

TEST_F(ImageListTest, SheetVariantsListTheGivenSpecies) {
    struct VariantCase {
        const char* name;
        int rank, kind;
        std::vector<std::pair<int, int>> species;
        std::size_t count;
    };
    // Each case holds the species as inclusive spans, and beside them their number. Species 36 is
    // in all but the super-rare case, since one species may have a row per variant.
    const VariantCase cases[] = {
        {"normal", 0, 0,
         {{4, 4},     {7, 13},    {16, 32},   {36, 36},   {38, 41},   {44, 46},   {49, 50},   {52, 52},
          {54, 56},   {58, 58},   {60, 66},   {68, 69},   {71, 72},   {75, 82},   {85, 91},   {94, 94},
          {96, 97},   {101, 107}, {109, 109}, {113, 114}, {117, 118}, {121, 122}, {124, 138}, {141, 143},
          {145, 146}, {149, 156}, {161, 224}},
         175},
        {"rare", 1, 0,
         {{18, 18},   {20, 21},   {24, 26},   {30, 30},   {32, 32},   {36, 36},   {39, 40},   {45, 45},
          {51, 52},   {55, 56},   {62, 62},   {66, 66},   {71, 71},   {73, 73},   {76, 76},   {78, 78},
          {81, 81},   {85, 85},   {87, 87},   {89, 89},   {94, 94},   {96, 96},   {102, 102}, {104, 105},
          {109, 109}, {113, 113}, {118, 118}, {121, 121}, {125, 127}, {129, 129}, {132, 133}, {136, 137},
          {141, 141}, {144, 144}, {146, 146}, {149, 152}, {154, 155}, {162, 164}, {166, 166}, {169, 170},
          {173, 174}, {176, 178}, {180, 180}, {183, 184}, {186, 187}, {191, 191}, {193, 194}, {196, 196},
          {199, 199}, {201, 203}, {206, 207}, {209, 209}, {211, 211}, {214, 214}, {216, 216}, {218, 218},
          {220, 220}, {224, 224}},
         85},
        {"super-rare", 2, 0,
         {{15, 16},   {19, 19},   {21, 22},   {25, 25},   {32, 32},   {34, 34},   {39, 40},   {42, 42},
          {49, 49},   {52, 53},   {61, 61},   {64, 64},   {67, 67},   {69, 69},   {78, 78},   {81, 82},
          {85, 85},   {88, 89},   {98, 98},   {101, 102}, {104, 105}, {108, 108}, {112, 112}, {126, 126},
          {136, 136}, {157, 157}, {178, 178}, {191, 191}},
         36},
        {"gold", 0, 1,
         {{1, 11},    {13, 27},   {30, 39},   {41, 47},   {49, 58},   {66, 67},   {70, 70},   {84, 85},
          {92, 92},   {107, 108}, {115, 116}, {123, 124}},
         65},
    };
    std::set<int> withRows;
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<int> expected = ranges(c.species);
        // Checks the table itself: overlapping or mistyped spans would give a set of another size
        // than the stated count, before the list is compared with it.
        EXPECT_EQ(expected.size(), c.count);
        EXPECT_EQ(fishSpecies(c.rank, c.kind), expected);
        for (const FishInfo& row : manager->getFishInfos()) withRows.insert(row.type);
    }
    // The 19 species that have no row in any variant; species 48 is one of them, and the look-up
    // test expects no download for it.
    const std::set<int> packageOnly = ranges({{48, 48},   {59, 59},   {74, 74},   {83, 83},   {93, 93},
                                              {95, 95},   {99, 100},  {110, 111}, {119, 120}, {139, 140},
                                              {147, 148}, {158, 160}});
    // The two sides must agree for every species: either it has a row or it stands in the
    // package-only set, never both and never neither. A species added to the list without being
    // taken out of that set fails here.
    for (int species = 1; species <= 224; ++species) {
        EXPECT_EQ(withRows.count(species) == 0, packageOnly.count(species) == 1) << "species " << species;
    }

    std::set<int> itemTypes;
    for (const ItemInfo& row : manager->getItemInfos()) itemTypes.insert(row.type);
    // The spans add up to the 243 item rows. Their gaps matter as much as their contents: 64 to
    // 74, for example, must have no row.
    EXPECT_EQ(itemTypes, ranges({{1, 63},    {75, 83},   {89, 94},   {111, 118}, {124, 127}, {133, 141},
                                 {147, 155}, {167, 169}, {175, 200}, {211, 316}}));
}

TEST_F(ImageListTest, SizesMeetTheirTotalsBoundsAndTellingRows) {
    struct TotalCase {
        const char* name;
        int rank, kind, total;
    };
    const TotalCase totals[] = {
        {"normal", 0, 0, 6710}, {"rare", 1, 0, 2797}, {"super-rare", 2, 0, 941}, {"gold", 0, 1, 1560}};
    int fishSum = 0;
    // The totals catch a changed size that still lies within the bounds below. Checking each
    // variant first shows which one moved before the overall sum of 12008 fails.
    for (const TotalCase& c : totals) {
        EXPECT_EQ(fishTotal(c.rank, c.kind), c.total) << c.name;
        fishSum += fishTotal(c.rank, c.kind);
    }
    EXPECT_EQ(fishSum, 12008);

    // The three largest fish pictures and the smallest one are these; every
    // other row lies strictly between.
    const std::vector<std::tuple<int, int, int, int>> fishTelling = {
        {130, 0, 0, 329}, {106, 0, 0, 268}, {91, 0, 0, 248}, {188, 0, 0, 2}};
    int fishSeen = 0;
    for (const FishInfo& row : manager->getFishInfos()) {
        bool telling = false;
        for (const auto& t : fishTelling) {
            // Rank and kind must match as well as the species, since the sizes belong to single
            // sheets: the 248 of species 91 is that of its normal one.
            if (std::get<0>(t) == row.type && std::get<1>(t) == row.rank && std::get<2>(t) == row.kind) {
                EXPECT_EQ(row.size, std::get<3>(t)) << "species " << row.type;
                telling = true;
                ++fishSeen;
            }
        }
        if (!telling) {
            // Both bounds are exclusive, so no other row may tie with the smallest size, 2, or
            // with the third largest, 248.
            EXPECT_GT(row.size, 2) << "species " << row.type;
            EXPECT_LT(row.size, 248) << "species " << row.type;
        }
    }
    // Without this count a telling row that is absent from the list would go unnoticed, because
    // the loop only checks rows it meets.
    EXPECT_EQ(fishSeen, 4);

    int itemSum = 0;
    int itemSeen = 0;
    for (const ItemInfo& row : manager->getItemInfos()) {
        itemSum += row.size;
        // Yields the exact size expected of a telling item and 0 for the others, which then take
        // the bounds check. Items 50 and 51 share the smallest size, so there are four telling
        // rows but three sizes.
        const int telling = row.type == 256 ? 312 : row.type == 304 ? 288 : row.type == 50 || row.type == 51 ? 2 : 0;
        if (telling) {
            EXPECT_EQ(row.size, telling) << "item " << row.type;
            ++itemSeen;
        } else {
            EXPECT_GT(row.size, 2) << "item " << row.type;
            EXPECT_LT(row.size, 288) << "item " << row.type;
        }
    }
    EXPECT_EQ(itemSeen, 4);
    EXPECT_EQ(itemSum, 11595);
    EXPECT_EQ(fishSum + itemSum, 23603);
}

TEST_F(ImageListTest, DownloadedSheetsAreFoundByTheSheetTheFishIsDrawnFrom) {
    struct FishCase {
        int type, rank, kind;
        bool downloaded;
        const char* why;
    };
    // The sheet to draw is settled first and only then looked up in the list. For (20, 2, 0) the
    // rare sheet is drawn, so row (20, 1, 0) decides and the answer is true. For (28, 1, 0) the
    // species has its own rare sheet without a row, and its listed normal row does not help.
    const FishCase fish[] = {
        {15, 2, 0, true, "super-rare row"},
        {15, 0, 1, true, "gold row"},
        {15, 2, 1, true, "gold wins over rank"},
        {15, 0, 0, false, "no normal row"},
        {15, 1, 0, false, "no rare row"},
        {1, 0, 1, true, "gold-only species, gold sheet"},
        {1, 0, 0, false, "gold-only species, normal sheet from the package"},
        {1, 2, 0, false, "no rare sheet: the packaged normal one"},
        {12, 0, 0, true, "normal row"},
        {12, 1, 1, true, "only a normal sheet: rank and kind fall back to it"},
        {20, 2, 0, true, "no super-rare sheet: the rare row"},
        {28, 1, 0, false, "rare sheet without a row"},
        {48, 0, 0, false, "species without rows"},
        {130, 0, 0, true, "largest picture"},
        {224, 1, 0, true, "last species"},
        {0, 0, 0, false, "no species"},
        {225, 0, 0, false, "no species"},
        {-1, 0, 0, false, "no species"},
    };
    for (const FishCase& c : fish) {
        EXPECT_EQ(manager->isDownloadFile(c.type, c.rank, c.kind), c.downloaded)
            << c.type << "/" << c.rank << "/" << c.kind << ": " << c.why;
    }
    struct ItemCase {
        int type;
        bool downloaded;
    };
    // The types sit on both sides of gaps in the item rows: 63 and 64, 74 and 75, 210 and 211, 316
    // and 317. Zero and a negative type must simply find nothing.
    const ItemCase items[] = {{1, true},    {63, true},  {64, false}, {74, false},  {75, true}, {201, false},
                              {210, false}, {211, true}, {316, true}, {317, false}, {0, false}, {-5, false}};
    for (const ItemCase& c : items) EXPECT_EQ(manager->isDownloadFile(c.type), c.downloaded) << "item " << c.type;
}

TEST_F(ImageListTest, DownloadNumberLimitsTheRowsThatCount) {
    struct LimitCase {
        int downloadNo;
        int fishType, rank, kind;
        int itemType;
        bool fishCounts, itemCounts;
    };
    // One number limits fish species and item types alike, and the limit itself still counts: with
    // 50, species 50 and item 50 are found while species 60 and item 51 are not, although all four
    // are listed. Zero and negative numbers mean no limit. With 224 the last species is in but
    // item 316 is out.
    const LimitCase cases[] = {
        {50, 50, 0, 0, 50, true, true},    {50, 60, 0, 0, 51, false, false}, {50, 49, 2, 0, 1, true, true},
        {0, 224, 1, 0, 316, true, true},   {-3, 60, 0, 0, 316, true, true},  {1, 1, 0, 1, 2, true, false},
        {224, 224, 1, 0, 316, true, false}, {316, 224, 1, 0, 316, true, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE("download number " + std::to_string(c.downloadNo));
        // Each case replaces the number left by the one before, so the order of the cases does not
        // matter; TearDown puts back 0.
        manager->setDownloadNo(c.downloadNo);
        EXPECT_EQ(manager->isDownloadFile(c.fishType, c.rank, c.kind), c.fishCounts) << "species " << c.fishType;
        EXPECT_EQ(manager->isDownloadFile(c.itemType), c.itemCounts) << "item " << c.itemType;
    }
}

// The data file is the generator's output for its checked-in definition.
TEST(ImageListData, GeneratorReproducesTheDataFile) {
    namespace fs = std::filesystem;
    const fs::path repo = REPO_SOURCE_DIR;
    // The process id keeps test processes running at the same time from writing to the same output
    // file.
    const fs::path output = fs::temp_directory_path() / ("coralune-image-list-" + std::to_string(::getpid()) + ".inc");
    // The arguments are the script, its definition and the output path, in that order. The single
    // quotes keep a path with spaces in one piece for the shell.
    const std::string command = std::string(PYTHON3_EXECUTABLE) + " '" +
                                (repo / "tools/image_list/generate_image_list.py").string() + "' '" +
                                (repo / "tools/image_list/image_list.json").string() + "' '" + output.string() + "'";
    // A failed run must stop the test here, as there would be no output worth comparing.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Binary mode keeps the comparison byte for byte. A file that cannot be opened reads as an
    // empty string rather than raising an error.
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string generated = read(output);
    // The text is already in memory, so the temporary file can go before the checks and is not
    // left behind when they fail.
    fs::remove(output);
    // Guards the comparison below: two unreadable files would both read as empty and count as
    // equal.
    EXPECT_FALSE(generated.empty());
    EXPECT_EQ(generated, read(repo / "Classes/network/DownloadResourceList.inc"));
}

}  // namespace
