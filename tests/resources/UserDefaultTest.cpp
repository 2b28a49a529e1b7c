/*
 * Checks that the key-value store gets its records to disk and back, including when a save is cut
 * short, the file is unreadable, a text holds a NUL or the directory is missing. The usual path is
 * to set values, flush, destroy the singleton and fetch it again, which forces a load from the
 * file. Since that leaves earlier pointers dangling, the tests fetch the store anew after each
 * reopen. Damaged files run through one parameterised test fed by two lists of cases.
 */
#include <climits>
#include <cstdint>

#include "ResourceTestSupport.h"
#include "engine/resources/AtomicFile.h"
#include "engine/resources/PropertyList.h"
#include "support/DeepPropertyLists.h"
#include "support/NulPropertyLists.h"

namespace {

using engine::UserDefault;
using restest::ResourceTest;

// The next getInstance call builds a new store from the file. Closing writes pending changes too,
// so a test about flush has to check its result before calling this.
void reopen() { UserDefault::destroyInstance(); }

TEST_F(ResourceTest, StoreWrittenReopenedAndReadBack) {
    struct IntCase { const char* key; int value; };
    struct LongCase { const char* key; std::int64_t value; };
    struct TextCase { const char* key; const char* value; };
    const IntCase ints[] = {{"member_id", 1234567}, {"is_hd", 2}, {"negative", -42}, {"max", INT_MAX},
                            {"min", INT_MIN}, {"zero", 0}};
    const LongCase longs[] = {{"big", INT64_C(1) << 40}, {"lowest", INT64_MIN}, {"highest", INT64_MAX}};
    // These need care in XML: <&> has to be escaped, the multi-byte characters kept, and the
    // leading, double and trailing spaces not trimmed.
    const TextCase texts[] = {{"app_android_pj", "{\"orderId\":\"GPA.1\",\"x\":\"<&>\"}"},
                              {"name", "さかな 🐟"},
                              {"blank", ""},
                              {"spaces", "  two  spaces  "}};

    UserDefault* store = UserDefault::getInstance();
    for (const auto& c : ints) store->setIntegerForKey(c.key, c.value);
    for (const auto& c : longs) store->setInt64ForKey(c.key, c.value);
    for (const auto& c : texts) store->setStringForKey(c.key, c.value);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->getFilePath(), writable_ + UserDefault::fileName());
    reopen();

    store = UserDefault::getInstance();
    EXPECT_FALSE(store->startedFromUnreadableFile());
    // 77 is none of the stored values, so a lost key cannot pass by way of the default; the stored
    // 0 is told apart from an absent key the same way.
    for (const auto& c : ints) EXPECT_EQ(store->getIntegerForKey(c.key, 77), c.value) << c.key;
    for (const auto& c : longs) EXPECT_EQ(store->getInt64ForKey(c.key, 77), c.value) << c.key;
    for (const auto& c : texts) EXPECT_EQ(store->getStringForKey(c.key, "default"), c.value) << c.key;

    // The file is a readable dictionary, not just something this class reads.
    engine::PlistValue onDisk;
    ASSERT_TRUE(engine::readPropertyListFile(store->getFilePath(), &onDisk));
    EXPECT_EQ(onDisk.find("member_id")->asInt(), 1234567);
}

TEST_F(ResourceTest, AbsentOrOtherKindKeysGiveDefaults) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("text", "12");
    store->setIntegerForKey("number", 5);
    store->setInt64ForKey("huge", INT64_C(1) << 40);

    EXPECT_EQ(store->getIntegerForKey("absent"), 0);
    EXPECT_EQ(store->getInt64ForKey("absent"), 0);
    EXPECT_EQ(store->getStringForKey("absent"), "");
    EXPECT_EQ(store->getIntegerForKey("absent", 9), 9);
    EXPECT_EQ(store->getStringForKey("absent", "d"), "d");
    // The text "12" is not parsed into a number and the number 5 is not turned into text: a key of
    // another kind counts as absent.
    EXPECT_EQ(store->getIntegerForKey("text", 3), 3);
    EXPECT_EQ(store->getStringForKey("number", "d"), "d");
    EXPECT_EQ(store->getInt64ForKey("number"), 5);
    // A 64-bit value read as a plain integer saturates instead of wrapping.
    EXPECT_EQ(store->getIntegerForKey("huge"), INT_MAX);
}

TEST_F(ResourceTest, UnflushedChangesAreWrittenWhenTheStoreCloses) {
    UserDefault::getInstance()->setIntegerForKey("boot_count", 4);
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("boot_count"), 4);
}

