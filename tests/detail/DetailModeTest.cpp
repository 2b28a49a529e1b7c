// The fish detail mode: selling and growing one fish or several, the
// confirmation boards, the commands and their answers.
#include <string>
#include <vector>

#include "DetailFixture.h"
#include "fish/FishBatchManager.h"
#include "scene/WaterLayer.h"
#include "Util/Language.h"
#include "Util/PNAtlas.h"
#include "engine/Array.h"
#include "engine/draw/LayerColor.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"

namespace detailtest {
namespace {

// Counted through played(): one knock is expected when a tap outside the board closes the mode,
// and none when the back key does.
constexpr const char* kKnock = "car01_custom10.ogg";
// Expected once per sale that goes through, whether it covers one fish or several.
constexpr const char* kCashier = "drawer_01.ogg";

// Shared helpers for the tests and the two parameterised suites below. They look fish up afresh by
// id instead of keeping pointers, because a completed sale takes the fish out of the aquarium.
class DetailModeTest : public DetailTest {
protected:
    // The mode open on the fish, its board drawn.
    void openOn(int fishId) {
        detail->showFishWindow(fishWithId(fishId));
        frames(1);
    }

    // Keeps the order of the ids. Each id must belong to a fish that is still there, since
    // fishWithId() gives null for one that has been sold.
    engine::Array* fishes(const std::vector<int>& ids) {
        engine::Array* list = engine::Array::create();
        for (int id : ids) list->addObject(fishWithId(id));
        return list;
    }

    // Looks only at the aquarium being shown. A fish the sale has removed no longer counts, so
    // after an answer this finds marks left on the fish that stayed.
    static bool anyMarked() {
        for (engine::Ref* fish : *currentWaterBox()->getFishes()) {
            if (static_cast<Fish*>(fish)->getSelling()) return true;
        }
        return false;
    }

    // A message's text as its board shows it: "|" breaks the line.
    static std::string shown(int id) {
        std::string text = Language::lan(id);
        for (char& c : text) {
            if (c == '|') c = '\n';
        }
        return text;
    }

    // Builds the expected label text with the atlas's own conversion, so the tests compare amounts
    // without knowing how the digits are encoded.
    static std::string atlasText(PNAtlas::PNATLAS_TYPE type, int value) {
        return PNAtlas::createAtlasIntToString(type, value);
    }
};

// Tests a one-fish sale through the sell and yes buttons against the server.
TEST_F(DetailModeTest, SellsOneFishAgainstTheServer) {
    ASSERT_TRUE(start());
    answer("fish_delete", R"({"exception":0,"fish_id":5,"gold":1500})");
    openOn(5);
    // Read before the sale, because the fish cannot be looked up once the answer is in. The same
    // number is then expected on the board's label and in the request.
    const int price = fishWithId(5)->getLastCalculatePrice();
    EXPECT_GT(price, 0);
    // Fish 5 is the only one of its species, rank and kind in any aquarium.
    FishBatchManager* batches = home->getWaterLayer()->getFishBatchManager();
    ASSERT_NE(batches, nullptr);
    // Both nodes must exist beforehand, or the check after the sale would prove nothing. The node
    // for (12, 0, 0) should go with its last fish, while (1, 0, 0) should survive.
    ASSERT_NE(batches->getBatchNode(12, 0, 0), nullptr);
    ASSERT_NE(batches->getBatchNode(1, 0, 0), nullptr);
    tapButton(FishDetailLayer::TAG_SELL);
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_SINGLE);
    EXPECT_TRUE(detail->getSellingBoard()->isVisible());
    EXPECT_FALSE(detail->getDetailBoard()->isVisible());
    ASSERT_NE(detail->getSellPriceLabel(), nullptr);
    EXPECT_EQ(detail->getSellPriceLabel()->getString(), atlasText(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, price));
    engine::Node* picture = detail->getSellingBoard()->getChildByTag(FishDetailLayer::TAG_PICTURE);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getUserObject(), fishWithId(5));

    engine::Image board;
    ASSERT_TRUE(director()->renderPicture(&board));
    ASSERT_TRUE(engine::saveImageFile(board, "fish_detail_selling.png"));

    // The yes marks the fish as selling while the answer is outstanding. The mark has to be
    // checked before sentOnce(), after which the fish is expected to be gone.
    tapButton(FishDetailLayer::TAG_SELL_YES);
    EXPECT_TRUE(fishWithId(5)->getSelling());
    const test_support::ReceivedRequest sent = sentOnce("fish_delete");
    EXPECT_EQ(sent.field("fish_id"), "5");
    EXPECT_EQ(sent.field("fish_no"), "12");
    EXPECT_EQ(sent.field("kind_type"), "0");
    EXPECT_EQ(sent.field("fish_sell_price"), std::to_string(price));
    EXPECT_EQ(sent.field("c_w_b_i"), "1");

