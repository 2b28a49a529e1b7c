/*
 * Checks the fixed table of English and Japanese texts and the lookup that reads it. Sample texts
 * are compared word for word through the lookup, then the table is walked id by id for empty
 * entries, placeholders and line marks, and last the lookup is compared with the table. The
 * language follows the application object existing at the time of the call, so a test creates one
 * before asking, or none to get English.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TextsFixture.h"
#include "Util/Language.h"
#include "Util/LanguageTable.h"

namespace {

// Texts are expected as stored, with placeholders unfilled and line marks in place. An id without
// text expects an empty string, which EXPECT_STREQ tells apart from null.
struct TextCase {
    int id;
    const char* english;
    const char* japanese;
};

const TextCase kTextCases[] = {
    {1, "Exchange completed.", "交換が完了しました"},
    {2, "You cannot sell this fish|whilst it is breeding.", "この魚は繁殖中のため|売ることができません"},
    {18, "Name must be within %d letters.", "名前は%d文字以内です"},
    {31, "Your aquarium is full.|The max amount of fish you can|have will increase at level %d.",
     "水槽がいっぱいです|レベル%dで魚の所持数が+1されるよ"},
    {37, "Because you don't have enough\ncoins, you've been given %d!",
     "コインが不足しているため\n補充しました\nコインが%dになりました"},
    {64, "Write a review now and get %d diamonds and %d coins!",
     "今、レビューを書くと\nダイヤ%d個とコイン%d個をプレゼント！"},
    {67, "Here are the level %d aquariums. #Coralune iOS:%@ Android:%@",
     "レベル%dの水槽はこちらです。 #コラルーン iOS版:%@ Android版:%@"},
    {75, "Yes", "はい"},
    {88, "'s code", "のコードは"},
    {89, "", "です。"},
    {97, "Your aquarium is level %d now. #Coralune iOS:%s Android:%s",
     "只今、水槽のレベルは%dです。 #コラルーン iOS版:%s Android版:%s"},
    {108, "All aquariums cannot\nbe transformed into warehouses.", "すべての水槽を\n倉庫にすることはできません"},
    {109, "Warehouse transformation\nrequires 2+ aquariums.", "倉庫にするには\n水槽が2つ以上必要です"},
    {110, "Game data update is available.\nWould you like to download it now?\n(Size: %0.2fMB)",
     "ゲームデータの更新があります。\nダウンロードを行いますか？\n(サイズ: %0.2f MB)"},
    {112,
     "Please check that a SD card|has been inserted and the|[Storage] permission has been|enabled via app "
     "settings.|*Permission settings can be|changed via [Settings] > [Apps] >|[Coralune] > [Permissions].",
     "SDカードが挿入されているか、|アプリの設定で|[ストレージ]の権限が|有効になっているかご確認ください。|"
     "※権限は[設定] > [アプリ] >|[コラルーン] > [権限]|から変更できます。"},
    {113, "Please check the available space\non the SD card. This will be\nused to save your game data.",
     "SDカードの空き容量を\nご確認ください。\nゲームデータの保存に使用します。"},
    // Ids without text, inside and outside the table.
    {11, "", ""},
    {107, "", ""},
    {0, "", ""},
    {114, "", ""},
    {-1, "", ""},
    {INT_MIN, "", ""},
    {INT_MAX, "", ""},
};

// Empty in both languages. Id 89 is not listed, since only its English is empty. A text added for
// one of these ids means removing the id here and raising the total of 96 below.
const std::set<int> kIdsWithoutText = {11, 15, 16, 30, 34, 58, 59, 60, 61, 62, 63, 71, 79, 80, 81, 90, 107};

// The messages whose given Japanese breaks its lines differently from the English.
const std::set<int> kJapaneseLineBreaksOwnWay = {13, 14, 27, 31};

// Collects placeholders in reading order, so the same ones in a different order do not compare
// equal. In "%0.2f" the 0 is read as a flag, ".2" as the precision and f as the end; "%%" is found
// as one placeholder.
std::vector<std::string> placeholdersOf(const std::string& text) {
    static const std::regex placeholder("%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z@%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    return found;
}

// Counts only '|', not newlines: "a|b|c" gives 2.
long lineMarksOf(const std::string& text) {
    return static_cast<long>(std::count(text.begin(), text.end(), '|'));
}

// The bytes of Japanese characters in UTF-8 are 0x80 or higher. The loop variable must be
// unsigned, because a signed char would hold them as negative numbers and the comparison would
// never be true.
bool hasNonAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return true;
    }
    return false;
}

TEST_F(TextsTest, TextsByIdInBothLanguages) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.id);
        {
            // The inner block ends this application object before the Japanese one is created, so
            // the two never exist together.
            LanguageTestApp app(false);
            EXPECT_STREQ(Language::lan(c.id), c.english);
        }
        {
            LanguageTestApp app(true);
            EXPECT_STREQ(Language::lan(c.id), c.japanese);
        }
    }
}

TEST_F(TextsTest, WithoutApplicationObjectTextsAreEnglish) {
    // An object left over from elsewhere would decide the language and make the checks below
    // meaningless.
    ASSERT_EQ(GameApp::sharedApp(), nullptr);
    EXPECT_STREQ(Language::lan(2), "You cannot sell this fish|whilst it is breeding.");
    EXPECT_STREQ(Language::lan(89), "");
    EXPECT_STREQ(Language::lanIdentifier(), "en");
}

TEST_F(TextsTest, ExactlyTheListedIdsAreEmpty) {
    int withText = 0;
    for (int id = 1; id <= Language::LANGUAGES; ++id) {
        SCOPED_TRACE(id);
        const LanguageText* entry = findLanguageText(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, id);
        const std::string english = entry->english;
        const std::string japanese = entry->japanese;
        const bool listedEmpty = kIdsWithoutText.count(id) > 0;
        EXPECT_EQ(japanese.empty(), listedEmpty);
        // Id 89 is the one entry with Japanese but no English text.
        EXPECT_EQ(english.empty(), listedEmpty || id == 89);
        if (!japanese.empty()) {
            ++withText;
            EXPECT_TRUE(hasNonAscii(japanese)) << japanese;
            EXPECT_NE(japanese, english);
        }
    }
    // The table's 113 ids less the 17 listed as empty leave 96. Id 89 is among them, as the count
    // goes by the Japanese text.
    EXPECT_EQ(withText, 96);
    // Just outside either end the table search gives null, while the lookup itself answers such
    // ids with an empty string.
    EXPECT_EQ(findLanguageText(0), nullptr);
    EXPECT_EQ(findLanguageText(Language::LANGUAGES + 1), nullptr);
}

TEST_F(TextsTest, BothLanguagesCarryTheSamePlaceholdersAndLineMarks) {
    for (int id = 1; id <= Language::LANGUAGES; ++id) {
        SCOPED_TRACE(id);
        const LanguageText* entry = findLanguageText(id);
        ASSERT_NE(entry, nullptr);
        if (id == 89) continue;  // the Japanese sentence end has no English counterpart
        EXPECT_EQ(placeholdersOf(entry->japanese), placeholdersOf(entry->english));
        // Id 31, for example, has two marks in English but one in Japanese. Its placeholders must
        // still match.
        if (kJapaneseLineBreaksOwnWay.count(id) == 0) {
            EXPECT_EQ(lineMarksOf(entry->japanese), lineMarksOf(entry->english));
        }
    }
    // Tests the helper itself: if it found nothing, the comparisons above would pass with two
    // empty lists.
    EXPECT_EQ(placeholdersOf("%d %s %@ %0.2f %%"), (std::vector<std::string>{"%d", "%s", "%@", "%0.2f", "%%"}));
}

TEST_F(TextsTest, OnlyTheLiveCountTextsAreFormattedAndEachTakesOneInt) {
    for (int id : {105, 106}) {
        const LanguageText* entry = findLanguageText(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(placeholdersOf(entry->english), std::vector<std::string>{"%d"});
        EXPECT_EQ(placeholdersOf(entry->japanese), std::vector<std::string>{"%d"});
    }
    for (bool japanese : {false, true}) {
        LanguageTestApp app(japanese);
        for (int id = 1; id <= Language::LANGUAGES; ++id) {
            // These two are filled in with a count on request, so their result differs from the
            // stored text.
            if (id == 105 || id == 106) continue;
            SCOPED_TRACE(id);
            const LanguageText* entry = findLanguageText(id);
            // Plain ids, 108 and 109 among them, answer the stored text itself.
            EXPECT_EQ(Language::lan(id), japanese ? entry->japanese : entry->english);
        }
    }
}

}  // namespace
