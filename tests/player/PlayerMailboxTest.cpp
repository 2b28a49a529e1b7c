/*
 * Covers the player's notices: lookup by id, removal, the unread count and replacing the whole
 * list. SetUp loads three rows from a JSON answer, and each test works on them through Player,
 * comparing the remaining row ids in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "engine/Array.h"
#include "model/InfoRow.h"
#include "model/ModelFixture.h"
#include "model/Player.h"

using modeltest::answer;
using playertest::infoObject;
using playertest::numbered;
using playertest::rowIds;

namespace {

// Notices 7 (unread), 8 (read), 9 (unread).
class PlayerMailboxTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        player()->initPlayerData(answer("{" + numbered("info_", {infoObject(7), infoObject(8, 1), infoObject(9)}) + "}"),
                                 false);
        ASSERT_EQ(rowIds(player()->getInfos()), (std::vector<int>{7, 8, 9}));
    }
    Player* player() { return core()->getPlayer(); }
};

TEST_F(PlayerMailboxTest, SearchFindsTheRowWithThatIdOrNothing) {
    for (int id : {7, 8, 9}) {
        InfoRow* row = player()->searchInfo(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getId(), id);
    }
    EXPECT_EQ(player()->searchInfo(10), nullptr);
    EXPECT_EQ(player()->searchInfo(0), nullptr);
}

TEST_F(PlayerMailboxTest, RemoveTakesOneRowAndIgnoresUnknownIds) {
    player()->removeInfo(8);
    EXPECT_EQ(rowIds(player()->getInfos()), (std::vector<int>{7, 9}));
    // Row 8 is already gone and 42 was never there; neither call may touch rows 7 and 9.
    player()->removeInfo(8);
    player()->removeInfo(42);
    EXPECT_EQ(rowIds(player()->getInfos()), (std::vector<int>{7, 9}));
}

TEST_F(PlayerMailboxTest, UnreadRowsAreThoseWithStatusZero) {
    EXPECT_EQ(player()->getInfoHolderUnreadCount(), 2);
    // searchInfo returns the list's own row, not a copy, so changing its status lowers the count
    // from 2 to 1.
    player()->searchInfo(7)->setStatus(1);
    EXPECT_EQ(player()->getInfoHolderUnreadCount(), 1);
}

TEST_F(PlayerMailboxTest, ResetReplacesEveryRow) {
    struct Case {
        std::string json;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"{" + numbered("info_", {infoObject(20), infoObject(21)}) + "}", {20, 21}},
        {"{\"info_0\":\"no object\"}", {}},
        {"{}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The rounds share one player, so each reset must also drop what the round before left: 20
        // and 21 have to vanish in the second round, where info_0 is a string and yields no row.
        player()->resetInfoHolder(answer(c.json));
        EXPECT_EQ(rowIds(player()->getInfos()), c.expected);
    }
}

}  // namespace
