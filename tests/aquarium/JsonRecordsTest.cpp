#include <gtest/gtest.h>

#include <vector>

#include "network/JsonRecords.h"
#include "support/JsonAnswer.h"

namespace {

using testsupport::answer;

TEST(JsonRecordsTest, NumberedObjectsAreFoundInPlaceByTheirType) {
    const JsonMap map = answer(R"({"fish_0":{"y":2},"fish_1":3})");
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
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    seen.clear();
    forEachNumberedJsonObject(map, "r_%d", [&](const JsonMap&) {
        seen.push_back(1);
        return false;
    });
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
