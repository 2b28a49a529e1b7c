// The level-up board: which icons and captions an answer brings, the large
// or mini board, the level's look, the tap guard and the closing.
#include "StatusBarFixture.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/TextureCache.h"
#include "scene/LevelUpLayer.h"

namespace statusbar_test {
namespace {

using Icon = LevelUpLayer::Icon;

// Checks how a level-up answer becomes a board, first as data and then on screen. The table of
// cases passes answers through readContents and compares the result without creating a layer. The
// board tests sign in, add a layer to a running scene, hand it an answer through showLevelUpBoard
// and read its sprites and labels. Closing needs a tap more than 0.8 s after the board opens, so
// those tests let time pass first, and a recorder given to the layer counts the closings.
struct ContentsCase {
    const char* name;
    const char* answer;
    std::vector<Icon::Kind> kinds;
    std::vector<int> values;
    std::vector<std::string> captions;
    bool large;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// ContentsCase. Failures then print the name of the case instead of its raw bytes.
void PrintTo(const ContentsCase& c, std::ostream* os) { *os << c.name; }

class LevelUpContentsTest : public ::testing::TestWithParam<ContentsCase> {};

// Tests which icons and captions an answer gives, in order.
TEST_P(LevelUpContentsTest, IconsAndCaptionsFollowTheRules) {
    const ContentsCase& c = GetParam();
    const LevelUpLayer::Contents contents = LevelUpLayer::readContents(testsupport::answer(c.answer));
    // Kinds and values are compared as separate lists, so a failure tells whether the wrong icon
    // was chosen or the wrong number read.
    std::vector<Icon::Kind> kinds;
    std::vector<int> values;
    for (const Icon& icon : contents.icons) {
        kinds.push_back(icon.kind);
        values.push_back(icon.value);
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(values, c.values);
    // The captions come as character pointers; copying them into strings makes the comparison one
    // of text.
    std::vector<std::string> captions;
    for (const char* caption : contents.captions()) captions.push_back(caption);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(contents.large(), c.large);
}

// A board has room for three icons, filled with fish, items, holders and then the diamond.
// HoldersInTheirOrder offers four gifts, so the diamond drops out, and its holders follow that
// fixed order and not the order in the answer. Numbers are cut to whole ones, 6.9 to 6. The
// diamond's own caption appears only when it stands alone. The function at the end makes each case
// name part of a test name, so names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, LevelUpContentsTest,
    ::testing::Values(
        // Three new fish fill the board: nothing else is read.
        ContentsCase{"ThreeFish",
                     R"({"levelup_bonus_fish_0":4,"levelup_bonus_fish_1":5,"levelup_bonus_fish_2":6.9,
                         "levelup_bonus_item_0":7,"levelup_bonus_fish_holder_0":1,"levelup_bonus_diamond_0":5})",
                     {Icon::kFish, Icon::kFish, Icon::kFish},
                     {4, 5, 6},
                     {"txt_lvup_new.png"},
                     true},
        // One fish leaves room for the items of indexes 0 and 1; index 2 is not read.
        ContentsCase{"OneFishThreeItems",
                     R"({"levelup_bonus_fish_0":4,"levelup_bonus_item_0":7,"levelup_bonus_item_1":8,
                         "levelup_bonus_item_2":9})",
                     {Icon::kFish, Icon::kItem, Icon::kItem},
                     {4, 7, 8},
                     {"txt_lvup_new.png"},
                     true},
        ContentsCase{"OnlyCoins", R"({"levelup_bonus_gold_0":500})", {}, {}, {}, false},
        // New goods, a holder and a diamond gift: two captions, the diamond still an icon.
        ContentsCase{"GoodsHolderAndDiamond",
                     R"({"levelup_bonus_fish_0":4,"levelup_bonus_item_holder_0":2,"levelup_bonus_diamond_0":10})",
                     {Icon::kFish, Icon::kItemHolder, Icon::kDiamond},
                     {4, 2, 10},
                     {"txt_lvup_new.png", "txt_lvup_max.png"},
                     true},
        ContentsCase{"HoldersInTheirOrder",
                     R"({"levelup_bonus_friend_holder_0":5,"levelup_bonus_fish_holder_0":1,
                         "levelup_bonus_item_holder_0":2,"levelup_bonus_diamond_0":10})",
                     {Icon::kFishHolder, Icon::kItemHolder, Icon::kFriendHolder},
                     {1, 2, 5},
                     {"txt_lvup_max.png"},
                     true},
        ContentsCase{"DiamondAlone", R"({"levelup_bonus_diamond_0":10})", {Icon::kDiamond}, {10},
                     {"txt_lvup_bonus.png"}, true},
        // Types outside the catalogues and values of another type count as absent.
        ContentsCase{"BadTypes",
                     R"({"levelup_bonus_fish_0":999,"levelup_bonus_fish_1":-3,"levelup_bonus_item_0":1e30,
                         "levelup_bonus_item_1":"7","levelup_bonus_fish_holder_0":"1"})",
                     {}, {}, {}, false}),
    [](const ::testing::TestParamInfo<ContentsCase>& info) { return std::string(info.param.name); });