TEST_F(ResourceTest, CrashBetweenWriteAndRenameLosesNothingFlushed) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("member_id", 99);
    store->setStringForKey("app_android_pj", "pending receipt");
    ASSERT_TRUE(store->flush());
    const std::string path = store->getFilePath();
    reopen();

    // What a crash in the middle of the next save leaves: the old file intact
    // and half of the new contents in the temporary file.
    std::string newer = engine::propertyListToXml(engine::PlistValue(engine::PlistValue::Dictionary{
        {"member_id", 100}, {"app_android_pj", ""}}));
    // The new contents hold 100 and an empty receipt, so reading 99 and the old receipt below
    // proves that the temporary file was not used.
    restest::writeFile(engine::atomicTemporaryPath(path), newer.substr(0, newer.size() / 2));

    store = UserDefault::getInstance();
    EXPECT_FALSE(store->startedFromUnreadableFile());
    EXPECT_EQ(store->getIntegerForKey("member_id"), 99);
    EXPECT_EQ(store->getStringForKey("app_android_pj"), "pending receipt");

    // The stale temporary file does not block the next save.
    store->setIntegerForKey("member_id", 101);
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(restest::fs::exists(engine::atomicTemporaryPath(path)));
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("member_id"), 101);
    // The receipt was not set in this session, so finding it shows that a save writes the loaded
    // records along with the changed one.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("app_android_pj"), "pending receipt");
}

// The label becomes part of the test name, so gtest needs it unique within its list and made of
// letters, digits and underscores. contents is a std::string because it may hold NUL bytes.
struct CorruptCase {
    std::string label;
    std::string contents;
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.label; }

class CorruptStore : public ResourceTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptStore, StartsEmptyAndKeepsTheFileUntilTheNextFlush) {
    const std::string path = writable_ + UserDefault::fileName();
    restest::writeFile(path, GetParam().contents);

    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->startedFromUnreadableFile());
    EXPECT_EQ(store->getIntegerForKey("member_id"), 0);
    EXPECT_TRUE(store->flush());  // nothing changed: nothing written
    reopen();
    // The store has been closed as well by now, so this also shows that closing without changes
    // writes nothing.
    EXPECT_EQ(restest::readFile(path), GetParam().contents);

    store = UserDefault::getInstance();
    store->setIntegerForKey("member_id", 7);
    ASSERT_TRUE(store->flush());
    // Once a save succeeds, the damaged bytes have to be kept beside the new file.
    EXPECT_EQ(restest::readFile(path + ".corrupt"), GetParam().contents);
    reopen();
    EXPECT_FALSE(UserDefault::getInstance()->startedFromUnreadableFile());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("member_id"), 7);
}