    EXPECT_EQ(fishWithId(5), nullptr);
    EXPECT_EQ(batches->getBatchNode(12, 0, 0), nullptr);
    EXPECT_NE(batches->getBatchNode(1, 0, 0), nullptr);
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 7, 9}));
    // The answer's 1500 plus 300 that it does not carry gives 1800. The price shown on the board
    // is not added on top.
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getGold(), 1500 + 300);
    EXPECT_FALSE(detail->isShown());
    EXPECT_FALSE(detail->getSellingBoard()->isVisible());
    // The board is hidden and used again, so the picture and name of this fish must come off it,
    // or they would still be there at the next confirmation.
    EXPECT_EQ(detail->getSellingBoard()->getChildByTag(FishDetailLayer::TAG_PICTURE), nullptr);
    EXPECT_EQ(detail->getSellingBoard()->getChildByTag(FishDetailLayer::TAG_NAME), nullptr);
    EXPECT_EQ(played(kCashier), 1);
}

// Tests a one-fish growth for diamonds against the server.
TEST_F(DetailModeTest, GrowsOneFishForDiamonds) {
    ASSERT_TRUE(start());
    // The record is spliced in as the value of fish_0, so the last brace closes the outer object.
    // The record's arguments are the fish's id, 7, and its number, 1.
    answer("direct_grow_fish", R"({"exception":0,"diamond":10,"fish_0":)" + fishRecord(7, 1) + "}");
    openOn(7);
    const int diamonds = fishWithId(7)->getLastCalculateDirectGrowDiamond();
    // A cost beyond the player's diamonds would end in a message and no request, as in the
    // GrowWithoutDiamonds case. These bounds stop the test early if the fixture's fish or balance
    // changes.
    ASSERT_GT(diamonds, 0);
    ASSERT_LE(diamonds, 20);
    tapButton(FishDetailLayer::TAG_GROW);
    EXPECT_TRUE(detail->getGrowingBoard()->isVisible());
    ASSERT_NE(detail->getGrowDiamondLabel(), nullptr);
    EXPECT_EQ(detail->getGrowDiamondLabel()->getString(), atlasText(PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT, diamonds));
    tapButton(FishDetailLayer::TAG_GROW_YES);
    const test_support::ReceivedRequest sent = sentOnce("direct_grow_fish");
    EXPECT_EQ(sent.field("fish_id"), "7");
    EXPECT_EQ(sent.field("fish_no"), "1");
    EXPECT_EQ(sent.field("spend_diamond"), std::to_string(diamonds));
    EXPECT_EQ(sent.field("c_w_b_i"), "1");

    EXPECT_TRUE(fishWithId(7)->getFullGrown());
    // The total counts bought diamonds too: 10 from the answer and 5 bought make 15. The cost is
    // not taken off again on the client.
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getDiamond(), 10 + 5);
    EXPECT_FALSE(detail->getGrowingBoard()->isVisible());
    // Unlike a sale, which closes the mode, a growth leads back to the detail board. Its grow
    // button is then off because the fish is an adult.
    EXPECT_TRUE(detail->getDetailBoard()->isVisible());
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_BROWSING);
    EXPECT_FALSE(detail->getButton(FishDetailLayer::TAG_GROW)->canTouch());
    EXPECT_EQ(detail->getGrowingBoard()->getChildByTag(FishDetailLayer::TAG_PICTURE), nullptr);
}

// One refused yes: the fish, which of the two boards to use, what gets in the way, and the message
// expected.
struct RefusalCase {
    const char* name;
    int fishId;
    bool sell;
    // A plain function pointer, so the lambdas in the table cannot capture anything. A case that
    // needs the player gets it through GameCore.
    void (*prepare)(Fish* fish);
    int message;
};

class DetailRefusalTest : public DetailModeTest, public ::testing::WithParamInterface<RefusalCase> {};