class LevelUpBoardTest : public HeadsUpTest {
protected:
    class CloseRecorder : public LevelUpLayerDelegate {
    public:
        // Counts instead of setting a flag, so a second closing would be noticed.
        void delegate_clickedLevelUpCloseButton() override { ++closed; }
        int closed = 0;
    };

    // Signs in, adds the layer to the scene and only then shows the answer. ASSERT macros need a
    // function that returns void, so a failed creation is recorded with EXPECT and returned as
    // null; the callers assert on the pointer.
    LevelUpLayer* shownBoard(const std::string& answer) {
        engine::Scene* scene = signedInScene();
        LevelUpLayer* layer = LevelUpLayer::create(&recorder);
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        scene->addChild(layer);
        layer->showLevelUpBoard(testsupport::answer(answer));
        return layer;
    }

    // Needs a signed-in player. The experience is saved in the form of a server answer and the
    // level is read back, so a wrong total is noticed here and not in the look of the board. A
    // failed assertion leaves only this function, not the calling test.
    static void reachLevel(int level) {
        GameCore::sharedGameCore()->getPlayer()->saveTotalExperienceNotLevelup(
            testsupport::answer(R"({"total_experience":)" + std::to_string(totalExperienceOf(level)) + "}"));
        ASSERT_EQ(GameCore::sharedGameCore()->getPlayer()->getLevel(), level);
    }

    // The layer receives this object's address as its delegate, so it has to outlive the layer's
    // callbacks; as a member it lasts beyond the test body.
    CloseRecorder recorder;
};

// Tests that a tap in the first 0.8 s is swallowed and ignored, and a later one closes and tidies up.
TEST_F(LevelUpBoardTest, ATapDuringTheFirstEightTenthsIsIgnored) {
    LevelUpLayer* layer = shownBoard(R"({"levelup_bonus_fish_holder_0":1,"levelup_bonus_gold_0":300})");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isShowBoard());
    EXPECT_EQ(played("puyon1_custom6.ogg"), 1);
    EXPECT_NE(engine::TextureCache::getInstance()->textureForKey("count_number_lvup_yellow.png"), nullptr);
    // At 0.7 s the tap falls inside the guard. The further 0.2 s below bring the total to 0.9 s,
    // past the 0.8 s limit.
    seconds(0.7f);
    touches()->tap(300.f, 300.f);
    EXPECT_TRUE(layer->isShowBoard());
    EXPECT_EQ(recorder.closed, 0);
    const engine::Size window = director()->getWinSize();
    // The board has already reached its resting place at full opacity, so the tap is ignored
    // because of the time and not because the board is still moving.
    EXPECT_FLOAT_EQ(layer->getBoard()->getPositionY(), window.height / 2 + 20.f);
    EXPECT_EQ(layer->getBoard()->getOpacity(), 255);

    seconds(0.2f);
    // Earlier steps may have made this host call already, so the closing is measured against the
    // number before it.
    const int releases = hostCalls("NativeCodeLauncher.releaseMemory");
    touches()->tap(300.f, 300.f);
    EXPECT_FALSE(layer->isShowBoard());
    EXPECT_FALSE(layer->getBoard()->isVisible());
    EXPECT_EQ(layer->getBoard()->getChildrenCount(), 0u);
    EXPECT_EQ(recorder.closed, 1);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.releaseMemory"), releases + 1);
    // The digit textures are used by the open board only and have to leave the cache when it
    // closes.
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("count_number_lvup_yellow.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("count_number_lvup.png"), nullptr);
    // Closed, the layer takes no more touches.
    touches()->tap(300.f, 300.f);
    EXPECT_EQ(recorder.closed, 1);
}

