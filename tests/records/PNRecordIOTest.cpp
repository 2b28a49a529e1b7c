// Every record kind round-trips, reads its default when absent, and is on disk as soon as it is written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RecordStoreFixture.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "engine/String.h"

namespace {

// The fixture opens each test on an empty directory with a new store, so none of these keys has
// been written yet: the number reads answer 0 and the text read answers an empty text.
TEST_F(RecordStoreTest, AbsentRecordsReadTheirKindsDefault) {
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kMemberId), 0);
    EXPECT_EQ(PNRecordIO::maxRecordString(PNRecordKeys::kMemberCode), "");
    EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), 0);
    EXPECT_EQ(PNRecordIO::maxRecordLongLong("some_long_long"), 0);
}

TEST_F(RecordStoreTest, IntegersRoundTripAcrossReopening) {
    // INT_MAX and INT_MIN are the ends of the range. A 0 also is what an absent record reads, so
    // the other values are the ones that prove something was stored. One key serves for all of
    // them, so each pass also overwrites the value before it.
    for (int value : {0, 1, -1, 5, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(PNRecordIO::write(PNRecordKeys::kCameraCount, value));
        // Read twice: here from the store that took the write, and again after reopenStore() has
        // dropped that store, when the value can only come from the file.
        EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kCameraCount), value);
        reopenStore();
        EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kCameraCount), value);
    }
}

TEST_F(RecordStoreTest, LongsAndLongLongsRoundTripAsDecimalText) {
    // 4102444800 is above INT_MAX (2147483647), so a path that went through a 32-bit int would
    // change it; the last two values are the ends of the 64-bit range.
    const std::vector<int64_t> values = {0, -5, 100, INT64_C(4102444800), INT64_MAX, INT64_MIN};
    for (int64_t value : values) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(PNRecordIO::writeLong(PNRecordKeys::kTwitterBonus, value));
        EXPECT_TRUE(PNRecordIO::writeLongLong("long_long_record", static_cast<long long>(value)));
        reopenStore();
        EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), value);
        EXPECT_EQ(PNRecordIO::maxRecordLongLong("long_long_record"), static_cast<long long>(value));
        // Kept as the store's text value, in plain decimal.
        EXPECT_EQ(PNRecordIO::maxRecordString(PNRecordKeys::kTwitterBonus), std::to_string(value));
    }
}

TEST_F(RecordStoreTest, NumberTextsAreReadWithBasePrefixesAndOtherTextsAsZero) {
    struct TextCase {
        const char* stored;
        long long expected;
    };
    // The prefix picks the base: "0x1f" is 16 + 15 = 31 and "010" is octal 8. Leading spaces are
    // skipped, and reading stops at the first character that is no digit, so "12abc" gives 12.
    // Twenty nines exceed INT64_MAX, and the result is then 0, not the nearest limit.
    const std::vector<TextCase> cases = {
        {"42", 42},       {"-5", -5},         {"0x1f", 31},     {"010", 8},  {"  7", 7},
        {"12abc", 12},    {"abc", 0},         {"", 0},          {"-", 0},    {"99999999999999999999", 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored through the text writer, so the number readers meet texts that writeLong would
        // not produce. Both readers must agree on each one.
        PNRecordIO::writeString(PNRecordKeys::kTwitterBonus, c.stored);
        EXPECT_EQ(PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus), c.expected);
        EXPECT_EQ(PNRecordIO::maxRecordLongLong(PNRecordKeys::kTwitterBonus), c.expected);
    }
}

TEST_F(RecordStoreTest, TextsRoundTripUnchanged) {
    // "%d %s" would come back altered if a text were ever used as a format, and the line break and
    // the non-ASCII text must pass through the file unchanged.
    const std::vector<std::string> values = {"", "8cU2xQ7A", "日本語のテキスト", "line one\nline two", "%d %s",
                                             std::string(4096, 'x')};
    for (const std::string& value : values) {
        // Only the first 20 bytes label a failure, which keeps the 4096-character value out of the
        // output.
        SCOPED_TRACE(value.substr(0, 20));
        EXPECT_TRUE(PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, value));
        reopenStore();
        EXPECT_EQ(PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj), value);
    }
}

// The store's file cannot hold a NUL character: a text holding one is not stored, so the record keeps the text
// written before it rather than a cut one. Writes still answer true.
TEST_F(RecordStoreTest, TextWithANulLeavesTheRecordAsItWas) {
    ASSERT_TRUE(PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, "whole receipt"));
    // The length is given because a plain literal would end at the NUL and store "cut": 3
    // characters, the NUL and 7 more make 11.
    EXPECT_TRUE(PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, std::string("cut\0receipt", 11)));
    // Checked before and after reopening, as the text must be refused both by the open store and
    // by its file.
    EXPECT_EQ(PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj), "whole receipt");
    reopenStore();
    EXPECT_EQ(PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj), "whole receipt");
}

