// The parameter dictionary: the common fields by player and host state, the
// order of fields, and the form encoding of values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Ref.h"
#include "engine/String.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/FormEncoding.h"
#include "network/RequestDictionary.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"

namespace {

using testsupport::HostRecord;
typedef std::vector<std::pair<std::string, std::string>> Fields;

// Runs the body tests with a game core built anew and a host whose answers HostRecord supplies.
// The core is dropped at both ends because its player decides the member_id and code fields, and
// one left from another test would change the body.
class FormBodyTest : public testsupport::JvmTest {
protected:
    void SetUp() override {
        testsupport::JvmTest::SetUp();
        GameCore::releaseGameCore();
    }
    void TearDown() override {
        // Autoreleased objects go first, then the core, and the JVM support last, in the reverse
        // order of SetUp.
        engine::AutoreleasePool::getInstance()->clear();
        GameCore::releaseGameCore();
        testsupport::JvmTest::TearDown();
    }

    // The common fields come from create and the given ones follow in list order, so a repeated
    // key acts as a second setObject. The text is returned by value, since the body itself belongs
    // to the autorelease pool.
    static std::string bodyOf(const std::string& page, const Fields& fields) {
        RequestDictionary* dictionary = RequestDictionary::create(page);
        for (const auto& field : fields) dictionary->setObject(field.second, field.first);
        return dictionary->convertRequestData()->getString();
    }

