#include <climits>
#include <cmath>
#include <cstdint>

#include "ResourceTestSupport.h"
#include "support/DeepPropertyLists.h"
#include "support/NulPropertyLists.h"
#include "engine/resources/PropertyList.h"

namespace {

using engine::PlistValue;
using restest::ResourceTest;

PlistValue everyKindNested() {
    PlistValue::Array rows;
    rows.push_back(PlistValue(PlistValue::Dictionary{{"id", "1"}, {"gold", "500"}, {"diamond", "0"}}));
    rows.push_back(PlistValue(PlistValue::Dictionary{{"id", "2"}, {"nested", PlistValue(PlistValue::Array{
                                                                               1, 2.5, true, "three"})}}));
    return PlistValue(PlistValue::Dictionary{
        {"text", "さかな <&> \"quoted\""},
        {"empty_text", ""},
        {"integer", 42},
        {"negative", -7},
        {"int64_max", INT64_MAX},
        {"int64_min", INT64_MIN},
        {"real", 0.1},
        {"negative_real", -1234.5},
        {"yes", true},
        {"no", false},
        {"empty_array", PlistValue(PlistValue::Array{})},
        {"empty_dictionary", PlistValue(PlistValue::Dictionary{})},
        {"rows", PlistValue(rows)},
    });
}

TEST_F(ResourceTest, PropertyListRoundTripsEveryKindNestedThroughFileAndMemory) {
    const PlistValue original = everyKindNested();

    PlistValue fromMemory;
    ASSERT_TRUE(engine::parsePropertyList(engine::propertyListToXml(original), &fromMemory));
    EXPECT_EQ(fromMemory, original);

    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "buy_history.plist";
    ASSERT_TRUE(engine::writePropertyListFile(original, path));
    EXPECT_FALSE(restest::fs::exists(path + ".tmp"));
    PlistValue fromFile;
    ASSERT_TRUE(engine::readPropertyListFile(path, &fromFile));
    EXPECT_EQ(fromFile, original);

    // Spot checks that equality above compares real contents.
    EXPECT_EQ(fromFile.find("int64_min")->asInt64(), INT64_MIN);
    EXPECT_EQ(fromFile.find("rows")->asArray().at(1).find("nested")->asArray().at(3).asString(), "three");
    EXPECT_EQ(fromFile.find("text")->getType(), PlistValue::Type::String);
    EXPECT_EQ(fromFile.find("real")->getType(), PlistValue::Type::Real);
    EXPECT_EQ(fromFile.find("yes")->getType(), PlistValue::Type::Boolean);
}

TEST_F(ResourceTest, PropertyListFromThePackageIsFoundThroughSearchPaths) {
    packageFile("plists/login_bonus_01.plist",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<plist version=\"1.0\"><array>"
                "<dict><key>login_count</key><string>1</string><key>gold</key><string>300</string></dict>"
                "<dict><key>login_count</key><string>2</string><key>diamond</key><string>5</string></dict>"
                "</array></plist>");
    engine::FileUtils::getInstance()->setSearchPaths({"images", "plists"});
    PlistValue table;
    ASSERT_TRUE(engine::readPropertyListFile("login_bonus_01.plist", &table));
    ASSERT_EQ(table.asArray().size(), 2u);
    EXPECT_EQ(table.asArray()[0].find("gold")->asInt(), 300);
    EXPECT_EQ(table.asArray()[1].find("diamond")->asInt(), 5);
    EXPECT_EQ(table.asArray()[1].find("gold"), nullptr);
}

struct MalformedCase {
    const char* label;
    std::string text;
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.label; }

class MalformedPropertyList : public ResourceTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedPropertyList, IsRejectedWithoutCrashing) {
    PlistValue value(5);
    EXPECT_FALSE(engine::parsePropertyList(GetParam().text, &value));
    EXPECT_TRUE(value.isNone());
    const std::string path = packageFile("bad.plist", GetParam().text);
    EXPECT_FALSE(engine::readPropertyListFile(path, &value));
    EXPECT_TRUE(value.isNone());
}

INSTANTIATE_TEST_SUITE_P(
    PropertyList, MalformedPropertyList,
    ::testing::Values(MalformedCase{"Empty", ""}, MalformedCase{"NotXml", "hello world"},
                      MalformedCase{"Truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>"},
                      MalformedCase{"UnclosedDictionary",
                                    "<plist version=\"1.0\"><dict><key>a</key><string>b</string></plist>"},
                      MalformedCase{"BinaryHeaderOnly", "bplist00"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.label); });