// Tests the messages of a yes that cannot be carried out: nothing is sent and the board stays.
TEST_P(DetailRefusalTest, AYesThatCannotBeCarriedOutShowsItsMessage) {
    const RefusalCase& c = GetParam();
    ASSERT_TRUE(start());
    // The next step calls the button's handler directly instead of tapping, since in the GrowAdult
    // case fish 2 is already an adult and an adult's grow button is off.
    openOn(c.fishId);
    // The board opens first; what blocks the yes happens while it is up.
    detail->delegateClickedMenuButton(detail->getButton(c.sell ? FishDetailLayer::TAG_SELL : FishDetailLayer::TAG_GROW));
    frames(1);
    c.prepare(fishWithId(c.fishId));
    tapButton(c.sell ? FishDetailLayer::TAG_SELL_YES : FishDetailLayer::TAG_GROW_YES);
    // Gives a wrongly sent request time to reach the server before the check that none arrived.
    seconds(0.3f);
    EXPECT_EQ(messages(), (std::vector<std::string>{shown(c.message)}));
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_SINGLE);
    EXPECT_FALSE(anyMarked());
}

// Sale and growth are each refused for two reasons. GrowAdult prepares nothing, because being an
// adult is itself the obstacle.
INSTANTIATE_TEST_SUITE_P(
    Messages, DetailRefusalTest,
    ::testing::Values(RefusalCase{"SellLocked", 5, true, [](Fish* fish) { fish->getLock()->on(); }, 99},
                      RefusalCase{"SellBreeding", 5, true, [](Fish* fish) { fish->setParing(true); }, 2},
                      RefusalCase{"GrowAdult", 2, false, [](Fish*) {}, 3},
                      RefusalCase{"GrowWithoutDiamonds", 7, false,
                                  [](Fish*) {
                                      // Both parts must be zero, because the balance includes
                                      // bought diamonds. With only the first at 0, the bought ones
                                      // could still pay for the growth.
                                      GameCore::sharedGameCore()->getPlayer()->save(
                                          testsupport::answer(R"({"diamond":0,"purchase_diamond":0})"));
                                  },
                                  4}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Tests that the tutorial's growth sends nothing and costs exactly one diamond, bought ones kept.
TEST_F(DetailModeTest, TheTutorialsGrowthSendsNothingAndCostsOneDiamond) {
    // Passing false starts the game with the tutorial not yet done, which is what keeps the growth
    // away from the server.
    ASSERT_TRUE(start(false));
    Player* player = GameCore::sharedGameCore()->getPlayer();
    const int before = player->getDiamond();
    openOn(7);
    tapButton(FishDetailLayer::TAG_GROW);
    ASSERT_TRUE(detail->getGrowingBoard()->isVisible());
    tapButton(FishDetailLayer::TAG_GROW_YES);
    seconds(0.3f);
    EXPECT_TRUE(httpsServer->requests().empty());
    // The total drops by one while the bought count stays at 5, so the diamond comes from the part
    // that was not bought.
    EXPECT_EQ(player->getDiamond(), before - 1);
    EXPECT_EQ(player->getBuyDiamond(), 5);
    EXPECT_FALSE(detail->getGrowingBoard()->isVisible());
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_BROWSING);
}

// Tests a several-fish sale answered for only some of them: the others stay and none stays marked.
TEST_F(DetailModeTest, APartlyAnsweredSaleOfSeveralLeavesNothingMarked) {
    ASSERT_TRUE(start());
    // Names fish 5 only, although the request will also hold fish 7. That leaves one fish sent but
    // not confirmed.
    answer("fishes_delete", R"({"exception":0,"sfs_did_0":5,"gold":1700})");
    openOn(2);
    tapButton(FishDetailLayer::TAG_LIST);
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_LIST);
    EXPECT_TRUE(detail->getDim()->isVisible());
    // The lock on fish 9 and the pairing of fish 2 make both unfit for sale. Of the four fish
    // passed in, only 5 and 7 should be priced and sent.
    fishWithId(9)->getLock()->on();
    fishWithId(2)->setParing(true);
    detail->sellFishes(fishes({2, 5, 7, 9}));
    frames(1);
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_SEVERAL);
    EXPECT_TRUE(detail->getSellingBoard()->isVisible());
    EXPECT_FALSE(detail->getDim()->isVisible());
    const int sum = fishWithId(5)->getLastCalculatePrice() + fishWithId(7)->getLastCalculatePrice();
    EXPECT_EQ(detail->getSellPriceLabel()->getString(), atlasText(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, sum));
    int several = 0;
    for (engine::Ref* child : *detail->getSellingBoard()->getChildren()) {
        // The comparison adds 1 for a child with the tag and 0 for any other. Two fish give three
        // such children, so the count is not one per fish.
        several += static_cast<engine::Node*>(child)->getTag() == FishDetailLayer::TAG_SEVERAL;
    }
    EXPECT_EQ(several, 3);

    tapButton(FishDetailLayer::TAG_SELL_YES);
    const test_support::ReceivedRequest sent = sentOnce("fishes_delete");
    EXPECT_EQ(sent.field("sfs_no_5"), "12");
    EXPECT_EQ(sent.field("sfs_no_7"), "1");
    // Fish 5 is gone by now, so its price is recovered from the sum: (price of 5 + price of 7) -
    // price of 7. If fish 7 were wrongly removed too, the 0 makes the check fail instead of
    // reading through null.
    EXPECT_EQ(sent.field("sfs_sprice_5"), std::to_string(fishWithId(7) ? sum - fishWithId(7)->getLastCalculatePrice() : 0));
    EXPECT_EQ(sent.field("sfs_kind_7"), "0");
    EXPECT_EQ(sent.field("sfs_no_2"), "");
    EXPECT_EQ(sent.field("sfs_no_9"), "");

    // Fish 7 was sent but not named in the answer, so it stays and must lose its mark. Only fish 5
    // leaves.
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 7, 9}));
    EXPECT_FALSE(anyMarked());
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getGold(), 1700 + 300);
    // A sale closes the mode even when it was started from the list, whereas a growth started
    // there returns to the list.
    EXPECT_FALSE(detail->isShown());
    EXPECT_FALSE(detail->getSellingBoard()->isVisible());
    EXPECT_EQ(detail->getSellingBoard()->getChildByTag(FishDetailLayer::TAG_SEVERAL), nullptr);
    EXPECT_EQ(played(kCashier), 1);
}

