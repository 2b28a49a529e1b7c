/*
 * Checks texts 105 and 106, whose numbers are read from the game core's model when the text is
 * asked for, and the language identifier. A test feeds hand-built server answers to the favorite
 * manager or the player, creates an application object to pick the language, and compares the
 * lookup's result with a sentence built here. The game core is shared, so a count stays in force
 * from one answer to the next until it is replaced or the core is released.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextsFixture.h"
#include "Util/Language.h"
#include "model/FavoriteManager.h"
#include "model/Player.h"
#include "network/JsonMap.h"

namespace {

// An empty list gives an empty map, the answer in which both count fields are missing.
JsonMap answer(std::initializer_list<std::pair<const char*, picojson::value>> entries) {
    JsonMap map;
    for (const auto& entry : entries) map[entry.first] = entry.second;
    return map;
}

picojson::value number(double value) {
    return picojson::value(value);
}

// The sentence is spelled out here instead of being taken from the language table, so a changed
// wording fails the test as well as a wrong count.
std::string likesText(bool japanese, const std::string& count) {
    return japanese ? "いいねが出来るのは一日" + count + "回までです" : "You can give " + count + " likes a day";
}

std::string deletionsText(bool japanese, const std::string& count) {
    return japanese ? "フレンドの削除は1日" + count + "回までです" : "You can delete up to\n" + count + " friends a day";
}

// The JSON number is a double while the text shows an int: fractions are cut toward zero, 3.9 to
// 3, and values beyond the int range stop at its limits, 1e12 at 2147483647.
struct CountCase {
    double answered;
    const char* shown;
};

// Answer values as the server may send them, and the count the text shows.
const CountCase kCountCases[] = {
    {5, "5"},
    {0, "0"},
    {3.9, "3"},
    {-2, "-2"},
    {1e12, "2147483647"},
    {-1e12, "-2147483648"},
};

// The first number of the answer stays at 1, which no case expects, so a text showing it instead
// of the quota would fail.
TEST_F(TextsTest, LikesPerDayShowsTheLikeQuotaOfTheGameCore) {
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.answered);
        GameCore::sharedGameCore()->getFavoriteManager()->initFavoriteTodayCount(
            answer({{"favo_t_count", number(1)}, {"favo_tm_count", number(c.answered)}}));
        for (bool japanese : {false, true}) {
            LanguageTestApp app(japanese);
            EXPECT_EQ(Language::lan(105), likesText(japanese, c.shown));
        }
    }
}

TEST_F(TextsTest, FriendDeletionsPerDayShowsThePlayersDailyMaximum) {
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.answered);
        GameCore::sharedGameCore()->getPlayer()->initPlayerData(answer({{"fdtmc", number(c.answered)}}), false);
        for (bool japanese : {false, true}) {
            LanguageTestApp app(japanese);
            EXPECT_EQ(Language::lan(106), deletionsText(japanese, c.shown));
        }
    }
}

// The order matters: the first lookups must run before sharedGameCore(), which builds the core and
// would make the null check fail. Both stages, no core and a core not set up, show 0.
TEST_F(TextsTest, LiveCountsAreZeroBeforeTheModelHoldsThem) {
    LanguageTestApp app(false);
    EXPECT_EQ(Language::lan(105), likesText(false, "0"));
    EXPECT_EQ(Language::lan(106), deletionsText(false, "0"));
    // Asking for a text builds no game core.
    EXPECT_EQ(GameCore::existingGameCore(), nullptr);

    // A core that has not been set up yet.
    GameCore::sharedGameCore();
    EXPECT_EQ(Language::lan(105), likesText(false, "0"));
    EXPECT_EQ(Language::lan(106), deletionsText(false, "0"));
}

TEST_F(TextsTest, LiveCountsGoWithTheDiscardedGameCore) {
    LanguageTestApp app(true);
    GameCore* core = GameCore::sharedGameCore();
    core->getFavoriteManager()->initFavoriteTodayCount(answer({{"favo_t_count", number(0)}, {"favo_tm_count", number(7)}}));
    core->getPlayer()->initPlayerData(answer({{"fdtmc", number(4)}}), false);
    EXPECT_EQ(Language::lan(105), likesText(true, "7"));
    EXPECT_EQ(Language::lan(106), deletionsText(true, "4"));

    // The application object lives on, so only the release can turn 7 and 4 into 0: the lookup
    // must keep no copy of the counts.
    GameCore::releaseGameCore();
    EXPECT_EQ(Language::lan(105), likesText(true, "0"));
    EXPECT_EQ(Language::lan(106), deletionsText(true, "0"));
}

TEST_F(TextsTest, LikeQuotaAnswerNeedsBothNumbers) {
    LanguageTestApp app(false);
    FavoriteManager* likes = GameCore::sharedGameCore()->getFavoriteManager();
    likes->initFavoriteTodayCount(answer({{"favo_t_count", number(2)}, {"favo_tm_count", number(5)}}));

    // The refused numbers are 9, unlike the stored 2 and 5, so an answer applied by half would
    // show. A string or a boolean in place of a number counts as missing.
    const JsonMap incomplete[] = {
        answer({{"favo_tm_count", number(9)}}),
        answer({{"favo_t_count", number(9)}}),
        answer({{"favo_t_count", number(9)}, {"favo_tm_count", picojson::value("9")}}),
        answer({{"favo_t_count", picojson::value(true)}, {"favo_tm_count", number(9)}}),
        answer({}),
    };
    for (const JsonMap& response : incomplete) {
        likes->initFavoriteTodayCount(response);
        EXPECT_EQ(likes->getFavoriteTodayCount(), 2);
        EXPECT_EQ(Language::lan(105), likesText(false, "5"));
    }
}

TEST_F(TextsTest, DeletionMaximumAnswerOfAnotherTypeKeepsTheOldValue) {
    LanguageTestApp app(false);
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->initPlayerData(answer({{"fdtc", number(1)}, {"fdtmc", number(3)}}), false);
    player->initPlayerData(answer({{"fdtmc", picojson::value("10")}}), false);
    // Unlike the two like numbers, these fields are taken one by one: the count moves from 1 to 2
    // although the maximum is absent, and the maximum stays 3.
    player->initPlayerData(answer({{"fdtc", number(2)}}), false);
    EXPECT_EQ(player->getFriendDeleteTodayCount(), 2);
    EXPECT_EQ(Language::lan(106), deletionsText(false, "3"));
}

TEST_F(TextsTest, EachLiveCountTextKeepsItsOwnStorage) {
    LanguageTestApp app(false);
    GameCore* core = GameCore::sharedGameCore();
    core->getFavoriteManager()->initFavoriteTodayCount(answer({{"favo_t_count", number(0)}, {"favo_tm_count", number(5)}}));
    core->getPlayer()->initPlayerData(answer({{"fdtmc", number(3)}}), false);

    const char* likes = Language::lan(105);
    const char* deletions = Language::lan(106);
    // The lookup returns plain pointers, so a later call could overwrite what an earlier one
    // returned. This call and the one for 106 must leave both kept texts intact.
    Language::lan(2);
    EXPECT_EQ(likes, likesText(false, "5"));
    EXPECT_EQ(deletions, deletionsText(false, "3"));
}

TEST_F(TextsTest, LanguageIdentifierFollowsTheAppLanguage) {
    struct IdentifierCase {
        bool japanese;
        const char* identifier;
    };
    for (const IdentifierCase& c : {IdentifierCase{true, "ja"}, IdentifierCase{false, "en"}}) {
        LanguageTestApp app(c.japanese);
        EXPECT_STREQ(Language::lanIdentifier(), c.identifier);
    }
    // A new application object speaks Japanese until the launch says otherwise.
    GameApp fresh;
    EXPECT_STREQ(Language::lanIdentifier(), "ja");
    // Text 89 is empty in English, so this shows that the texts, too, follow the default language.
    EXPECT_STREQ(Language::lan(89), "です。");
}

}  // namespace
