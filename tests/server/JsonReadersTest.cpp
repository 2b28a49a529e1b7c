// The answer readers: presence, JSON type and range, for every kind read.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "network/JsonMap.h"

namespace {

// One answer holding every JSON type, and numbers at the edges of the ranges.
JsonMap sampleAnswer() {
    // Stays empty if the text does not parse. The first test asserts that the answer is not empty,
    // so a mistake in the text shows up there and not as a row of refused reads.
    JsonMap map;
    const char* text =
        R"({"int":42,"negative":-7.9,"fraction":3.99,"huge":1e300,"tiny":-1e300,"int_max":2147483647,)"
        R"("above_int":2147483648,"two_63":9223372036854775808,"ts":1500000000123,"u32_top":4294967295,)"
        R"("u32_over":4294967296,"text":"5","empty":"","yes":true,"no":false,"nothing":null,)"
        R"("list":[1,2],"object":{"inner":1}})";
    picojson::value value;
    std::string reason;
    // The parser takes a begin and an end pointer, so the length of the literal is worked out
    // here.
    if (parseJsonValue(text, text + std::char_traits<char>::length(text), value, reason)) {
        map = value.get<picojson::object>();
    }
    return map;
}

// What each reader makes of a key: nullopt-like "absent" when it refuses.
struct NumberCase {
    const char* key;
    // One flag serves all three readers: a number outside a reader's range is still read, and only
    // a wrong type or a missing key is refused.
    bool read;
    int64_t asInt;     // readJsonInt, widened
    int64_t asInt64;   // readJsonInt64
    int64_t asUint32;  // readJsonUint32, widened
};

// The limits are widened to int64_t so that one table type can hold the expected result of each
// reader.
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kUint32Max = std::numeric_limits<uint32_t>::max();

// Fractions are cut towards zero, so -7.9 gives -7, and the unsigned reader raises negatives to 0.
// Values out of range stop at the nearest limit: 2147483648 is one above the int range and gives
// kIntMax there, yet fits the other two. 9223372036854775808 is one above kInt64Max, where a plain
// cast from double would be undefined.
const NumberCase kNumberCases[] = {
    {"int", true, 42, 42, 42},
    {"negative", true, -7, -7, 0},
    {"fraction", true, 3, 3, 3},
    {"huge", true, kIntMax, kInt64Max, kUint32Max},
    {"tiny", true, kIntMin, kInt64Min, 0},
    {"int_max", true, kIntMax, kIntMax, kIntMax},
    {"above_int", true, kIntMax, 2147483648LL, 2147483648LL},
    {"two_63", true, kIntMax, kInt64Max, kUint32Max},
    {"ts", true, kIntMax, 1500000000123LL, kUint32Max},
    {"u32_top", true, kIntMax, kUint32Max, kUint32Max},
    {"u32_over", true, kIntMax, 4294967296LL, kUint32Max},
    // Present with another type, or missing: refused, the target untouched.
    {"text", false, 0, 0, 0},
    {"yes", false, 0, 0, 0},
    {"nothing", false, 0, 0, 0},
    {"list", false, 0, 0, 0},
    {"object", false, 0, 0, 0},
    {"missing", false, 0, 0, 0},
};

TEST(JsonReadersTest, WholeNumbersAreTruncatedAndSaturatedOrRefused) {
    const JsonMap answer = sampleAnswer();
    ASSERT_FALSE(answer.empty());
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.key);
        // The starting values appear in no expected column, so a reader that refuses a key but
        // still writes to its target is caught.
        int asInt = -99;
        int64_t asInt64 = -99;
        uint32_t asUint32 = 99;
        EXPECT_EQ(readJsonInt(answer, c.key, asInt), c.read);
        EXPECT_EQ(readJsonInt64(answer, c.key, asInt64), c.read);
        EXPECT_EQ(readJsonUint32(answer, c.key, asUint32), c.read);
        EXPECT_EQ(asInt, c.read ? c.asInt : -99);
        EXPECT_EQ(asInt64, c.read ? c.asInt64 : -99);
        EXPECT_EQ(asUint32, c.read ? c.asUint32 : 99);
    }
}