// NUL characters in a string or a key, ASCII and UTF-16 in the binary form
// (where libplist aborts on the UTF-16 ones), refuse the whole file.
TEST_F(ResourceTest, PropertyListWithANulInAStringOrKeyIsRefused) {
    using testsupport::kNulMarker;
    const std::string nul = kNulMarker;
    std::vector<testsupport::NulPropertyList> cases;
    for (const auto& form : {
             std::make_pair("AsciiString", PlistValue(PlistValue::Dictionary{{"gold", "12" + nul + "3"}})),
             std::make_pair("Utf16String", PlistValue(PlistValue::Dictionary{{"name", "さかな" + nul}})),
             std::make_pair("AsciiKey", PlistValue(PlistValue::Dictionary{{"go" + nul + "ld", "123"}})),
             std::make_pair("Utf16Key", PlistValue(PlistValue::Dictionary{{"さ" + nul + "かな", "1"}})),
             std::make_pair("NestedString",
                            PlistValue(PlistValue::Array{PlistValue(PlistValue::Array{"a", nul + nul + nul})})),
         }) {
        for (const auto& c : testsupport::nulPropertyLists(form.first, form.second)) cases.push_back(c);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PlistValue value(5);
        EXPECT_FALSE(engine::parsePropertyList(c.contents, &value));
        EXPECT_TRUE(value.isNone());
        EXPECT_FALSE(engine::readPropertyListFile(packageFile("nul.plist", c.contents), &value));
    }
}

// The binary writer the NUL cases use makes lists the engine reads, so the
// refusals above come from the NUL characters alone.
TEST_F(ResourceTest, BinaryPropertyListWithoutNulReadsBack) {
    const PlistValue value(PlistValue::Dictionary{
        {"さかな", "金魚 and more text than fifteen bytes"},
        {"rows", PlistValue(PlistValue::Array{1, true, "x", PlistValue(PlistValue::Dictionary{{"k", "v"}})})},
    });
    PlistValue read;
    ASSERT_TRUE(engine::parsePropertyList(testsupport::BinaryPlistWriter().write(value), &read));
    EXPECT_EQ(read, value);
}

TEST_F(ResourceTest, MissingFileAndNoneValueAreFailures) {
    PlistValue value;
    EXPECT_FALSE(engine::readPropertyListFile("absent.plist", &value));
    EXPECT_FALSE(engine::writePropertyListFile(PlistValue(), writable_ + "none.plist"));
    EXPECT_FALSE(restest::fs::exists(writable_ + "none.plist"));
    EXPECT_EQ(engine::propertyListToXml(PlistValue()), "");
}

// The string at the bottom of a list of nested arrays (the last item of each), and how deep it lies; empty when
// there is none.
std::string deepestString(const PlistValue& root, int* depth) {
    const PlistValue* value = &root;
    *depth = 0;
    while (value->getType() == PlistValue::Type::Array && !value->asArray().empty()) {
        value = &value->asArray().back();
        ++*depth;
    }
    return value->isString() ? value->asString() : std::string();
}

// Objects that share their bytes, which no writer makes: following every reference of each would take time
// growing with the square of the size. The top array holds 100 arrays, each beginning one byte after the last;
// the 14 references of each (the bytes after its marker, all 0xAE) name one empty array.
std::string overlappingBinaryList() {
    std::string out = "bplist00";
    std::vector<std::size_t> offsets(175);
    offsets[0] = out.size();
    out += "\xAF\x10";
    out.push_back(100);
    for (int i = 1; i <= 100; ++i) out.push_back(static_cast<char>(i));
    const std::size_t shared = out.size();
    out += std::string(114, '\xAE');  // 0xAE: an array of 14, and the reference to object 174
    for (int i = 1; i <= 100; ++i) offsets[i] = shared + i - 1;
    for (int i = 101; i < 175; ++i) offsets[i] = out.size();
    out.push_back('\xA0');
    const std::size_t table = out.size();
    for (std::size_t offset : offsets) {
        out.push_back(static_cast<char>(offset >> 8));
        out.push_back(static_cast<char>(offset & 0xFF));
    }
    out += std::string(6, '\0');
    out.push_back(2);  // offset width
    out.push_back(1);  // reference width
    for (std::uint64_t field : {std::uint64_t{175}, std::uint64_t{0}, std::uint64_t{table}}) {
        for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((field >> (8 * i)) & 0xFF));
    }
    return out;
}