// Tests that a sale answer naming no fish here still pays and leaves the fish unmarked, free to pair.
TEST_F(DetailModeTest, ASaleAnswerWithoutTheFishStillPaysAndUnmarks) {
    ASSERT_TRUE(start());
    // No fish here has the id 99, so nothing can be removed, yet the gold still has to be taken
    // over: 1400 + 300 = 1700.
    answer("fish_delete", R"({"exception":0,"fish_id":99,"gold":1400})");
    openOn(5);
    tapButton(FishDetailLayer::TAG_SELL);
    tapButton(FishDetailLayer::TAG_SELL_YES);
    const test_support::ReceivedRequest sent = sentOnce("fish_delete");
    EXPECT_EQ(sent.field("fish_id"), "5");
    ASSERT_NE(fishWithId(5), nullptr);
    EXPECT_FALSE(anyMarked());
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getGold(), 1400 + 300);
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 5, 7, 9}));
    EXPECT_FALSE(detail->isShown());
}

// Tests that a refused sale leaves the fish where it was and unmarked.
TEST_F(DetailModeTest, ARefusedSaleKeepsTheFishUnmarked) {
    ASSERT_TRUE(start());
    answer("fish_delete", R"({"exception":1})");
    openOn(5);
    tapButton(FishDetailLayer::TAG_SELL);
    tapButton(FishDetailLayer::TAG_SELL_YES);
    // The request has to arrive before deliver() can hand its answer to the game. Checking the
    // fish any earlier would only show the state before the refusal.
    ASSERT_EQ(httpsServer->waitForRequests(1), 1u);
    deliver();
    ASSERT_NE(fishWithId(5), nullptr);
    EXPECT_FALSE(anyMarked());
    EXPECT_EQ(pageIds(), (std::vector<int>{2, 5, 7, 9}));
}

// Tests several-fish lists the mode cannot take: message, nothing sent, the list shown again.
TEST_F(DetailModeTest, ListsWithoutAFitFishGiveTheirMessages) {
    ASSERT_TRUE(start());
    openOn(2);
    tapButton(FishDetailLayer::TAG_LIST);
    fishWithId(5)->setParing(true);
    fishWithId(7)->setParing(true);
    detail->sellFishes(fishes({5, 7}));
    frames(1);
    EXPECT_EQ(messages(), (std::vector<std::string>{shown(100)}));
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_LIST);
    EXPECT_FALSE(detail->getSellingBoard()->isVisible());
    // Fish 2 and 5 are both adults, so none is left to grow. The mode is still in the list state
    // from the refused sale, which lets a second list be tried without reopening.
    detail->growFishes(fishes({2, 5}));
    frames(1);
    // Calling back() on an empty vector is undefined, so the test stops here if no message came.
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), shown(101));
    EXPECT_FALSE(detail->getGrowingBoard()->isVisible());
    EXPECT_TRUE(httpsServer->requests().empty());
}

