// The two JSON conversions the model uses: a fixed text to a map, a map to texts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "network/Server.h"

namespace {

TEST(JsonConversionTest, EveryValueBecomesItsText) {
    // Numbers are held as doubles. -9007199254740993 has no exact double and becomes
    // -9007199254740992, and 0.1 is written with 17 significant digits, which shows its nearest
    // double. A whole number such as 3.0 loses its fraction. Arrays and objects give only the word
    // for their type, not their contents.
    const JsonMap map = Server::convertPicoJson(
        R"({"n":null,"t":true,"f":false,"i":42,"neg":-7,"three":3.0,"below":9007199254740991,)"
        R"("limit":9007199254740992,"negbig":-9007199254740993,"e20":1e20,"tenth":0.1,"half":-0.5,)"
        R"("e300":1.5e300,"s":"text with \"quotes\"","es":"","ja":"みお","a":[1,2],"o":{"x":1}})");
    const std::map<std::string, std::string> expected = {
        {"n", "null"},
        {"t", "true"},
        {"f", "false"},
        {"i", "42"},
        {"neg", "-7"},
        {"three", "3"},
        {"below", "9007199254740991"},
        {"limit", "9007199254740992"},
        {"negbig", "-9007199254740992"},
        {"e20", "1e+20"},
        {"tenth", "0.10000000000000001"},
        {"half", "-0.5"},
        {"e300", "1.5000000000000001e+300"},
        {"s", "text with \"quotes\""},
        {"es", ""},
        {"ja", "みお"},
        {"a", "array"},
        {"o", "object"},
    };
    EXPECT_EQ(Server::convertToMapFromPicojson(map), expected);
    EXPECT_TRUE(Server::convertToMapFromPicojson(JsonMap()).empty());
}

TEST(JsonConversionTest, AFixedTextGivesItsTopLevelObjectOrNothing) {
    const JsonMap map = Server::convertPicoJson(R"({"gold":150,"fish_count":4,"levelup_bonus_fish_0":2})");
    int gold = 0;
    EXPECT_TRUE(readJsonInt(map, "gold", gold));
    EXPECT_EQ(gold, 150);
    EXPECT_EQ(map.size(), 3u);

    // Empty text, valid JSON that is not an object, cut-off JSON and a number too large for a
    // double all end as an empty map, so a caller can't tell them apart by the result.
    const char* notObjects[] = {"", "[1,2]", "\"text\"", "17", "{\"a\":", "{\"a\":1e400}"};
    for (const char* text : notObjects) {
        SCOPED_TRACE(text);
        // Keeps anything printed during the refusal out of the test output. Only one capture may
        // be open at a time, so each pass has to close its own before the next begins.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(Server::convertPicoJson(text).empty());
        testing::internal::GetCapturedStdout();
    }
}

}  // namespace