// `levels` arrays, each holding the next one twice, around a string.
std::string sharedTwiceBinaryList(int levels) {
    std::vector<std::vector<std::uint32_t>> arrays;
    for (int i = 0; i < levels; ++i) {
        const auto next = static_cast<std::uint32_t>(i + 1);
        arrays.push_back({next, next});
    }
    return testsupport::binaryList(arrays, 1);
}

struct DeepCase {
    std::string label;
    std::string contents;
    int depth;  // of the string at the bottom; 0 when the list is refused
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const DeepCase& c, std::ostream* os) { *os << c.label; }

// Closing tags that the parser reads as no closing tag: a scan that counted them would let the nesting through.
const char* const kHiddenClosings[][2] = {
    {"InComment", "<array><!-- </array> -->"},
    {"InAttribute", "<array note=\"></array>\">"},
    {"InProcessingInstruction", "<array><?note \"?></array>\"?>"},
    {"InDocumentType", "<array><!DOCTYPE note [ \"]></array>\" ]>"},
    {"InCharacterData", "<array><string><![CDATA[</string></array>]]></string>"},
};

std::vector<DeepCase> deepCases() {
    using testsupport::binaryList;
    using testsupport::nestedBinaryList;
    using testsupport::nestedXmlList;
    std::vector<DeepCase> cases = {
        {"XmlAtTheLimit", nestedXmlList(128), 128},
        {"XmlOneLevelTooDeep", nestedXmlList(129), 0},
        {"Xml25000Levels", nestedXmlList(25000), 0},
        {"BinaryAtTheLimit", nestedBinaryList(128), 128},
        {"BinaryOneLevelTooDeep", nestedBinaryList(129), 0},
        {"Binary20000Levels", nestedBinaryList(20000), 0},
        {"Binary60000Levels", nestedBinaryList(60000), 0},
    };
    for (const auto& hidden : kHiddenClosings) {
        // Shallow, the parser reads these lists: deep, they would reach it whole.
        cases.push_back({std::string("XmlClosingTag") + hidden[0], nestedXmlList(3, hidden[1]), 3});
        cases.push_back({std::string("DeepXmlClosingTag") + hidden[0], nestedXmlList(200, hidden[1]), 0});
    }
    // A chain of 150 arrays whose lower 100 the top also holds directly: measured once, counted at its depth.
    std::vector<std::vector<std::uint32_t>> shared = {{51, 1}};
    for (std::uint32_t i = 1; i <= 150; ++i) shared.push_back({i + 1});
    cases.push_back({"BinarySharedDeepTail", binaryList(shared, 1), 0});
    cases.push_back({"BinaryOverlappingObjects", overlappingBinaryList(), 0});
    // Each array holds the next one twice: libplist copies every share, so n levels expand to 2^n values.
    cases.push_back({"BinarySharedTwice12Levels", sharedTwiceBinaryList(12), 12});
    cases.push_back({"BinarySharedTwice40Levels", sharedTwiceBinaryList(40), 0});
    // libplist reads offsets and references wider than eight bytes; the scan does not follow them.
    cases.push_back({"BinaryOneByteWidths", nestedBinaryList(5, 1), 5});
    cases.push_back({"BinaryEightByteWidths", nestedBinaryList(5, 8), 5});
    cases.push_back({"BinaryNineByteWidths", nestedBinaryList(5, 9), 0});
    cases.push_back({"DeepBinaryNineByteWidths", nestedBinaryList(20000, 9), 0});
    return cases;
}

class DeepPropertyList : public ResourceTest, public ::testing::WithParamInterface<DeepCase> {};

// Lists nested deeper than the reader goes are refused before libplist builds its tree (which it parses and
// frees recursively); lists at the limit are read whole.
TEST_P(DeepPropertyList, IsRefusedBeforeParsingOrReadWhole) {
    const DeepCase& c = GetParam();
    PlistValue value(5);
    EXPECT_EQ(engine::parsePropertyList(c.contents, &value), c.depth > 0);
    EXPECT_EQ(engine::readPropertyListFile(packageFile("deep.plist", c.contents), &value), c.depth > 0);
    if (c.depth == 0) {
        EXPECT_TRUE(value.isNone());
        return;
    }
    int depth = 0;
    EXPECT_EQ(deepestString(value, &depth), "deep");
    EXPECT_EQ(depth, c.depth);
}