TEST(JsonReadersTest, EachReaderTakesOnlyItsOwnType) {
    const JsonMap answer = sampleAnswer();
    double number = -1;
    EXPECT_TRUE(readJsonDouble(answer, "fraction", number));
    EXPECT_DOUBLE_EQ(number, 3.99);
    EXPECT_FALSE(readJsonDouble(answer, "text", number));
    // Still the value from the read before: a refused read leaves the target alone.
    EXPECT_DOUBLE_EQ(number, 3.99);

    std::string text = "untouched";
    EXPECT_FALSE(readJsonString(answer, "int", text));
    EXPECT_FALSE(readJsonString(answer, "nothing", text));
    EXPECT_EQ(text, "untouched");
    // An empty string is a value like any other and does overwrite the target, unlike a number or
    // null.
    EXPECT_TRUE(readJsonString(answer, "empty", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(readJsonString(answer, "text", text));
    EXPECT_EQ(text, "5");

    bool flag = false;
    // The number 42 is not taken as true; there is no conversion between types.
    EXPECT_FALSE(readJsonBool(answer, "int", flag));
    EXPECT_TRUE(readJsonBool(answer, "yes", flag));
    EXPECT_TRUE(flag);
    // The flag is true at this point, so a reader that returned success without writing false
    // would fail the next check.
    EXPECT_TRUE(readJsonBool(answer, "no", flag));
    EXPECT_FALSE(flag);

    JsonMap inner;
    // A JSON array is not accepted as an object, and the target map stays empty.
    EXPECT_FALSE(readJsonObject(answer, "list", inner));
    EXPECT_TRUE(inner.empty());
    EXPECT_TRUE(readJsonObject(answer, "object", inner));
    int innerValue = 0;
    EXPECT_TRUE(readJsonInt(inner, "inner", innerValue));
    EXPECT_EQ(innerValue, 1);
    EXPECT_EQ(findJsonObject(answer, "list"), nullptr);
    EXPECT_EQ(findJsonObject(answer, "missing"), nullptr);
    const JsonMap* inPlace = findJsonObject(answer, "object");
    ASSERT_NE(inPlace, nullptr);
    // Compares addresses: the pointer leads into the answer itself, so it may be used only as long
    // as the answer lives and keeps that entry.
    EXPECT_EQ(inPlace, &answer.at("object").get<picojson::object>()) << "not a copy";

    // A key with a null value counts as present, although the typed readers above refuse it.
    EXPECT_TRUE(hasJsonKey(answer, "nothing"));
    EXPECT_FALSE(hasJsonKey(answer, "missing"));
}

// The text is a std::string because one case is put together at run time from 200 brackets.
struct ParseCase {
    std::string text;
    bool parses;
    const char* kind;  // for a failure: the reason's kind
};

TEST(JsonReadersTest, ParseFailuresGiveAGenericReasonWithoutTheText) {
    const ParseCase cases[] = {
        {R"({"s_code":"SECRET-1"})", true, ""},
        {R"({"a":1} trailing SECRET-2)", true, ""},  // text after the value is ignored
        {"", false, "syntax error"},
        {R"({"s_code":"SECRET-3",})", false, "syntax error"},
        {R"({"s_code":"SECRET-4","n":1e400})", false, "number out of range"},
        {std::string(200, '[') + "SECRET-5", false, "syntax error"},  // nested beyond the depth limit
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as a number, so finding null after a failure proves that the parser cleared the
        // value and left no half-read content in it.
        picojson::value value(1.0);
        std::string reason;
        // The end pointer is one past the last character; for the empty text both pointers are
        // equal.
        EXPECT_EQ(parseJsonValue(c.text.data(), c.text.data() + c.text.size(), value, reason), c.parses);
        if (c.parses) {
            EXPECT_TRUE(value.is<picojson::object>());
            EXPECT_EQ(reason, "");
        } else {
            EXPECT_TRUE(value.is<picojson::null>());
            EXPECT_NE(reason.find(c.kind), std::string::npos) << reason;
            EXPECT_NE(reason.find("near byte"), std::string::npos) << reason;
            // The reason may name the kind of failure and the byte position, but must not quote
            // the input. Each failing text with content carries the marker SECRET, so a quoted
            // piece of it would be found here.
            EXPECT_EQ(reason.find("SECRET"), std::string::npos) << reason;
        }
    }
}

}  // namespace
