// The fish detail pager over the home aquarium: pages, arrows, the adults
// reported to the server and the lock toggle's hit box.
#include <algorithm>
#include <cstdlib>

#include "DetailFixture.h"
#include "Util/PNAtlas.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"

namespace detailtest {
namespace {

// Tests that the pages hold the shown aquarium's fish in purchase order, each window 275 units in.
TEST_F(DetailTest, PagesHoldTheAquariumsFishInPurchaseOrder) {
    ASSERT_TRUE(start());
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 5, 7, 9}));
    for (engine::Ref* object : *detail->getClippingLayer()->getScrollSprite()->getPages()) {
        auto* page = static_cast<ScrollPageSprite*>(object);
        SCOPED_TRACE(page->getFish()->getId());
        EXPECT_EQ(page->getFish()->getFishWindowBoard()->getParent(), page);
        EXPECT_EQ(page->getFish()->getFishWindowBoard()->getPosition(), engine::Vec2(WindowUtility::resizeX(275), 0));
    }
    EXPECT_EQ(detail->getClippingLayer()->pageCount(), 4u);
}

struct OpenCase {
    const char* name;
    int fishId;  // 0: a fish without a page
    int page;
    bool previousShown;
    bool nextShown;
};

class PagerOpenTest : public DetailTest, public ::testing::WithParamInterface<OpenCase> {};

// Tests which page opening on a fish shows, and which arrow buttons it shows.
TEST_P(PagerOpenTest, OpeningShowsTheFishsPageAndItsArrows) {
    const OpenCase& c = GetParam();
    ASSERT_TRUE(start());
    Fish* fish = c.fishId ? fishWithId(c.fishId) : nullptr;
    Fish* otherBoxFish = nullptr;
    if (!c.fishId) {
        WaterBox* other = static_cast<WaterBox*>(
            GameCore::sharedGameCore()->getWaterBoxManager()->getWaterboxes()->objectAtIndex(1));
        otherBoxFish = static_cast<Fish*>(other->getFishes()->objectAtIndex(0));
    }
    detail->showFishWindow(fish ? fish : otherBoxFish);
    frames(1);
    ScrollSprite* pager = detail->getClippingLayer()->getScrollSprite();
    EXPECT_EQ(pager->getCurrentScreen(), c.page);
    EXPECT_EQ(detail->getButton(FishDetailLayer::TAG_PREVIOUS)->isVisible(), c.previousShown);
    EXPECT_EQ(detail->getButton(FishDetailLayer::TAG_NEXT)->isVisible(), c.nextShown);
    EXPECT_TRUE(detail->getDetailBoard()->isVisible());
    EXPECT_TRUE(detail->isShown());
    // Only the page and its neighbours are drawn.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<engine::Node*>(pager->getPages()->objectAtIndex(i))->isVisible(), std::abs(i - c.page) <= 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PagerOpenTest,
                         ::testing::Values(OpenCase{"First", 2, 0, false, true}, OpenCase{"Second", 5, 1, true, true},
                                           OpenCase{"Last", 9, 3, true, false},
                                           OpenCase{"FishWithoutPage", 0, 0, false, true}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// Tests that the arrow buttons page through the dispatcher and lock sell and grow while the pager moves.
TEST_F(DetailTest, ArrowButtonsPageAndLockTheButtonsWhileMoving) {
    ASSERT_TRUE(start());
    detail->showFishWindow(fishWithId(2));
    frames(1);
    tapButton(FishDetailLayer::TAG_NEXT);
    EXPECT_FALSE(detail->getButton(FishDetailLayer::TAG_SELL)->canTouch());
    EXPECT_FALSE(detail->getButton(FishDetailLayer::TAG_GROW)->canTouch());
    // A second tap while moving is ignored.
    tapButton(FishDetailLayer::TAG_NEXT);
    seconds(0.5f);
    EXPECT_EQ(currentFishId(detail), 5);
    EXPECT_TRUE(detail->getButton(FishDetailLayer::TAG_SELL)->canTouch());
    // Fish 5 is an adult: nothing left to grow.
    EXPECT_FALSE(detail->getButton(FishDetailLayer::TAG_GROW)->canTouch());
    tapButton(FishDetailLayer::TAG_NEXT);
    seconds(0.5f);
    EXPECT_EQ(currentFishId(detail), 7);
    EXPECT_TRUE(detail->getButton(FishDetailLayer::TAG_GROW)->canTouch());
    ASSERT_NE(detail->getGrowButtonDiamondLabel(), nullptr);
    EXPECT_EQ(detail->getGrowButtonDiamondLabel()->getString(),
              PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT,
                                              fishWithId(7)->getLastCalculateDirectGrowDiamond()));
    tapButton(FishDetailLayer::TAG_PREVIOUS);
    seconds(0.5f);
    EXPECT_EQ(currentFishId(detail), 5);
}

// Tests that fish that became adults are sent once, keyed by position, and that opening again sends nothing.
TEST_F(DetailTest, NewAdultsAreSentOnceKeyedByPosition) {
    ASSERT_TRUE(start());
    answer("grow_fish", R"({"exception":0})");
    // Both growing fish are adults two hours and a bit later.
    setUptime(100 + 7300);
    detail->showFishWindow(fishWithId(2));
    const test_support::ReceivedRequest sent = sentOnce("grow_fish");
    std::vector<std::pair<std::string, std::string>> keys;
    for (int position = 0; position < 2; ++position) {
        const std::string id = sent.field("grow_fish_id_" + std::to_string(position));
        keys.emplace_back(id, sent.field("grow_fish_no_" + std::to_string(position)));
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, std::string>>{{"7", "1"}, {"9", "20"}}));
    EXPECT_EQ(sent.field("grow_fish_id_2"), "");
    EXPECT_EQ(sent.field("c_w_b_i"), "1");
    EXPECT_TRUE(fishWithId(7)->getFullGrown());

    detail->forceClose();
    detail->showFishWindow(fishWithId(7));
    frames(5);
    EXPECT_EQ(requestsFor("grow_fish").size(), 1u);
}