TEST_F(RecordStoreTest, KeysAreCaseSensitiveAndNumberedKeysIndependent) {
    // The format and 3 make the key "daily_popup_3", as the plain read below confirms; number 4
    // was not written and still reads 0.
    PNRecordIO::write(engine::String::createWithFormat(PNRecordKeys::kDailyPopupFormat, 3), 1);
    EXPECT_EQ(PNRecordIO::maxRecord(engine::String::createWithFormat(PNRecordKeys::kDailyPopupFormat, 3)), 1);
    EXPECT_EQ(PNRecordIO::maxRecord(engine::String::createWithFormat(PNRecordKeys::kDailyPopupFormat, 4)), 0);
    EXPECT_EQ(PNRecordIO::maxRecord("daily_popup_3"), 1);
    EXPECT_EQ(PNRecordIO::maxRecord("Daily_Popup_3"), 0);
}

TEST_F(RecordStoreTest, ReferenceCountedKeysMatchPlainKeysAndANullKeyNamesNoRecord) {
    engine::String* key = engine::String::create(PNRecordKeys::kMemberId);
    EXPECT_TRUE(PNRecordIO::write(key, 5));
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kMemberId), 5);
    // The read builds a second String object, so a record is found by the key's characters, not by
    // the object that wrote it.
    EXPECT_TRUE(PNRecordIO::writeString(engine::String::create("name"), "ok"));
    EXPECT_EQ(PNRecordIO::maxRecordString(engine::String::create("name")), "ok");
    EXPECT_TRUE(PNRecordIO::writeLong(engine::String::create("l"), -9));
    EXPECT_EQ(PNRecordIO::maxRecordLong(engine::String::create("l")), -9);
    EXPECT_TRUE(PNRecordIO::writeLongLong(engine::String::create("ll"), 9));
    EXPECT_EQ(PNRecordIO::maxRecordLongLong(engine::String::create("ll")), 9);

    // A null key is no error: both writes answer true, yet the reads below still give the
    // defaults, not 7 or "x".
    EXPECT_TRUE(PNRecordIO::write(nullptr, 7));
    EXPECT_TRUE(PNRecordIO::writeString(nullptr, "x"));
    EXPECT_EQ(PNRecordIO::maxRecord(nullptr), 0);
    EXPECT_EQ(PNRecordIO::maxRecordString(nullptr), "");
    EXPECT_EQ(PNRecordIO::maxRecordLong(nullptr), 0);
    EXPECT_EQ(PNRecordIO::maxRecordLongLong(nullptr), 0);
}

// An integer record is not readable as text, nor a text such as "signature" as an integer. This
// differs from the long kinds, which are kept as text and can be read through maxRecordString.
TEST_F(RecordStoreTest, ReadingAnotherKindGivesTheDefault) {
    PNRecordIO::write(PNRecordKeys::kSoundStatus, 1);
    PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, "signature");
    EXPECT_EQ(PNRecordIO::maxRecordString(PNRecordKeys::kSoundStatus), "");
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kAppAndroidPs), 0);
}

// A write is on disk when it returns: a process that ends right after it, without any clean-up, keeps it.
TEST_F(RecordStoreTest, EveryWriteSurvivesAProcessKilledRightAfterIt) {
    // write runs in the child process and reads in the parent, so the two share nothing but the
    // file. Each value differs from its kind's default, or a lost write would go unnoticed.
    struct WriteCase {
        const char* name;
        std::function<void()> write;
        std::function<bool()> reads;
    };
    const std::vector<WriteCase> cases = {
        {"integer", [] { PNRecordIO::write(PNRecordKeys::kMemberId, 77); },
         [] { return PNRecordIO::maxRecord(PNRecordKeys::kMemberId) == 77; }},
        {"long", [] { PNRecordIO::writeLong(PNRecordKeys::kTwitterBonus, -300); },
         [] { return PNRecordIO::maxRecordLong(PNRecordKeys::kTwitterBonus) == -300; }},
        {"long long", [] { PNRecordIO::writeLongLong("ll", 1LL << 40); },
         [] { return PNRecordIO::maxRecordLongLong("ll") == (1LL << 40); }},
        {"text", [] { PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, "{\"orderId\":\"1\"}"); },
         [] { return PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj) == "{\"orderId\":\"1\"}"; }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the parent's store before the fork; otherwise the child would start with a copy of
        // it in memory instead of opening the file itself.
        reopenStore();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            c.write();
            _exit(0);  // no destructors, no exit handlers: nothing flushes on the way out
        }
        int status = 0;
        // Waits for the child to end, so the read cannot run ahead of the write. The status check
        // below then tells a child that crashed from a record that was lost.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        reopenStore();
        EXPECT_TRUE(c.reads());
    }
}

}  // namespace
