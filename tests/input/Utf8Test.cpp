/*
 * Tests the UTF-8 helpers that clean, count, cut and build strings by code point instead of by
 * byte. A table runs sanitize and length over valid and malformed text, where bad bytes are
 * dropped without a replacement character. The other tests cover truncate, popBack and the round
 * trip from append back through next.
 */
#include <gtest/gtest.h>

#include "engine/input/Utf8.h"

namespace utf8 = engine::utf8;

namespace {

// One length serves both the raw and the cleaned text, so bytes that sanitize drops must not be
// counted by length either.
struct Utf8Case {
    const char* what;
    std::string text;
    std::string clean;
    std::size_t length;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, SanitizesAndCountsCodePoints) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(utf8::sanitize(c.text), c.clean) << c.what;
    EXPECT_EQ(utf8::length(c.clean), c.length) << c.what;
    EXPECT_EQ(utf8::length(c.text), c.length) << c.what;
}

// Literals such as "a\x80" "b" are split because a hex escape takes in all hex digits that follow,
// and b is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    ::testing::Values(Utf8Case{"ascii", "abc", "abc", 3},
                      Utf8Case{"japanese, three bytes each", "名前です", "名前です", 4},
                      Utf8Case{"four-byte emoji", "a\xF0\x9F\x90\x9F" "b", "a\xF0\x9F\x90\x9F" "b", 3},
                      Utf8Case{"two-byte", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", 3},
                      Utf8Case{"stray continuation", "a\x80" "b", "ab", 2},
                      Utf8Case{"overlong slash", "\xC0\xAF" "x", "x", 1},
                      Utf8Case{"surrogate", "\xED\xA0\x80" "x", "x", 1},
                      Utf8Case{"beyond U+10FFFF", "\xF4\x90\x80\x80" "x", "x", 1},
                      Utf8Case{"cut short at the end", "ok\xE5\x90", "ok", 2},
                      Utf8Case{"lead byte followed by ascii", "\xE5" "ab", "ab", 2},
                      Utf8Case{"empty", "", "", 0}));

TEST(Utf8, TruncateNeverCutsACodePoint) {
    EXPECT_EQ(utf8::truncate("名前です", 2), "名前");
    EXPECT_EQ(utf8::truncate("a\xF0\x9F\x90\x9F" "b", 2), "a\xF0\x9F\x90\x9F");
    EXPECT_EQ(utf8::truncate("abc", 10), "abc");
    EXPECT_EQ(utf8::truncate("abc", 0), "");
}

TEST(Utf8, PopBackRemovesOneWholeCodePoint) {
    std::string text = "a\xC3\xA9名\xF0\x9F\x90\x9F";
    // The four calls remove 4, 3, 2 and 1 bytes; on the empty string popBack returns false.
    const char* expected[] = {"a\xC3\xA9名", "a\xC3\xA9", "a", ""};
    for (const char* e : expected) {
        ASSERT_TRUE(utf8::popBack(text));
        EXPECT_EQ(text, e);
    }
    EXPECT_FALSE(utf8::popBack(text));
}

TEST(Utf8, AppendEncodesEveryRange) {
    // These values need 1, 2, 3, 4 and 4 bytes; the last is the highest code point.
    for (char32_t cp : {U'A', U'\u00E9', U'\u540D', U'\U0001F41F', U'\U0010FFFF'}) {
        std::string text;
        utf8::append(text, cp);
        std::size_t pos = 0;
        char32_t back = 0;
        ASSERT_TRUE(utf8::next(text, pos, back));
        EXPECT_EQ(back, cp);
        EXPECT_EQ(pos, text.size());
    }
}

}  // namespace