// Tests that during the tutorial opening the pager ages nothing and sends nothing.
TEST_F(DetailTest, TheTutorialSendsNoAdults) {
    ASSERT_TRUE(start(false));
    setUptime(100 + 7300);
    detail->showFishWindow(fishWithId(7));
    frames(5);
    EXPECT_FALSE(fishWithId(7)->getFullGrown());
    EXPECT_TRUE(requestsFor("grow_fish").empty());
}

struct LockCase {
    const char* name;
    float offset;  // design units right of the toggle's edge
    bool requested;
};

class PagerLockTest : public DetailTest, public ::testing::WithParamInterface<LockCase> {};

// Tests the lock toggle's widened hit box and the lock answer that follows.
TEST_P(PagerLockTest, ATapNearTheLockToggleAsksForTheLock) {
    const LockCase& c = GetParam();
    ASSERT_TRUE(start());
    answer("fish_lock", R"({"exception":0,"fish_0":)" + fishRecord(5, 12, 1, 1) + "}");
    Fish* fish = fishWithId(5);
    detail->showFishWindow(fish);
    frames(1);
    TToggleSprite* lock = fish->getLock();
    ASSERT_NE(lock, nullptr);
    const engine::Vec2 at = lock->getParent()->convertToWorldSpace(lock->getPosition());
    touches()->tap(at.x + lock->getContentSize().width / 2 + WindowUtility::resizeX(c.offset), at.y);
    frames(1);
    if (!c.requested) {
        seconds(0.5f);
        EXPECT_TRUE(requestsFor("fish_lock").empty());
        EXPECT_TRUE(detail->getButton(FishDetailLayer::TAG_SELL)->canTouch());
        return;
    }
    const test_support::ReceivedRequest sent = sentOnce("fish_lock");
    EXPECT_EQ(sent.field("fish_id"), "5");
    EXPECT_EQ(sent.field("fish_no"), "12");
    EXPECT_TRUE(fish->getLock()->isOn());
    EXPECT_FALSE(detail->getButton(FishDetailLayer::TAG_SELL)->canTouch());
}

INSTANTIATE_TEST_SUITE_P(HitBox, PagerLockTest,
                         ::testing::Values(LockCase{"OnTheToggle", -10.f, true}, LockCase{"WithinSixUnits", 4.f, true},
                                           LockCase{"BeyondSixUnits", 9.f, false}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// Tests that removing the last page while it is shown moves to the new last page.
TEST_F(DetailTest, RemovingTheShownLastPageMovesToTheNewLast) {
    ASSERT_TRUE(start());
    detail->showFishWindow(fishWithId(9));
    frames(1);
    detail->removePage(fishWithId(9));
    seconds(0.5f);
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(currentFishId(detail), 7);
    EXPECT_FALSE(detail->getButton(FishDetailLayer::TAG_NEXT)->isVisible());
    // The removed fish's window can be paged again.
    detail->addPage(fishWithId(9));
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 5, 7, 9}));
}

// Tests that an aquarium without fish builds no pager and that the first fish added creates it.
TEST_F(DetailTest, AnEmptyAquariumHasNoPagerUntilItsFirstFish) {
    ASSERT_TRUE(start());
    WaterBox* waterBox = currentWaterBox();
    engine::Array* kept = engine::Array::createWithArray(waterBox->getFishes());
    waterBox->removeFishAll();
    ClippingLayer* empty = ClippingLayer::create(detail, detail->getDetailBoard()->getBoundingBox());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getScrollSprite(), nullptr);
    EXPECT_EQ(empty->getCurrentFish(), nullptr);
    detail->getClippingLayer()->removeAll();
    empty->addPage(static_cast<Fish*>(kept->objectAtIndex(0)));
    ASSERT_NE(empty->getScrollSprite(), nullptr);
    EXPECT_EQ(empty->pageCount(), 1u);
    EXPECT_FALSE(empty->isTouchOn());
}

// Tests the picture of the open detail board.
TEST_F(DetailTest, TheOpenBoardIsDrawnOverTheAquarium) {
    ASSERT_TRUE(start());
    detail->showFishWindow(fishWithId(5));
    frames(2);
    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    ASSERT_TRUE(engine::saveImageFile(picture, "fish_detail.png"));
    // The clip keeps the neighbouring pages' windows off the aquarium.
    const engine::Rect clip = detail->getClippingLayer()->getClipRect();
    EXPECT_EQ(clip, detail->getDetailBoard()->getBoundingBox());
}

}  // namespace
}  // namespace detailtest
