/*
 * Checks the lookup of JSON objects under numbered keys: a pattern and an index form the key, and
 * the result is a pointer to the object inside the map, or null. The walk over a numbered list
 * takes the same kind of pattern and hands objects to a callback until an index is missing or the
 * callback returns false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/JsonRecords.h"
#include "support/JsonAnswer.h"

namespace {

using testsupport::answer;

TEST(JsonRecordsTest, NumberedObjectsAreFoundInPlaceByTheirType) {
    const JsonMap map = answer(R"({"fish_0":{"y":2},"fish_1":3})");
    // Comparing addresses shows that no copy is made, so the pointer is good only while the map
    // lives.
    EXPECT_EQ(findNumberedJsonObject(map, "fish_%d", 0), &map.at("fish_0").get<picojson::object>());
    EXPECT_EQ(findNumberedJsonObject(map, "fish_%d", 1), nullptr);
    EXPECT_EQ(findNumberedJsonObject(map, "fish_%d", 2), nullptr);
}

TEST(JsonRecordsTest, ANumberedListEndsAtItsFirstMissingIndex) {
    const JsonMap map = answer(R"({"r_0":{"v":0},"r_1":"skip","r_2":{"v":2},"r_4":{"v":4}})");
    std::vector<int> seen;
    forEachNumberedJsonObject(map, "r_%d", [&](const JsonMap& object) {
        int v = -1;
        readJsonInt(object, "v", v);
        seen.push_back(v);
        return true;
    });
    // The string at r_1 is passed over and the absent r_3 ends the walk, so r_4 is not reached.
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    seen.clear();
    forEachNumberedJsonObject(map, "r_%d", [&](const JsonMap&) {
        seen.push_back(1);
        return false;
    });
    EXPECT_EQ(seen.size(), 1u);
}

TEST(JsonRecordsTest, TheKeyIsThePatternWithTheIndexWrittenInPlaceOfItsMark) {
    const std::string longPrefix(58, 'k');  // with "_%d" and the index: 63 characters fit, 64 do not
    const JsonMap map = answer(R"({"fish_12":{},"a_3_b":{},"m_-4":{},"plain":{},")" + longPrefix + R"(_1234":{},")" +
                               longPrefix + R"(_12345":{}})");
    struct Case {
        const char* name;
        std::string pattern;
        int index;
        std::string key;  // empty: not found
    } const cases[] = {
        {"two digits", "fish_%d", 12, "fish_12"},
        {"text after the mark", "a_%d_b", 3, "a_3_b"},
        {"negative index", "m_%d", -4, "m_-4"},
        {"no mark", "plain", 7, "plain"},
        {"longest key", longPrefix + "_%d", 1234, longPrefix + "_1234"},
        {"one too long", longPrefix + "_%d", 12345, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonMap* found = findNumberedJsonObject(map, c.pattern.c_str(), c.index);
        // The map does hold the 64-character key (58 + 1 + 5), so null here comes from the length
        // limit and not from an absent entry.
        if (c.key.empty()) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, &map.at(c.key).get<picojson::object>());
        }
    }
}

}  // namespace
