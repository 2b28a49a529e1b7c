/*
 * Checks the text, scale and gauge ratio that AtlasManager writes from the data of the player and
 * the aquariums. A case first feeds the game core, through a JSON answer or setters, then makes
 * labels that read "-", registers them and calls the matching refresh. The texts are compared only
 * after that, because it is the refresh that writes them. Cases share no state, since the fixture
 * drops the game core before and after each one. Expected experience values are worked out from
 * PlayerLevel, while the other expectations are written out by hand.
 */
#include <ostream>
#include <string>
#include <vector>

#include "LabelsFixture.h"
#include "item/Item.h"
#include "item/species/Stone01.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace labels_test {
namespace {

using Type = PNAtlas::PNATLAS_TYPE;

// Builds an answer with the one key that the level and experience cases need: 0 gives
// {"total_experience":0}.
std::string totalExperience(int total) {
    return "{\"total_experience\":" + std::to_string(total) + "}";
}

// ---- Level ----

struct LevelCase {
    // Becomes the last part of the test's name, so it has to be unique within its suite and keep
    // to letters, digits and underscores.
    const char* name;
    int level;  // reached exactly at its line
    const char* text;
    float scale;
};
// Failures name the case.
void PrintTo(const LevelCase& row, std::ostream* out) { *out << row.name; }

class LevelTextTest : public LabelsTest, public ::testing::WithParamInterface<LevelCase> {};

// The total lies exactly on the level's line, the smallest total that gives this level, so a
// comparison off by one would show the level before.
TEST_P(LevelTextTest, ShowsTheLevelAndShrinksThreeDigits) {
    player()->initPlayerData(answer(totalExperience(PlayerLevel::getLevelUpLine(GetParam().level))), false);
    ASSERT_EQ(player()->getLevel(), GetParam().level);
    engine::LabelAtlas* status = label(PNAtlas::PNATLAS_TYPE_LEVEL);
    engine::LabelAtlas* list = label(PNAtlas::PNATLAS_TYPE_LIST_LEVEL);
    ASSERT_TRUE(status && list);
    // Starts from a scale that no case expects. A refresh that only shrank three digits would
    // leave 0.5 here for levels 1 and 99, so the scale has to be set for short texts too.
    status->setScale(0.5f);
    atlases()->addLevelAtlases(status);
    atlases()->addLevelAtlases(list);
    atlases()->refreshLevelAtlases();
    for (engine::LabelAtlas* shown : {status, list}) {
        EXPECT_EQ(shown->getString(), GetParam().text);
        EXPECT_FLOAT_EQ(shown->getScale(), GetParam().scale);
    }
}

// 99 and 100 lie on either side of the step to three digits, where the expected scale drops from 1
// to 0.9.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTextTest,
                         ::testing::Values(LevelCase{"First", 1, "1", 1.0f}, LevelCase{"TwoDigits", 99, "99", 1.0f},
                                           LevelCase{"ThreeDigits", 100, "100", 0.9f},
                                           LevelCase{"Last", 450, "450", 0.9f}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// ---- Experience, as text and as gauge ----

// Where in its level the experience lies.
// BelowTheLine: an answer lowered the total under the level's line, which
// keeps the level: the label and gauge show 0, never a negative number.
enum class Progress { AtTheLine, Halfway, OneShort, CappedAtTheTop, BelowTheLine };

// Level and progress together fix the player's total. The expected text and ratio are not listed
// here but derived in the fixture's SetUp.
struct ExperienceCase {
    const char* name;
    int level;
    Progress progress;
};
void PrintTo(const ExperienceCase& row, std::ostream* out) { *out << row.name; }

// Turns a case into a player and the two numbers that both tests compare with: span, the
// experience the level takes, and shown, the part of it already gained. Text and gauge are thereby
// held to the same figures.
class ExperienceTextTest : public LabelsTest, public ::testing::WithParamInterface<ExperienceCase> {
protected:
    void SetUp() override {
        // The base has to run first, since it drops the old game core and with it anything given
        // to the player before.
        LabelsTest::SetUp();
        const int level = GetParam().level;
        // The top level keeps the step below it as its span.
        const int lower = level < PlayerLevel::kMaxLevel ? level : level - 1;
        span = PlayerLevel::getLevelUpLine(lower + 1) - PlayerLevel::getLevelUpLine(lower);
        int beyondLine = 0;
        // beyondLine is added to the level's line to form the total, and shown is what the label
        // should say. They differ only at the top, where the total runs 1000000 past the last line
        // while the text stops at span. Halfway rounds down: a span of 101 would give 50. OneShort
        // stops at span - 1, because one point more would reach the next level.
        switch (GetParam().progress) {
            case Progress::AtTheLine: shown = 0; break;
            case Progress::Halfway: beyondLine = shown = span / 2; break;
            case Progress::OneShort: beyondLine = shown = span - 1; break;
            case Progress::CappedAtTheTop: beyondLine = 1000000; shown = span; break;
            case Progress::BelowTheLine: shown = 0; break;
        }
        const int total = PlayerLevel::getLevelUpLine(level) + beyondLine;
        player()->initPlayerData(answer(totalExperience(total)), false);
        if (GetParam().progress == Progress::BelowTheLine) {
            player()->saveTotalExperienceNotLevelup(answer(totalExperience(total - 43)));
            ASSERT_EQ(player()->getTotalExperience(), total - 43);  // the stored total is the server's
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no text is compared for
        // a player at the wrong level.
        ASSERT_EQ(player()->getLevel(), level);
    }
    // Also the divisor of the expected gauge ratio, so it has to be above 0.
    int span = 0;
    // Lies between 0 and span, both included.
    int shown = 0;
};

TEST_P(ExperienceTextTest, ShowsTheExperienceInTheLevelAgainstItsSpan) {
    engine::LabelAtlas* status = label(PNAtlas::PNATLAS_TYPE_EXPERIENCE);
    engine::LabelAtlas* visit = label(PNAtlas::PNATLAS_TYPE_VISIT_EXPERIENCE);
    engine::LabelAtlas* number = label(PNAtlas::PNATLAS_TYPE_LEVEL);  // no slash type: no text
    ASSERT_TRUE(status && visit && number);
    atlases()->addExperienceAtlases(status);
    atlases()->addExperienceAtlases(visit);
    atlases()->addExperienceAtlases(number);
    atlases()->refreshExperienceAtlases();
    const std::string text = std::to_string(shown) + "/" + std::to_string(span);
    EXPECT_EQ(status->getString(), text);
    EXPECT_EQ(visit->getString(), text);
    // The label was made with "-", so an empty string means the refresh did write it: a type
    // without an experience text is cleared, not skipped.
    EXPECT_EQ(number->getString(), "");
}

// Two gauges are registered so that a refresh that stops after the first one fails.
TEST_P(ExperienceTextTest, TheGaugesShowTheShareOfTheSpan) {
    ProgressBar* first = gauge();
    ProgressBar* second = gauge();
    ASSERT_TRUE(first && second);
    atlases()->addExperienceBars(first);
    atlases()->addExperienceBars(second);
    atlases()->refreshExperienceBars();
    // Both numbers are converted before the division, since an integer division would give 0 for
    // anything short of a full span.
    const float ratio = static_cast<float>(shown) / static_cast<float>(span);
    EXPECT_FLOAT_EQ(first->getProgressBarRatio(), ratio);
    EXPECT_FLOAT_EQ(second->getProgressBarRatio(), ratio);
    // Here shown equals span, so the ratio above is 1 already. The literal pins down that a total
    // far past the last line fills the gauge and goes no further.
    if (GetParam().progress == Progress::CappedAtTheTop) {
        EXPECT_FLOAT_EQ(first->getProgressBarRatio(), 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Experience, ExperienceTextTest,
    ::testing::Values(ExperienceCase{"StartOfTheGame", 1, Progress::AtTheLine},
                      ExperienceCase{"HalfwayThroughALevel", 37, Progress::Halfway},
                      ExperienceCase{"OneShortOfTheNextLevel", 2, Progress::OneShort},
                      ExperienceCase{"CappedAtTheLastLevel", 450, Progress::CappedAtTheTop},
                      ExperienceCase{"TotalLoweredBelowTheLevelLine", 5, Progress::BelowTheLine}),
    [](const ::testing::TestParamInfo<ExperienceCase>& info) { return std::string(info.param.name); });

// ---- Coins and diamonds ----

struct MoneyCase {
    const char* name;
    // The server's amount as it goes into the answer; negative values are allowed, as the cases
    // use them.
    int free;
    int purchased;
    // The sum of both amounts, held between 0 and the largest int.
    const char* text;
};
void PrintTo(const MoneyCase& row, std::ostream* out) { *out << row.name; }

class CoinTextTest : public LabelsTest, public ::testing::WithParamInterface<MoneyCase> {};

// The two amounts arrive under separate keys and are added for the label. A status and a shop
// label are registered together, because both types have to read alike.
TEST_P(CoinTextTest, ShowsFreePlusPurchasedCoins) {
    player()->initPlayerData(answer("{\"gold\":" + std::to_string(GetParam().free) +
                                    ",\"purchase_gold\":" + std::to_string(GetParam().purchased) + "}"),
                             false);
    engine::LabelAtlas* status = label(PNAtlas::PNATLAS_TYPE_COIN);
    engine::LabelAtlas* shop = label(PNAtlas::PNATLAS_TYPE_BUTTON_AMOUNT);
    ASSERT_TRUE(status && shop);
    atlases()->addGoldAtlases(status);
    atlases()->addGoldAtlases(shop);
    atlases()->refreshGoldAtlases();
    EXPECT_EQ(status->getString(), GetParam().text);
    EXPECT_EQ(shop->getString(), GetParam().text);
    // Only the label is held at 0: the amounts stay as the server sent them.
    EXPECT_EQ(player()->getSystemGold(), GetParam().free);
    EXPECT_EQ(player()->getBuyGold(), GetParam().purchased);
}

class DiamondTextTest : public LabelsTest, public ::testing::WithParamInterface<MoneyCase> {};

// Runs the table of the coin test through the diamond keys and registry, so the sum and its limits
// have to be the same for both currencies.
TEST_P(DiamondTextTest, ShowsFreePlusPurchasedDiamonds) {
    player()->initPlayerData(answer("{\"diamond\":" + std::to_string(GetParam().free) +
                                    ",\"purchase_diamond\":" + std::to_string(GetParam().purchased) + "}"),
                             false);
    engine::LabelAtlas* status = label(PNAtlas::PNATLAS_TYPE_DIAMOND);
    engine::LabelAtlas* shop = label(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND);
    ASSERT_TRUE(status && shop);
    atlases()->addDiamondAtlases(status);
    atlases()->addDiamondAtlases(shop);
    atlases()->refreshDiamondAtlases();
    EXPECT_EQ(status->getString(), GetParam().text);
    EXPECT_EQ(shop->getString(), GetParam().text);
    // The stored amounts are compared too, so that a limit applied while reading the answer would
    // fail: for -50 and 20 the label says 0, but the amounts stay -50 and 20.
    EXPECT_EQ(player()->getSystemDiamond(), GetParam().free);
    EXPECT_EQ(player()->getBuyDiamond(), GetParam().purchased);
}

// 2147483000 + 1000 is 2147484000, which is 353 above the largest 32-bit int, so the sum must not
// wrap and the label stops at 2147483647. The lower limit applies to the sum and not to its parts:
// -5 + 20 has to give 15, whereas raising the negative part to 0 first would give 20.
const auto kMoneyCases = ::testing::Values(MoneyCase{"None", 0, 0, "0"}, MoneyCase{"FreeOnly", 1500, 0, "1500"},
                                           MoneyCase{"PurchasedOnly", 0, 30, "30"}, MoneyCase{"Both", 980, 20, "1000"},
                                           MoneyCase{"SumHeldWithinInt", 2147483000, 1000, "2147483647"},
                                           MoneyCase{"NegativeShownAsZero", -5, 0, "0"},
                                           MoneyCase{"NegativeSumShownAsZero", -50, 20, "0"},
                                           MoneyCase{"NegativePartWithinAPositiveSum", -5, 20, "15"});
auto moneyName = [](const ::testing::TestParamInfo<MoneyCase>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Coins, CoinTextTest, kMoneyCases, moneyName);
INSTANTIATE_TEST_SUITE_P(Diamonds, DiamondTextTest, kMoneyCases, moneyName);

// ---- Fish and item capacity of the current own aquarium ----

class AquariumTest : public LabelsTest {
protected:
    // Gives the game core two own aquariums. The w_i values 1 and 2 are the ids that the cases
    // later pass to getWaterBox and switchWaterBox.
    void SetUp() override {
        LabelsTest::SetUp();
        core()->initSetUp(answer(R"({"waterbox_0":{"w_i":1},"waterbox_1":{"w_i":2}})"));
    }
    // Fills an aquarium without making it the current one. On a missing aquarium the assertion
    // leaves only this helper, not the calling test, and it requires the void return type.
    void addItems(int aquariumId, int count) {
        WaterBox* waterBox = core()->getWaterBoxManager_I()->getWaterBox(aquariumId);
        ASSERT_NE(waterBox, nullptr);
        for (int i = 0; i < count; ++i) {
            Item* item = new Stone01();
            waterBox->addItem(item);
            // Gives up the reference that came with new, so from here on the item relies on the
            // aquarium's hold.
            item->release();
        }
    }
};

struct CapacityCase {
    const char* name;
    // Used for items and fish alike; the capacity shown is this plus boughtPart.
    int levelPart;
    int boughtPart;
    int current;  // aquarium id
    const char* items;
    const char* fish;
};
void PrintTo(const CapacityCase& row, std::ostream* out) { *out << row.name; }

class CapacityTextTest : public AquariumTest, public ::testing::WithParamInterface<CapacityCase> {};

// The aquariums hold 3 and 7 items, so a count taken from the wrong one is noticed. OtherAquarium
// makes aquarium 2 current with a capacity of 12 + 3, hence "7/15".
TEST_P(CapacityTextTest, ShowsTheCurrentAquariumAgainstTheCapacity) {
    addItems(1, 3);
    addItems(2, 7);
    player()->setItemCount(GetParam().levelPart);
    player()->setAddItemCount(GetParam().boughtPart);
    player()->setFishCount(GetParam().levelPart);
    player()->setAddFishCount(GetParam().boughtPart);
    ASSERT_TRUE(core()->getWaterBoxManager_I()->switchWaterBox(GetParam().current));
    engine::LabelAtlas* items = label(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT);
    engine::LabelAtlas* itemsInList = label(PNAtlas::PNATLAS_TYPE_WATERBOX_HOLDER_COUNT);
    // Has the same type as the first item label but expects another count, so the registry it
    // joins decides what is counted, not the type.
    engine::LabelAtlas* fish = label(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT);
    ASSERT_TRUE(items && itemsInList && fish);
    atlases()->addItemHolderAtlases(items);
    atlases()->addItemHolderAtlases(itemsInList);
    atlases()->addFishHolderAtlases(fish);
    atlases()->refreshItemHolderAtlases();
    atlases()->refreshFishHolderAtlases();
    EXPECT_EQ(items->getString(), GetParam().items);
    EXPECT_EQ(itemsInList->getString(), GetParam().items);
    EXPECT_EQ(fish->getString(), GetParam().fish);
}

// No fish are held until the fish holder joins the aquarium.
INSTANTIATE_TEST_SUITE_P(Capacities, CapacityTextTest,
                         ::testing::Values(CapacityCase{"LevelPartOnly", 20, 0, 1, "3/20", "0/20"},
                                           CapacityCase{"WithBoughtPart", 20, 5, 1, "3/25", "0/25"},
                                           CapacityCase{"OtherAquarium", 12, 3, 2, "7/15", "0/15"}),
                         [](const ::testing::TestParamInfo<CapacityCase>& info) { return std::string(info.param.name); });

// Only aquarium 2 holds items, so a refresh that fell back to aquarium 1 would write "0/10". The
// switch comes before the visit, and the visit must not change which aquarium is counted.
TEST_F(AquariumTest, DuringAVisitTheOwnCurrentAquariumIsShown) {
    addItems(2, 4);
    player()->setItemCount(10);
    ASSERT_TRUE(core()->getWaterBoxManager_I()->switchWaterBox(2));
    core()->accessFriend(nullptr);
    engine::LabelAtlas* items = label(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT);
    ASSERT_NE(items, nullptr);
    atlases()->addItemHolderAtlases(items);
    atlases()->refreshItemHolderAtlases();
    EXPECT_EQ(items->getString(), "4/10");
    core()->accessHome();
}

// Nothing has called initSetUp here, so there is no manager to ask for a current aquarium. The
// refresh then has to leave the "-" in place and must not write "0/10", although both capacities
// are set.
TEST_F(LabelsTest, WithoutOwnAquariumsTheCapacityLabelsKeepTheirText) {
    player()->setItemCount(10);
    player()->setFishCount(10);
    engine::LabelAtlas* items = label(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT);
    engine::LabelAtlas* fish = label(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT);
    ASSERT_TRUE(items && fish);
    atlases()->addItemHolderAtlases(items);
    atlases()->addFishHolderAtlases(fish);
    ASSERT_EQ(core()->getWaterBoxManager_I(), nullptr);
    atlases()->refreshItemHolderAtlases();
    atlases()->refreshFishHolderAtlases();
    EXPECT_EQ(items->getString(), "-");
    EXPECT_EQ(fish->getString(), "-");

    // An empty set has no current aquarium either.
    core()->initSetUp(answer("{}"));
    atlases()->refreshItemHolderAtlases();
    atlases()->refreshFishHolderAtlases();
    EXPECT_EQ(items->getString(), "-");
    EXPECT_EQ(fish->getString(), "-");
}

// ---- Friends against the friend capacity ----

struct FriendCase {
    const char* name;
    // Only state 3 counts as a friend in the expected texts; rows with 1 or 2 do not.
    std::vector<int> states;  // relation state of each row
    int levelPart;
    int boughtPart;
    const char* text;
};
void PrintTo(const FriendCase& row, std::ostream* out) { *out << row.name; }

// Builds one row per state, with ids that differ from row to row: {3, 3} gives friend_0 with ids
// 10 and 100, then friend_1 with 11 and 101. No states give "{}", a valid answer without friends.
std::string friendRows(const std::vector<int>& states) {
    std::string rows = "{";
    for (size_t i = 0; i < states.size(); ++i) {
        if (i) rows += ",";
        rows += "\"friend_" + std::to_string(i) + "\":{\"friend_id\":" + std::to_string(10 + i) +
                ",\"friend_member_id\":" + std::to_string(100 + i) + ",\"status\":" + std::to_string(states[i]) +
                ",\"friend_member_name\":\"Aoi\",\"friend_member_total_experience\":1,"
                "\"friend_member_sign_in_stamp\":1}";
    }
    return rows + "}";
}

class FriendTextTest : public LabelsTest, public ::testing::WithParamInterface<FriendCase> {};

TEST_P(FriendTextTest, ShowsTheFriendsAgainstTheFriendCapacity) {
    player()->initPlayerData(answer(friendRows(GetParam().states)), false);
    // Every row is kept, whatever its state, so the choice has to fall when the label is written:
    // states 2, 3, 1, 3, 2 store five rows and show "2/30".
    ASSERT_EQ(player()->getAllFriends()->count(), GetParam().states.size());
    player()->setFriendCount(GetParam().levelPart);
    player()->setAddFriendCount(GetParam().boughtPart);
    engine::LabelAtlas* shown = label(PNAtlas::PNATLAS_TYPE_FRIEND_COUNT);
    ASSERT_NE(shown, nullptr);
    atlases()->addFriendHolderAtlases(shown);
    atlases()->refreshFriendHolderAtlases();
    EXPECT_EQ(shown->getString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Friends, FriendTextTest,
    ::testing::Values(FriendCase{"NoRows", {}, 30, 0, "0/30"}, FriendCase{"FriendsOnly", {3, 3}, 30, 5, "2/35"},
                      FriendCase{"RequestsAreNotFriends", {2, 3, 1, 3, 2}, 30, 0, "2/30"},
                      FriendCase{"OnlyRequests", {1, 2}, 25, 10, "0/35"}),
    [](const ::testing::TestParamInfo<FriendCase>& info) { return std::string(info.param.name); });

// ---- A visit ----

TEST_F(LabelsTest, DuringAVisitTheOwnValuesAreShown) {
    // The three expected texts, 77, 5 and 1, all differ, so values swapped between labels are
    // noticed. A total of 0 gives level 1.
    player()->initPlayerData(answer(R"({"total_experience":0,"gold":77,"diamond":5})"), false);
    // The visit starts before the refreshes, so all texts below are written while it lasts.
    core()->accessFriend(nullptr);
    engine::LabelAtlas* coins = label(PNAtlas::PNATLAS_TYPE_COIN);
    engine::LabelAtlas* diamonds = label(PNAtlas::PNATLAS_TYPE_DIAMOND);
    engine::LabelAtlas* level = label(PNAtlas::PNATLAS_TYPE_LEVEL);
    ASSERT_TRUE(coins && diamonds && level);
    atlases()->addGoldAtlases(coins);
    atlases()->addDiamondAtlases(diamonds);
    atlases()->addLevelAtlases(level);
    atlases()->refreshGoldAtlases();
    atlases()->refreshDiamondAtlases();
    atlases()->refreshLevelAtlases();
    EXPECT_EQ(coins->getString(), "77");
    EXPECT_EQ(diamonds->getString(), "5");
    EXPECT_EQ(level->getString(), "1");
    core()->accessHome();
}

}  // namespace
}  // namespace labels_test