// Tests a several-fish growth: its command and the return to the list.
TEST_F(DetailModeTest, GrowsSeveralFishAndReturnsToTheList) {
    ASSERT_TRUE(start());
    answer("direct_grow_fishes",
           R"({"exception":0,"diamond":3,"fish_0":)" + fishRecord(7, 1) + R"(,"fish_1":)" + fishRecord(9, 20) + "}");
    openOn(2);
    tapButton(FishDetailLayer::TAG_LIST);
    // Fish 2 is passed in as well but is an adult, so it adds nothing to the cost and is left out
    // of the command. The sum is read before the answer turns 7 and 9 into adults.
    const int sum = fishWithId(7)->getLastCalculateDirectGrowDiamond() + fishWithId(9)->getLastCalculateDirectGrowDiamond();
    ASSERT_LE(sum, 20);
    detail->growFishes(fishes({2, 7, 9}));
    frames(1);
    EXPECT_TRUE(detail->getGrowingBoard()->isVisible());
    EXPECT_EQ(detail->getGrowDiamondLabel()->getString(), atlasText(PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT, sum));
    tapButton(FishDetailLayer::TAG_GROW_YES);
    const test_support::ReceivedRequest sent = sentOnce("direct_grow_fishes");
    EXPECT_EQ(sent.field("sfs_no_7"), "1");
    EXPECT_EQ(sent.field("sfs_no_9"), "20");
    EXPECT_EQ(sent.field("sfs_no_2"), "");
    EXPECT_EQ(sent.field("spend_diamond"), std::to_string(sum));
    EXPECT_TRUE(fishWithId(7)->getFullGrown());
    EXPECT_TRUE(fishWithId(9)->getFullGrown());
    // The growth began in the list state, so it ends there with the dim shown again, not in
    // browsing as a growth from the detail board does.
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_LIST);
    EXPECT_TRUE(detail->getDim()->isVisible());
    EXPECT_FALSE(detail->getGrowingBoard()->isVisible());
    EXPECT_EQ(detail->getGrowingBoard()->getChildByTag(FishDetailLayer::TAG_SEVERAL), nullptr);
}

struct TouchCase {
    const char* name;
    float dx;  // from the board's centre
    bool closes;
};

class DetailTouchTest : public DetailModeTest, public ::testing::WithParamInterface<TouchCase> {};

// Tests that a tap outside the board closes the mode with the knock and one inside keeps it.
TEST_P(DetailTouchTest, ATapOutsideTheBoardCloses) {
    const TouchCase& c = GetParam();
    ASSERT_TRUE(start());
    openOn(5);
    // The board's position serves as its centre, from which both taps are measured. The vertical
    // offset keeps the tap off the pager and the buttons, so only the sideways distance decides.
    const engine::Vec2 centre = detail->getDetailBoard()->getPosition();
    // Below the pager's window and between the buttons.
    touches()->tap(centre.x + c.dx, centre.y - WindowUtility::resizeY(175));
    frames(1);
    EXPECT_EQ(detail->isShown(), !c.closes);
    EXPECT_EQ(detail->getDetailBoard()->isVisible(), !c.closes);
    EXPECT_EQ(played(kKnock), c.closes ? 1 : 0);
}

// With the same height for both, 20 to the right of the centre is still on the board and 470 is
// past its edge.
INSTANTIATE_TEST_SUITE_P(Taps, DetailTouchTest,
                         ::testing::Values(TouchCase{"Inside", 20.f, false}, TouchCase{"Outside", 470.f, true}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

// Tests the back key: as no on a confirmation board, the list's close in the list state (which the home scene
// routes to the mode's quiet close), else closing.
TEST_F(DetailModeTest, TheBackKeyActsAsNoThenCloses) {
    ASSERT_TRUE(start());
    openOn(5);
    tapButton(FishDetailLayer::TAG_SELL);
    // On the confirmation board the key only takes back the question: the picture is removed and
    // the detail board returns, with the mode still open.
    detail->keyBackClickedForLayer();
    EXPECT_FALSE(detail->getSellingBoard()->isVisible());
    EXPECT_EQ(detail->getSellingBoard()->getChildByTag(FishDetailLayer::TAG_PICTURE), nullptr);
    EXPECT_TRUE(detail->getDetailBoard()->isVisible());
    EXPECT_EQ(detail->getState(), FishDetailLayer::STATE_BROWSING);
    tapButton(FishDetailLayer::TAG_LIST);
    ASSERT_EQ(detail->getState(), FishDetailLayer::STATE_LIST);
    ASSERT_TRUE(detail->isShown());
    // The same key now closes the whole mode, dim included, and the knock count must still be 0 at
    // the end.
    detail->keyBackClickedForLayer();
    EXPECT_FALSE(detail->isShown());
    EXPECT_FALSE(detail->getDim()->isVisible());
    EXPECT_EQ(played(kKnock), 0);
}

}  // namespace
}  // namespace detailtest
