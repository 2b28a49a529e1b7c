// The like-history badges of the status bar and the like screen, drawn from the stored count.
#include <string>

#include "EventsFixture.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/WindowUtility.h"
#include "draw/DrawTestSupport.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "model/FavoriteManager.h"

namespace eventstest {
namespace {

// One badge with its number, as a screen builds and registers it.
struct Badge {
    engine::Scale9Sprite* sprite = nullptr;
    engine::LabelAtlas* number = nullptr;

    // Turns the state of both nodes into one comparable line. A visible number under a hidden
    // badge gets its own text, so the two cannot get out of step unnoticed. Sizes and positions
    // are cut to whole numbers, so 13.5 reads as 13.
    std::string shown() const {
        if (!sprite->isVisible()) return number->isVisible() ? "number without badge" : "hidden";
        return number->getString() + " on " + std::to_string(static_cast<int>(sprite->getContentSize().width)) + "x" +
               std::to_string(static_cast<int>(sprite->getContentSize().height)) + " at " +
               std::to_string(static_cast<int>(number->getPosition().x)) + "," +
               std::to_string(static_cast<int>(number->getPosition().y));
    }
};

class FavoriteBadgeTest : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // Set before the badges are built, and global to the process, which is why TearDown sets
        // another scale again.
        WindowUtility::calculateDisplayScale(1136.f, 640.f);  // HD sizes
        draw_test::writePng(pictures.file("badge.png"), 30, 24);
        // Thirteen glyphs of 16 pixels each: the atlas starts at '-', and the characters from
        // there to '9' are '-', '.', '/' and the ten digits.
        draw_test::writePng(pictures.file("digits.png"), 13 * 16, 22);
        likes = core->getFavoriteManager();
        statusBar = makeBadge();
        likeScreen = makeBadge();
    }

    void TearDown() override {
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        GameCoreTest::TearDown();
    }

    Badge makeBadge() {
        Badge badge;
        badge.sprite = engine::Scale9Sprite::create(pictures.file("badge.png"));
        badge.number = engine::LabelAtlas::create("", pictures.file("digits.png"), 16, 22, '-');
        return badge;
    }

    // Kept out of SetUp because one test registers incomplete pairs.
    void registerBoth() {
        likes->setStatusLayerFavoHistoryBadge(statusBar.sprite);
        likes->setStatusLayerFavoHistoryAtlas(statusBar.number);
        likes->setFavoriteLayerFavoHistoryBadge(likeScreen.sprite);
        likes->setFavoriteLayerFavoHistoryAtlas(likeScreen.number);
    }

    draw_test::TempDir pictures;
    FavoriteManager* likes = nullptr;
    Badge statusBar, likeScreen;
};

TEST_F(FavoriteBadgeTest, TheBadgeIsNarrowUpToNineWideFromTenAndHiddenAtZero) {
    ASSERT_NE(statusBar.sprite, nullptr);
    ASSERT_NE(statusBar.number, nullptr);
    registerBoth();
    struct Case {
        int count;
        const char* shown;
    };
    // The number sits in the middle of the badge: 34x34 gives 17,17 and 54x34 gives 27,17. Zero
    // stands between larger counts to show that a hidden badge comes back, and 120 is capped at
    // 50.
    const Case cases[] = {
        {1, "1 on 34x34 at 17,17"}, {9, "9 on 34x34 at 17,17"},   {10, "10 on 54x34 at 27,17"},
        {0, "hidden"},              {50, "50 on 54x34 at 27,17"}, {120, "50 on 54x34 at 27,17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The count replaces the stored one and is not added to it: 9 after 1 shows 9. With false
        // as the last argument both badges are redrawn.
        likes->writeHistoryPlist(1, c.count, false);
        EXPECT_EQ(statusBar.shown(), c.shown);
        EXPECT_EQ(likeScreen.shown(), c.shown);
    }
}

TEST_F(FavoriteBadgeTest, SmallArtHalvesTheBadge) {
    registerBoth();
    // The scale changes after registration, so the size has to be worked out at each drawing. Half
    // of 54x34 is 27x17, with its middle at 13.5,8.5, shown as 13,8.
    WindowUtility::calculateDisplayScale(568.f, 320.f);
    likes->writeHistoryPlist(1, 12, false);
    EXPECT_EQ(statusBar.shown(), "12 on 27x17 at 13,8");
}

TEST_F(FavoriteBadgeTest, StatusBarOnlyLeavesTheLikeScreensBadgeAsItWas) {
    registerBoth();
    likes->writeHistoryPlist(1, 3, false);
    // The 20 new likes are added to the stored 3, giving 23. The final true limits the redraw to
    // the status bar, so the like screen keeps its old 3.
    likes->initHistory({{"favo_latest_id", picojson::value(2.0)}, {"favo_cup", picojson::value(20.0)}}, true);
    EXPECT_EQ(statusBar.shown(), "23 on 54x34 at 27,17");
    EXPECT_EQ(likeScreen.shown(), "3 on 34x34 at 17,17");

    // The like screen, built again, draws the stored count.
    likes->reloadHistoryBadges();
    EXPECT_EQ(likeScreen.shown(), "23 on 54x34 at 27,17");
}

TEST_F(FavoriteBadgeTest, ABadgeWithoutItsNumberIsSkipped) {
    // Each place gets only one half of its pair: the status bar a badge without a number, the like
    // screen a number without a badge.
    likes->setStatusLayerFavoHistoryBadge(statusBar.sprite);
    likes->setFavoriteLayerFavoHistoryAtlas(likeScreen.number);
    statusBar.number->setString("7");
    // A count of 0 would hide a complete pair, so nodes that stay visible show that the half pairs
    // were left untouched.
    likes->writeHistoryPlist(1, 0, false);
    EXPECT_TRUE(statusBar.sprite->isVisible());
    EXPECT_TRUE(likeScreen.number->isVisible());
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kHistoryBadgeCount), 0);
}

TEST_F(FavoriteBadgeTest, RegisteredNodesStayAliveWithTheCore) {
    registerBoth();
    // Drops the pool's references to the new nodes; from here on only the manager's registrations
    // keep them alive.
    engine::AutoreleasePool::getInstance()->clear();
    likes->writeHistoryPlist(1, 4, false);
    EXPECT_EQ(likes->getStatusLayerFavoHistoryAtlas()->getString(), "4");
    EXPECT_EQ(likes->getFavoriteLayerFavoHistoryBadge()->getContentSize().width, 34.f);

    // Replacing a registration lets the old node go.
    Badge next = makeBadge();
    // The old nodes may be destroyed by these calls, so statusBar must not be read after them.
    likes->setStatusLayerFavoHistoryBadge(next.sprite);
    likes->setStatusLayerFavoHistoryAtlas(next.number);
    // No count is written for the new pair; the 4 it shows comes from the store.
    likes->reloadHistoryBadges();
    EXPECT_EQ(next.shown(), "4 on 34x34 at 17,17");
}

}  // namespace
}  // namespace eventstest