// Garbage passes its length, 3 escaped bytes plus 7 letters, because a conversion from const char*
// would stop at the leading NUL. The array case is well-formed XML with the wrong kind of root, so
// parsing alone does not make a file acceptable.
INSTANTIATE_TEST_SUITE_P(
    UserDefault, CorruptStore,
    ::testing::Values(
        CorruptCase{"Empty", ""},
        CorruptCase{"Garbage", std::string("\x00\xff\x13garbage", 10)},
        CorruptCase{"TruncatedXml",
                    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>member_id</key><integer>1"},
        CorruptCase{"ArrayInsteadOfDictionary",
                    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><array><string>a</string></array></plist>"},
        // Nesting that would overflow the stack in libplist, refused before it reads them.
        CorruptCase{"DeepXml", testsupport::nestedXmlList(25000)},
        CorruptCase{"DeepBinary", testsupport::nestedBinaryList(20000)}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.label); });

// A block of zeros cut into the store: NUL characters in a value or a key.
std::vector<CorruptCase> nulStores() {
    std::vector<CorruptCase> cases;
    const std::string nul = testsupport::kNulMarker;
    // member_id is intact in both lists, so a store that salvaged part of the file would return
    // 101 where the test expects 0.
    const engine::PlistValue inValue(engine::PlistValue::Dictionary{
        {"member_id", 101}, {"app_android_pj", "pending" + nul + nul + "receipt"}});
    const engine::PlistValue inKey(engine::PlistValue::Dictionary{{"member_id", 101}, {"app_" + nul + "pj", "x"}});
    // make_pair turns both names into const char*, which gives the two pairs the same type, as the
    // braced list requires.
    for (const auto& form : {std::make_pair("NulInValue", inValue), std::make_pair("NulInKey", inKey)}) {
        for (const auto& c : testsupport::nulPropertyLists(form.first, form.second)) {
            cases.push_back(CorruptCase{c.label, c.contents});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    UserDefaultNul, CorruptStore, ::testing::ValuesIn(nulStores()),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.label; });

// The file cannot hold a NUL character: a text or key holding one is refused whole, never stored cut.
TEST_F(ResourceTest, TextOrKeyWithANulIsRefusedNotCut) {
    UserDefault* store = UserDefault::getInstance();
    ASSERT_TRUE(store->setStringForKey("app_android_pj", "pending receipt"));
    ASSERT_TRUE(store->flush());
    // The length, 4 + 1 + 3 = 8, carries the text past the NUL, where a plain literal would end at
    // "pend".
    EXPECT_FALSE(store->setStringForKey("app_android_pj", std::string("pend\0ing", 8)));
    EXPECT_FALSE(store->setStringForKey(std::string("app\0pj", 7), "x"));
    EXPECT_FALSE(store->setIntegerForKey(std::string("member\0id", 9), 5));
    EXPECT_FALSE(store->setInt64ForKey(std::string("member\0id", 9), 5));
    EXPECT_EQ(store->getStringForKey("app_android_pj"), "pending receipt");
    EXPECT_TRUE(store->flush());
    reopen();

    store = UserDefault::getInstance();
    EXPECT_FALSE(store->startedFromUnreadableFile());
    EXPECT_EQ(store->getStringForKey("app_android_pj"), "pending receipt");
    // Had a key been cut at its NUL, the value would turn up under "app" or "member"; the defaults
    // show that it did not.
    EXPECT_EQ(store->getStringForKey("app", "absent"), "absent");
    EXPECT_EQ(store->getIntegerForKey("member", -1), -1);
}

// A relative writable directory is resolved once, against the working directory the app starts in, so every
// launch reads the records back from it instead of looking the file up in the package.
TEST_F(ResourceTest, RelativeWritableDirectoryKeepsEveryRecordAcrossLaunches) {
    // Puts the working directory back from its destructor, so this happens even when a failed
    // ASSERT leaves the test early.
    struct WorkingDirectory {
        std::string before = restest::fs::current_path().string();
        ~WorkingDirectory() { restest::fs::current_path(before); }
    } restore;
    restest::fs::current_path(root_);
    restest::fs::create_directories(root_ + "/elsewhere");
    for (const bool fromEnvironment : {true, false}) {
        SCOPED_TRACE(fromEnvironment ? "CORALUNE_WRITABLE_DIR=data" : "setWritablePath(\"data/\")");
        // Records left by the environment round could otherwise stand in for ones the
        // setWritablePath round failed to save.
        restest::fs::remove_all(root_ + "/data");
        auto launch = [&] {
            // The relative path resolves against the current directory, which the previous launch
            // left at elsewhere, so go back to the root first.
            restest::fs::current_path(root_);
            UserDefault::destroyInstance();
            engine::FileUtils::destroyInstance();
            if (fromEnvironment) ::setenv("CORALUNE_WRITABLE_DIR", "data", 1);
            engine::FileUtils::getInstance()->setPackagePath(package_);
            if (!fromEnvironment) engine::FileUtils::getInstance()->setWritablePath("data/");
            ::unsetenv("CORALUNE_WRITABLE_DIR");
            // Resolved already: a later change of working directory moves nothing.
            restest::fs::current_path(root_ + "/elsewhere");
            return UserDefault::getInstance();
        };
        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE(testing::Message() << "launch " << run);
            UserDefault* store = launch();
            EXPECT_EQ(store->getFilePath(), root_ + "/data/" + UserDefault::fileName());
            EXPECT_FALSE(store->startedFromUnreadableFile());
            // Run 1 has nothing to look for, run 2 expects launch_1 = 1, and run 3 expects
            // launch_1 and launch_2.
            for (int earlier = 1; earlier < run; ++earlier) {
                EXPECT_EQ(store->getIntegerForKey("launch_" + std::to_string(earlier)), earlier);
            }
            store->setIntegerForKey("launch_" + std::to_string(run), run);
            ASSERT_TRUE(store->flush());
        }
        EXPECT_FALSE(restest::fs::exists(root_ + "/data/" + UserDefault::fileName() + ".corrupt"));
        // A path still relative when the store opened would have put the data here.
        EXPECT_FALSE(restest::fs::exists(root_ + "/elsewhere/data"));
    }
    UserDefault::destroyInstance();
}

TEST_F(ResourceTest, FailedFlushKeepsChangesPendingForTheNextOne) {
    UserDefault* store = UserDefault::getInstance();
    restest::fs::remove_all(writable_);
    store->setIntegerForKey("camera_count", 3);
    EXPECT_FALSE(store->flush());
    restest::fs::create_directories(writable_);
    EXPECT_TRUE(store->flush());
    reopen();
    // flush also returns true when there is nothing to write, so only this read proves that the
    // value stayed pending after the failure.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("camera_count"), 3);
}

}  // namespace