INSTANTIATE_TEST_SUITE_P(
    PropertyList, DeepPropertyList, ::testing::ValuesIn(deepCases()),
    [](const ::testing::TestParamInfo<DeepCase>& info) { return info.param.label; });

// The writer goes as deep as the reader: what it writes at the limit is read back whole.
TEST_F(ResourceTest, PropertyListWrittenAtTheDepthLimitReadsBack) {
    PlistValue value("deep");
    for (int i = 0; i < 128; ++i) value = PlistValue(PlistValue::Array{value});
    PlistValue read;
    ASSERT_TRUE(engine::parsePropertyList(engine::propertyListToXml(value), &read));
    EXPECT_EQ(read, value);
}

// XML cannot hold a NUL character: a value with one in a text or key is refused whole, never written cut.
TEST_F(ResourceTest, PropertyListWithANulIsNotWrittenCut) {
    const std::string nul(1, '\0');
    const std::vector<std::pair<const char*, PlistValue>> cases = {
        {"text", PlistValue(PlistValue::Dictionary{{"gold", "500"}, {"app_android_pj", "pend" + nul + "ing"}})},
        {"key", PlistValue(PlistValue::Dictionary{{"gold", "500"}, {"app" + nul + "pj", "x"}})},
        {"nested text", PlistValue(PlistValue::Array{PlistValue(PlistValue::Array{"a", nul})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(engine::propertyListToXml(c.second), "");
        const std::string path = writable_ + "history.plist";
        EXPECT_FALSE(engine::writePropertyListFile(c.second, path));
        EXPECT_FALSE(restest::fs::exists(path));
    }
}

struct ConversionCase {
    const char* label;
    PlistValue value;
    std::int64_t asInt64;
    int asInt;
    double asDouble;
    bool asBool;
    const char* asString;
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.label; }

class PlistConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(PlistConversion, ReadsLeniently) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.value.asInt64(), c.asInt64);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asString(), c.asString);
}

INSTANTIATE_TEST_SUITE_P(
    PlistValue, PlistConversion,
    ::testing::Values(
        ConversionCase{"DecimalText", PlistValue("500"), 500, 500, 500.0, true, "500"},
        ConversionCase{"NegativeText", PlistValue("-12"), -12, -12, -12.0, true, "-12"},
        ConversionCase{"NotANumber", PlistValue("abc"), 0, 0, 0.0, false, "abc"},
        ConversionCase{"TrueText", PlistValue("true"), 0, 0, 0.0, true, "true"},
        ConversionCase{"HugeText", PlistValue("99999999999999999999"), INT64_MAX, INT_MAX, 1e20, true,
                       "99999999999999999999"},
        ConversionCase{"Integer", PlistValue(3000000000LL), 3000000000LL, INT_MAX, 3e9, true, "3000000000"},
        ConversionCase{"Real", PlistValue(2.75), 2, 2, 2.75, true, "2.75"},
        ConversionCase{"RealTooLarge", PlistValue(1e300), INT64_MAX, INT_MAX, 1e300, true, "1e+300"},
        ConversionCase{"False", PlistValue(false), 0, 0, 0.0, false, "false"},
        ConversionCase{"None", PlistValue(), 0, 0, 0.0, false, ""},
        ConversionCase{"Array", PlistValue(PlistValue::Array{1}), 0, 0, 0.0, false, ""}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.label); });

TEST(PlistValue, ContainersReadEmptyWhenOfAnotherKindAndBecomeOneWhenWritten) {
    PlistValue value("text");
    EXPECT_TRUE(value.asArray().empty());
    EXPECT_TRUE(value.asDictionary().empty());
    EXPECT_EQ(value.find("key"), nullptr);
    value.mutableDictionary()["fish"] = PlistValue(PlistValue::Array{"12"});
    ASSERT_TRUE(value.isDictionary());
    value.mutableDictionary()["fish"].mutableArray().push_back("40");
    EXPECT_EQ(value.find("fish")->asArray().size(), 2u);
    EXPECT_EQ(value.find("fish")->asArray()[1].asInt(), 40);
}

}  // namespace
