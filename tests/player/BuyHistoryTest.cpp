/*
 * Runs the purchase histories of a Player against real files on disk. The fixture points the
 * engine's writable path at a fresh temporary directory, so the files a case plants, writes or
 * reads back are its own. A typical case calls a writer, asks the matching checker, then parses
 * the file again to see the stored form and not just the answers. kHistories lets a case repeat
 * the same steps for the four writer and checker pairs, which share two files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/AtomicFile.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "model/ModelFixture.h"
#include "model/Player.h"
#include "support/FileMode.h"
#include "support/NulPropertyLists.h"

namespace {

// Every case writes into a writable directory of its own.
class BuyHistoryTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/coralune-history-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        engine::FileUtils::getInstance()->setWritablePath(directory);
    }
    // rmdir removes only an empty directory, so the names a case may leave behind go first.
    // Removing a name that was not written just fails and is ignored. A new file name used by the
    // histories has to be added here, or the directory stays in /tmp.
    void TearDown() override {
        for (const char* name : {"buy_history.plist", "buy_history_g.plist", "buy_history.plist.tmp",
                                 "buy_history_g.plist.tmp", "buy_history.plist.corrupt", "buy_history_g.plist.corrupt"}) {
            std::remove(path(name).c_str());
        }
        rmdir(directory.c_str());
        ModelTest::TearDown();
    }
    std::string path(const std::string& name) const { return directory + "/" + name; }
    // True for a directory of that name as well as for a file.
    bool exists(const std::string& name) const {
        struct stat info;
        return stat(path(name).c_str(), &info) == 0;
    }
    // The file as written, read back from disk.
    engine::PlistValue stored(const std::string& name) const {
        std::ifstream in(path(name));
        std::stringstream text;
        text << in.rdbuf();
        engine::PlistValue value;
        // ASSERT cannot be used in a function that returns a value, so a failed parse is reported
        // with the file name and the caller carries on with whatever value holds.
        EXPECT_TRUE(engine::parsePropertyList(text.str(), &value)) << name;
        return value;
    }
    // A missing key gives an empty list and not a failure, so the comparison in the caller is what
    // reports it.
    static std::vector<std::string> kinds(const engine::PlistValue& history, const std::string& key) {
        std::vector<std::string> texts;
        const engine::PlistValue* array = history.find(key);
        if (array) {
            for (const engine::PlistValue& kind : array->asArray()) texts.push_back(kind.asString());
        }
        return texts;
    }
    Player* player() { return core()->getPlayer(); }

    std::string directory;
};

// The four histories: writer, checker, file and key.
struct History {
    const char* name;
    // Returns true when the kind was not yet in the history and false for a repeat; the answer
    // does not say whether the file was saved.
    std::function<bool(Player&, int)> write;
    std::function<bool(Player&, int)> check;
    const char* file;
    const char* key;
};

// The keys are the same in both files, so it takes file and key together to tell two histories
// apart.
const History kHistories[] = {
    {"Fish", &Player::writeHistoryBuyFish, &Player::checkHistoryBoughtFish, "buy_history.plist", "fish"},
    {"Item", &Player::writeHistoryBuyItem, &Player::checkHistoryBoughtItem, "buy_history.plist", "item"},
    {"FishG", &Player::writeHistoryBuyFishG, &Player::checkHistoryBoughtFishG, "buy_history_g.plist", "fish"},
    {"ItemG", &Player::writeHistoryBuyItemG, &Player::checkHistoryBoughtItemG, "buy_history_g.plist", "item"},
};

TEST_F(BuyHistoryTest, EachKindIsWrittenOnceInPurchaseOrder) {
    for (const History& history : kHistories) {
        SCOPED_TRACE(history.name);
        Player& p = *player();
        // Fish and item share a file, so on the item round the file already lists 12 under the
        // fish key; this check must still be false.
        EXPECT_FALSE(history.check(p, 12));
        EXPECT_TRUE(history.write(p, 12));
        EXPECT_FALSE(history.write(p, 12));
        EXPECT_TRUE(history.write(p, 3));
        EXPECT_TRUE(history.check(p, 12));
        EXPECT_TRUE(history.check(p, 3));
        EXPECT_FALSE(history.check(p, 4));
        // The order is that of the writes, 12 before 3, with no sorting, and the refused second 12
        // leaves no duplicate.
        EXPECT_EQ(kinds(stored(history.file), history.key), (std::vector<std::string>{"12", "3"}));
    }
}

TEST_F(BuyHistoryTest, AFirstWriteMakesTheFileWithItsOwnKeyOnly) {
    EXPECT_TRUE(player()->writeHistoryBuyItemG(7));
    EXPECT_FALSE(exists("buy_history.plist"));
    const engine::PlistValue history = stored("buy_history_g.plist");
    ASSERT_TRUE(history.isDictionary());
    EXPECT_EQ(history.asDictionary().size(), 1u);
    EXPECT_EQ(kinds(history, "item"), (std::vector<std::string>{"7"}));
    // 7 is now on file as an item of the second file. Neither the fish key beside it nor the item
    // key of the other file may answer for it.
    EXPECT_FALSE(player()->checkHistoryBoughtFishG(7));
    EXPECT_FALSE(player()->checkHistoryBoughtItem(7));

    // Adding the second key has to keep the first: the file is read and extended, not replaced by
    // the new history alone.
    EXPECT_TRUE(player()->writeHistoryBuyFishG(7));
    EXPECT_EQ(kinds(stored("buy_history_g.plist"), "item"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(kinds(stored("buy_history_g.plist"), "fish"), (std::vector<std::string>{"7"}));
}

TEST_F(BuyHistoryTest, TheHistorySurvivesANewGameCoreAndLeavesNoTemporaryFile) {
    player()->writeHistoryBuyFish(224);
    player()->writeHistoryBuyItem(316);
    // Drops the core together with its player, so the checks below can only be answered from disk.
    // player() asks the core anew on each call; a Player pointer kept from before this line would
    // dangle.
    GameCore::releaseGameCore();
    EXPECT_TRUE(player()->checkHistoryBoughtFish(224));
    EXPECT_TRUE(player()->checkHistoryBoughtItem(316));
    EXPECT_FALSE(player()->writeHistoryBuyFish(224));
    EXPECT_FALSE(exists(engine::atomicTemporaryPath("buy_history.plist")));
}

TEST_F(BuyHistoryTest, AnUnreadableFileCountsAsAnEmptyHistoryAndIsKeptAsideBeforeTheNextWrite) {
    struct Case {
        const char* name;
        const char* contents;
        bool keptAside;  // unreadable as a whole: kept for recovery, not overwritten
    };
    const Case cases[] = {
        {"NotAPropertyList", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>item</key><array><string>4", true},
        {"NoDictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>5</string></array></plist>", true},
        {"KeyOfAnotherKind",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>fish</key><string>5</string></dict></plist>", false},
    };
    for (const History& history : kHistories) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(history.name) + "/" + c.name);
            const std::string aside = std::string(history.file) + ".corrupt";
            // Two histories share each file and several cases run on it, so a copy set aside in an
            // earlier round would spoil the exists checks below.
            std::remove(path(aside).c_str());
            // The temporary stream closes at the end of the statement, which puts the contents on
            // disk before the check reads them.
            std::ofstream(path(history.file), std::ios::trunc) << c.contents;
            // 5 does occur in two of the contents, but not inside an array under the history's
            // key, so it must not count as bought.
            EXPECT_FALSE(history.check(*player(), 5));
            EXPECT_FALSE(exists(aside)) << "a check never moves the file";
            EXPECT_TRUE(history.write(*player(), 5));
            EXPECT_TRUE(history.check(*player(), 5));
            EXPECT_EQ(kinds(stored(history.file), history.key), (std::vector<std::string>{"5"}));
            // With a string where the fish array belongs, the dictionary itself can still be read,
            // so nothing is set aside and only the history asked for starts empty.
            ASSERT_EQ(exists(aside), c.keptAside);
            if (c.keptAside) {
                std::ifstream in(path(aside));
                std::stringstream kept;
                kept << in.rdbuf();
                EXPECT_EQ(kept.str(), c.contents);
            }
        }
    }
}

// A history cut by a block of zeros reads as unreadable instead of ending the
// process: the kind it lists is not found.
TEST_F(BuyHistoryTest, AHistoryWithANulInAKindOrKeyReadsAsUnreadable) {
    using engine::PlistValue;
    const std::string nul = testsupport::kNulMarker;
    std::vector<testsupport::NulPropertyList> cases = testsupport::nulPropertyLists(
        "NulInKind", PlistValue(PlistValue::Dictionary{{"fish", PlistValue(PlistValue::Array{"5", "6" + nul})}}));
    for (const auto& c : testsupport::nulPropertyLists(
             "NulInKey", PlistValue(PlistValue::Dictionary{{"fish", PlistValue(PlistValue::Array{"5"})},
                                                           {"it" + nul + "em", PlistValue(PlistValue::Array{"7"})}}))) {
        cases.push_back(c);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::ofstream(path("buy_history.plist"), std::ios::binary | std::ios::trunc) << c.contents;
        // 5 itself is undamaged in both sets: the marker sits in the kind after it or in another
        // key. It is still not found, because one such spot makes the whole file unreadable.
        EXPECT_FALSE(player()->checkHistoryBoughtFish(5));
    }
}

// The histories are the app's own: owner only, an older wider file tightened.
TEST_F(BuyHistoryTest, HistoryFilesAreReadableByTheOwnerOnly) {
    // With no umask a new file gets exactly the mode its creator asks for. Under a umask of 077
    // even a request for 0666 would end as 0600 and the test would prove nothing.
    testsupport::ScopedUmask umask(0);
    // This file exists beforehand with mode 0644 while the other is created by the write, so both
    // ways to 0600 are covered.
    std::ofstream(path("buy_history_g.plist")) << "old";
    ::chmod(path("buy_history_g.plist").c_str(), 0644);
    ASSERT_TRUE(player()->writeHistoryBuyFish(3));
    ASSERT_TRUE(player()->writeHistoryBuyItemG(4));
    EXPECT_EQ(testsupport::fileMode(path("buy_history.plist")), 0600);
    EXPECT_EQ(testsupport::fileMode(path("buy_history_g.plist")), 0600);
}

TEST_F(BuyHistoryTest, KindsWrittenByHandAsNumbersAreRecognised) {
    std::ofstream(path("buy_history.plist"))
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>fish</key><array><integer>9</integer>"
           "<string>10</string></array></dict></plist>";
    EXPECT_TRUE(player()->checkHistoryBoughtFish(9));
    EXPECT_TRUE(player()->checkHistoryBoughtFish(10));
    // The writer recognises the integer form too, so 9 is a repeat and is not added a second time
    // as a string.
    EXPECT_FALSE(player()->writeHistoryBuyFish(9));
}

TEST_F(BuyHistoryTest, AFailedWriteStillCountsTheKindAsNew) {
    // A directory in the file's place makes reading and writing fail, even for a user whom
    // permission bits would not stop.
    ASSERT_EQ(mkdir(path("buy_history.plist").c_str(), 0700), 0);
    // True means new to the history, not stored: the check that follows finds nothing, so the same
    // kind would count as new again.
    EXPECT_TRUE(player()->writeHistoryBuyFish(1));
    EXPECT_FALSE(player()->checkHistoryBoughtFish(1));
    rmdir(path("buy_history.plist").c_str());
}

}  // namespace