    static std::vector<std::string> keysOf(const RequestDictionary* dictionary) {
        std::vector<std::string> keys;
        for (engine::Ref* key : *dictionary->allKeys()) keys.push_back(static_cast<engine::String*>(key)->getString());
        return keys;
    }
};

// One player and host state with the whole body expected from it. An id of 0 and an empty code are
// left out, independently of each other; a negative id is still sent.
struct PlayerHostCase {
    const char* name;
    int id;
    const char* code;
    const char* osVersion;   // the host's answer
    const char* appVersion;  // the host's answer
    Fields fields;
    const char* body;
};

TEST_F(FormBodyTest, CommonFieldsFollowThePlayerAndTheHost) {
    // The OS version is read as a number and written with six decimals, so 10 becomes 10.000000.
    // The app version stays text and is encoded.
    const PlayerHostCase cases[] = {
        {"before sign-up: no id, no code", 0, "", "14.0", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=14.000000"},
        {"signed in: id and code", 123456, "Ab9-xY_z", "14.0", "1.0.0", {{"name", "mio"}},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=14.000000&member_id=123456&code=Ab9-xY_z"
         "&name=mio"},
        {"id without a code", 7, "", "14.0", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=14.000000&member_id=7"},
        {"code without an id", 0, "c0de", "14.0", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=14.000000&code=c0de"},
        {"negative id", -3, "", "14.0", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=14.000000&member_id=-3"},
        {"OS version 7.1 as a float", 0, "", "7.1", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=7.100000"},
        {"OS version 10", 0, "", "10", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=10.000000"},
        {"OS version 0", 0, "", "0", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=0.000000"},
        {"app version that needs encoding", 0, "", "14.0", "2.3 beta&x=1", {},
         "page=sign_up&platform_type=2&app_version=2.3+beta%26x%3D1&os_version=14.000000"},
        {"code that needs encoding", 5, "a+b/c=", "14.0", "1.0.0", {},
         "page=sign_up&platform_type=2&app_version=1.0.0&os_version=14.000000&member_id=5&code=a%2Bb%2Fc%3D"},
    };
    for (const PlayerHostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Player and host must be set before bodyOf, since create already fills the common fields
        // from them.
        GameCore::releaseGameCore();
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->setId(c.id);
        player->setCode(c.code);
        HostRecord::answer("NativeCodeLauncher.getOSVersion", c.osVersion);
        HostRecord::answer("NativeCodeLauncher.getAppVersion", c.appVersion);
        EXPECT_EQ(bodyOf("sign_up", c.fields), c.body);
    }
}

// What create alone yields for the page cmd with a player that has neither id nor code. Tests
// using it set no versions, so it relies on 1.0.0 and 14.0 being the host record's standing
// answers.
const char kCommon[] = "page=cmd&platform_type=2&app_version=1.0.0&os_version=14.000000";

struct ValueCase {
    const char* name;
    Fields fields;
    // A std::string, so that it can be joined to the char array kCommon with +.
    std::string tail;  // the body after the common fields
};

const std::vector<ValueCase>& valueCases() {
    // Built once and shared by the tests with a working and a failing host. Values are escaped by
    // UTF-8 byte: み gives three escapes, the emoji four. A space becomes +, so a real plus has to
    // become %2B.
    static const std::vector<ValueCase> cases = {
        {"empty value", {{"search_random", ""}}, "&search_random="},
        {"two empty values", {{"a", ""}, {"b", ""}}, "&a=&b="},
        {"ampersand and equals", {{"name", "a&b=c"}}, "&name=a%26b%3Dc"},
        {"plus and percent", {{"name", "1+1%"}}, "&name=1%2B1%25"},
        {"spaces", {{"name", " two  words "}}, "&name=+two++words+"},
        {"kept characters", {{"name", "AZaz09.-*_"}}, "&name=AZaz09.-*_"},
        {"escaped punctuation", {{"name", "~!'()/?#"}}, "&name=%7E%21%27%28%29%2F%3F%23"},
        {"Japanese", {{"name", "みお"}}, "&name=%E3%81%BF%E3%81%8A"},
        {"emoji", {{"name", "\xF0\x9F\x90\x9F"}}, "&name=%F0%9F%90%9F"},
        {"line break", {{"text", "a\r\nb"}}, "&text=a%0D%0Ab"},
        {"keys are written raw", {{"k&=1", "v"}, {"fish_12_x", "1.500"}}, "&k&=1=v&fish_12_x=1.500"},
        {"command fields in their order", {{"z", "1"}, {"a", "2"}, {"m", "3"}}, "&z=1&a=2&m=3"},
        {"setting a key again moves it to the end", {{"a", "1"}, {"b", "2"}, {"a", "3"}}, "&b=2&a=3"},
        {"also with the same value", {{"a", "1"}, {"b", "2"}, {"a", "1"}}, "&b=2&a=1"},
    };
    return cases;
}

TEST_F(FormBodyTest, CommandValuesAreEncodedAndKeptInOrder) {
    for (const ValueCase& c : valueCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bodyOf("cmd", c.fields), kCommon + c.tail);
    }
}

TEST_F(FormBodyTest, ValuesGoThroughTheHostsEncoding) {
    RequestDictionary* dictionary = RequestDictionary::create("cmd");
    dictionary->setObject("a b", "name");
    // Cleared after create, so the calls looked at are those of the conversion alone.
    HostRecord::reset();
    EXPECT_EQ(dictionary->convertRequestData()->getString(), std::string(kCommon) + "&name=a+b");
    std::vector<std::string> encoded;
    for (const auto& call : HostRecord::calls()) {
        if (call.method == "NativeCodeLauncher.urlEncode") encoded.push_back(call.arguments.at(0));
    }
    // Four common values and the command's own, in body order. The keys are absent because they
    // are written without encoding.
    EXPECT_EQ(encoded, (std::vector<std::string>{"cmd", "2", "1.0.0", "14.000000", "a b"}));
}

// However the host's encoding fails, the body is the one a working host gives.
TEST_F(FormBodyTest, AFailingHostEncodingIsReplacedByOurOwn) {
    struct HostFailure {
        const char* name;
        void (*arrange)();
    };
    // The last three answers look like results but do not decode back to the value: a&b holds a
    // raw &, %G1 has a digit that is not hexadecimal, and x decodes well but to a text that no
    // field here has. Checking the form alone would let x through.
    const HostFailure failures[] = {
        {"the host method throws", [] { HostRecord::fail("NativeCodeLauncher.urlEncode"); }},
        {"the host answers null", [] { HostRecord::answerNull("NativeCodeLauncher.urlEncode"); }},
        {"the host answers the text unencoded", [] { HostRecord::answer("NativeCodeLauncher.urlEncode", "a&b"); }},
        {"the host answers another text", [] { HostRecord::answer("NativeCodeLauncher.urlEncode", "x"); }},
        {"the host answers a broken escape", [] { HostRecord::answer("NativeCodeLauncher.urlEncode", "%G1"); }},
    };
    for (const HostFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        HostRecord::reset();
        failure.arrange();
        for (const ValueCase& c : valueCases()) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(bodyOf("cmd", c.fields), kCommon + c.tail);
        }
    }
}

TEST_F(FormBodyTest, AHostWithoutVersionsSendsThemEmptyAndZero) {
    HostRecord::fail("NativeCodeLauncher.getAppVersion");
    HostRecord::fail("NativeCodeLauncher.getOSVersion");
    // Both fields stay in the body: the text one is empty, and the numeric one is the same as for
    // a host that answers 0.
    EXPECT_EQ(bodyOf("cmd", {}), "page=cmd&platform_type=2&app_version=&os_version=0.000000");
}

TEST_F(FormBodyTest, TheDictionaryKeepsKeysInOrderOfAdding) {
    RequestDictionary* dictionary = RequestDictionary::create("cmd");
    EXPECT_EQ(keysOf(dictionary), (std::vector<std::string>{"page", "platform_type", "app_version", "os_version"}));
    dictionary->setObject("1", "x");
    dictionary->setObject("sign_in", "page");
    EXPECT_EQ(keysOf(dictionary),
              (std::vector<std::string>{"platform_type", "app_version", "os_version", "x", "page"}));
    EXPECT_EQ(dictionary->valueForKey("page")->getString(), "sign_in");
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
    dictionary->removeObjectForKey("x");
    dictionary->removeObjectForKey("missing");
    // Four common keys and x make five, since page was moved and not added. Removing x leaves
    // four, and removing a key that is not there changes nothing.
    EXPECT_EQ(dictionary->count(), 4u);
}

// The fields are an engine dictionary of engine strings, as the rest of the
// game's containers are.
TEST_F(FormBodyTest, TheDictionaryIsAnEngineDictionaryOfEngineStrings) {
    RequestDictionary* dictionary = RequestDictionary::create("cmd");
    // Compiles only while RequestDictionary derives from engine::Dictionary.
    engine::Dictionary* asEngineDictionary = dictionary;
    EXPECT_EQ(asEngineDictionary->getKeyType(), engine::Dictionary::KeyType::STRING);
    for (const engine::Dictionary::Entry& entry : *asEngineDictionary) {
        SCOPED_TRACE(entry.stringKey);
        EXPECT_NE(dynamic_cast<engine::String*>(entry.object), nullptr);
    }

    // The same string object set again is no new value: the key stays where it is.
    engine::String* value = engine::String::create("v");
    dictionary->setObject(value, "a");
    dictionary->setObject("2", "b");
    dictionary->setObject(value, "a");
    EXPECT_EQ(dictionary->objectForKey("a"), value);
    EXPECT_EQ(dictionary->convertRequestData()->getString(), std::string(kCommon) + "&a=v&b=2");
    // Another string object is a new value, even with the same text.
    dictionary->setObject(engine::String::create("v"), "a");
    EXPECT_EQ(dictionary->convertRequestData()->getString(), std::string(kCommon) + "&b=2&a=v");

    // The cast picks the overload for string objects. A null value is ignored: b keeps 2 and is
    // not removed.
    dictionary->setObject(static_cast<engine::String*>(nullptr), "b");
    EXPECT_EQ(dictionary->valueForKey("b")->getString(), "2");

    // The body is an autoreleased engine string; with no field at all there is none.
    engine::String* body = dictionary->convertRequestData();
    ASSERT_NE(body, nullptr);
    // The pool holds the only reference, so a caller that needs the body after the pool is cleared
    // must retain it or copy the text.
    EXPECT_EQ(body->getReferenceCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(body));
    // Made without create, it lacks the common fields, which is how convertRequestData comes to
    // answer null.
    RequestDictionary empty;
    EXPECT_EQ(empty.convertRequestData(), nullptr);
}

TEST(FormEncodingTest, DecodingUndoesEncodingAndRefusesRawCharacters) {
    // The length 8 is given because the text holds a NUL; without it the string would end after
    // the first three letters.
    const std::string samples[] = {"", "plain", "a b&c=d+e%f", "みお\xF0\x9F\x90\x9F", std::string("nul\0byte", 8)};
    for (const std::string& sample : samples) {
        // Differs from the samples, so the empty one passes only if formDecode really writes its
        // result.
        std::string decoded = "?";
        EXPECT_TRUE(formDecode(formEncode(sample), decoded));
        EXPECT_EQ(decoded, sample);
    }
    // Characters that formEncode would have escaped are refused raw, as are escapes cut short or
    // with a digit that is not hexadecimal.
    const char* broken[] = {"a&b", "a=b", "%", "%4", "%4G", "a b", "é"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::string decoded = "untouched";
        EXPECT_FALSE(formDecode(text, decoded));
        // A failed decode leaves the output as it was, so a half-decoded text cannot reach the
        // caller.
        EXPECT_EQ(decoded, "untouched");
    }
    std::string decoded;
    // Small hex digits are accepted although formEncode writes capitals, and + is read back as a
    // space.
    EXPECT_TRUE(formDecode("%e3%81%82+x", decoded));
    EXPECT_EQ(decoded, "\xE3\x81\x82 x");
}

}  // namespace
