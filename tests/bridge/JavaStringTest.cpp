// UTF-8 and UTF-16 conversion of the texts that cross to the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/JavaString.h"

namespace {

using dovunative::utf16ToUtf8;
using dovunative::utf8ToUtf16;

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

TEST(JavaString, WellFormedUtf8BecomesTheSameCharactersInUtf16AndBack) {
    const std::vector<Utf8Case> cases = {
        {"empty", "", u""},
        {"ascii", "abc 123", u"abc 123"},
        {"two-byte", "\xC3\xA9", u"\u00E9"},
        {"japanese", "\xE6\xB0\xB4\xE6\x97\x8F\xE9\xA4\xA8", u"\u6C34\u65CF\u9928"},
        {"beyond the BMP", "\xF0\x9F\x90\x9F", u"\xD83D\xDC1F"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8);
    }
}

TEST(JavaString, MalformedUtf8BecomesReplacementCharacters) {
    const std::vector<Utf8Case> cases = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"byte that never leads", "\xFF", u"\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut at the end", "ok\xE6\xB0", u"ok\uFFFD"},
        {"cut before ascii", "\xF0\x9F\x90z", u"\uFFFDz"},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(JavaString, LoneSurrogatesBecomeReplacementCharacters) {
    const std::vector<Utf8Case> cases = {
        {"high at the end", "a\xEF\xBF\xBD", u"a\xD83D"},
        {"low alone", "\xEF\xBF\xBD" "b", u"\xDC1F" u"b"},
        {"two highs", "\xEF\xBF\xBD\xF0\x9F\x90\x9F", u"\xD83D\xD83D\xDC1F"},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8);
    }
}

}  // namespace