// Tests the mini board of a coin-only answer, and the large board made anew for the next level.
TEST_F(LevelUpBoardTest, OnlyCoinsGiveTheMiniBoardWithTheCoinLineHigher) {
    LevelUpLayer* layer = shownBoard(R"({"levelup_bonus_gold_0":300})");
    ASSERT_NE(layer, nullptr);
    engine::Sprite* mini = layer->getBoard();
    // Coins add no icon and no caption, so the small board is chosen.
    EXPECT_EQ(mini->getTag(), LevelUpLayer::kMiniBoard);
    EXPECT_TRUE(showsFrame(mini, "bg_lvup_mini.png"));
    EXPECT_TRUE(layer->getIconSprites().empty());
    EXPECT_TRUE(layer->getCaptionSprites().empty());
    ASSERT_NE(layer->getCoinLabel(), nullptr);
    EXPECT_FLOAT_EQ(layer->getCoinLabel()->getPositionY(), 180.f);
    EXPECT_NE(layer->getTitleSprite(), nullptr);

    // One second is past the guard, so this tap closes the mini board before the same layer is
    // shown again with another answer.
    seconds(1.f);
    touches()->tap(300.f, 300.f);
    layer->showLevelUpBoard(testsupport::answer(R"({"levelup_bonus_diamond_0":10,"levelup_bonus_gold_0":300})"));
    // The board is fetched again because the second answer brings one of another kind. The coin
    // line now sits at 90 instead of 180, and a single icon is centred.
    EXPECT_EQ(layer->getBoard()->getTag(), LevelUpLayer::kLargeBoard);
    EXPECT_TRUE(showsFrame(layer->getBoard(), "bg_lvup.png"));
    EXPECT_FLOAT_EQ(layer->getCoinLabel()->getPositionY(), 90.f);
    ASSERT_EQ(layer->getIconSprites().size(), 1u);
    EXPECT_FLOAT_EQ(layer->getIconSprites()[0]->getPositionX(), layer->getBoard()->getContentSize().width / 2);
}

// Tests that level 99 shows at scale 1 and level 100 at 0.8 with the title moved left.
TEST_F(LevelUpBoardTest, AThreeDigitLevelIsSmallerAndTheTitleMovesLeft) {
    for (const int level : {99, 100}) {
        SCOPED_TRACE(level);
        // The steps are written out here because shownBoard signs in and shows the board in one
        // go, leaving no moment in between to set the level.
        signIn();
        reachLevel(level);
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        LevelUpLayer* layer = LevelUpLayer::create(&recorder);
        scene->addChild(layer);
        layer->showLevelUpBoard(testsupport::answer(R"({"levelup_bonus_fish_holder_0":1})"));
        ASSERT_NE(layer->getLevelLabel(), nullptr);
        const float half = layer->getBoard()->getContentSize().width / 2;
        // Three digits are wider than two, so the number shrinks to 0.8 and the title gives way by
        // 22 points. Testing 99 and 100 covers both sides of the change.
        EXPECT_FLOAT_EQ(layer->getLevelLabel()->getScale(), level == 100 ? 0.8f : 1.f);
        EXPECT_FLOAT_EQ(layer->getTitleSprite()->getPositionX(), level == 100 ? half - 22.f : half);
        EXPECT_EQ(static_cast<engine::LabelAtlas*>(layer->getLevelLabel())->getString(), std::to_string(level));
        // Both rounds run inside one test, so the fixture does not clean up between them. The
        // director lets go of the scene first and the game core is released after it; the next
        // round signs in afresh.
        director()->resetForTests();
        GameCore::releaseGameCore();
    }
}

// Tests that the three icons lie side by side with 20 points between them, and a picture of the board.
TEST_F(LevelUpBoardTest, ThreeIconsLieSideBySide) {
    LevelUpLayer* layer =
        shownBoard(R"({"levelup_bonus_fish_holder_0":1,"levelup_bonus_item_holder_0":2,
                       "levelup_bonus_friend_holder_0":5,"levelup_bonus_gold_0":300})");
    ASSERT_NE(layer, nullptr);
    const std::vector<engine::Sprite*>& icons = layer->getIconSprites();
    ASSERT_EQ(icons.size(), 3u);
    // Positions are compared, not edges, so a distance of one width plus 20 leaves a gap of 20
    // when the icons are equally wide. With a width of 100 the positions lie 120 apart.
    const float w = icons[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(icons[1]->getPositionX() - icons[0]->getPositionX(), w + 20.f);
    EXPECT_FLOAT_EQ(icons[2]->getPositionX() - icons[1]->getPositionX(), w + 20.f);
    EXPECT_FLOAT_EQ(icons[0]->getPositionY(), layer->getBoard()->getContentSize().height - 244.f);
    // Lets the opening animation end, so the saved picture shows the board at rest.
    seconds(1.f);
    savePicture("level_up_board");
}

}  // namespace
}  // namespace statusbar_test
