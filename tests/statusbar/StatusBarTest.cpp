// The status bar: live labels, badges, relation pictures, the time since a
// friend's sign-in, pulses, locking and the buttons' calls.
#include "StatusBarFixture.h"
#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "model/AtlasManager.h"
#include "model/InfoRow.h"
#include "scene/OtherPlayerMenuLayer.h"
#include "scene/StatusLayer.h"

namespace statusbar_test {
namespace {

class StatusBarTest : public HeadsUpTest {
protected:
    StatusLayer* homeBar(engine::Scene* scene) {
        StatusLayer* bar = StatusLayer::create(&recorder);
        EXPECT_NE(bar, nullptr);
        if (bar) scene->addChild(bar);
        return bar;
    }

    static void setUnreadNotices(int n) {
        engine::Array* rows = GameCore::sharedGameCore()->getPlayer()->getInfos();
        rows->removeAllObjects();
        for (int i = 0; i < n; ++i) {
            auto* row = new InfoRow();
            rows->addObject(row);
            row->release();
        }
    }

    Recorder recorder;
};

// Tests that the home bar shows the player's values and follows every refresh of the model.
TEST_F(StatusBarTest, HomeLabelsFollowTheModel) {
    StatusLayer* bar = homeBar(signedInScene());
    ASSERT_NE(bar, nullptr);
    Player* player = GameCore::sharedGameCore()->getPlayer();
    const std::string experience =
        std::to_string(player->getExperience()) + "/" + std::to_string(player->getNextLevelExperience());
    EXPECT_EQ(bar->getLevelLabel()->getString(), std::to_string(player->getLevel()));
    EXPECT_EQ(bar->getExperienceLabel()->getString(), experience);
    EXPECT_EQ(bar->getGoldLabel()->getString(), "1500");
    EXPECT_EQ(bar->getDiamondLabel()->getString(), "20");
    EXPECT_EQ(bar->getFishHolderLabel()->getString(),
              std::to_string(currentWaterBox()->getFishHolderCount()) + "/" + std::to_string(player->fishHolderCount()));
    EXPECT_EQ(bar->getItemHolderLabel()->getString(),
              std::to_string(currentWaterBox()->getItemHolderCount()) + "/" + std::to_string(player->itemHolderCount()));

    player->plusSystemDiamond(7);
    AtlasManager* atlases = GameCore::sharedGameCore()->getAtlasManager();
    atlases->refreshDiamondAtlases();
    EXPECT_EQ(bar->getDiamondLabel()->getString(), "27");
}

// Tests that a bar that went leaves no label with the game core's labels.
TEST_F(StatusBarTest, ABarThatWentIsNoLongerRefreshed) {
    engine::Scene* scene = signedInScene();
    StatusLayer* bar = homeBar(scene);
    ASSERT_NE(bar, nullptr);
    engine::LabelAtlas* diamonds = bar->getDiamondLabel();
    diamonds->retain();
    scene->removeChild(bar);
    frames(1);
    GameCore::sharedGameCore()->getPlayer()->plusSystemDiamond(7);
    GameCore::sharedGameCore()->getAtlasManager()->refreshDiamondAtlases();
    EXPECT_EQ(diamonds->getString(), "20");
    diamonds->release();
}

// Tests that the mailbox badge widens with the digits and hides, dimming the button, at 0.
TEST_F(StatusBarTest, MailBadgeWidthFollowsTheUnreadCount) {
    StatusLayer* bar = homeBar(signedInScene());
    ASSERT_NE(bar, nullptr);
    engine::Scale9Sprite* badge = bar->getInfoBadge();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(bar->getInfoBadgeNumber(), nullptr);
    const float w = badge->getOriginalSize().width;
    struct Case {
        int unread;
        bool shown;
        float width;
        float numberShift;
    };
    for (const Case& c : {Case{9, true, w, 0.f}, Case{10, true, 1.7f * w, 0.f}, Case{100, true, 2.f * w, 2.f},
                          Case{0, false, 0.f, 0.f}}) {
        SCOPED_TRACE(c.unread);
        setUnreadNotices(c.unread);
        bar->reloadInfoBadge();
        EXPECT_EQ(badge->isVisible(), c.shown);
        EXPECT_EQ(bar->getButton(StatusLayer::kMailBoxTag)->getOpacity(), c.shown ? 255 : 70);
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(badge->getContentSize().width, c.width);
        EXPECT_EQ(bar->getInfoBadgeNumber()->getString(), std::to_string(c.unread));
        EXPECT_FLOAT_EQ(bar->getInfoBadgeNumber()->getPositionX(), c.width / 2 - c.numberShift);
    }
    // Dimmed, the mailbox still opens.
    tapOn(bar->getButton(StatusLayer::kMailBoxTag));
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"mailbox"});
}

// Tests that a notice arriving while the bar is hidden redraws the badge but leaves the mailbox hidden.
TEST_F(StatusBarTest, ANoticeWhileHiddenKeepsTheMailboxHidden) {
    StatusLayer* bar = homeBar(signedInScene());
    ASSERT_NE(bar, nullptr);
    bar->hidden();
    setUnreadNotices(3);
    bar->reloadInfoBadge();
    EXPECT_TRUE(bar->getInfoBadge()->isVisible());
    EXPECT_FALSE(bar->getButton(StatusLayer::kMailBoxTag)->isVisible());
    // The gauge with the level and experience stays while the rest hides.
    EXPECT_TRUE(bar->getExperienceGauge()->isVisible());
    EXPECT_FALSE(bar->getButton(StatusLayer::kGoldTag)->isVisible());
    bar->show();
    bar->reloadInfoBadge();
    EXPECT_TRUE(bar->getButton(StatusLayer::kMailBoxTag)->isVisible());
}

// Tests that each button reaches its call through the dispatcher, and none while locked.
TEST_F(StatusBarTest, ButtonsReachTheSceneUnlessLocked) {
    StatusLayer* bar = homeBar(signedInScene());
    ASSERT_NE(bar, nullptr);
    const int tags[] = {StatusLayer::kMailBoxTag, StatusLayer::kRankingTag, StatusLayer::kGoldTag,
                        StatusLayer::kDiamondTag, StatusLayer::kHolderTag};
    bar->lock();
    for (int tag : tags) tapOn(bar->getButton(tag));
    EXPECT_TRUE(recorder.calls.empty());
    bar->unlock();
    for (int tag : tags) tapOn(bar->getButton(tag));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"mailbox", "favorite", "gold", "diamond", "holder"}));
    // The mailbox and ranking play the board's sound, the money and holder buttons their own.
    EXPECT_EQ(played("switch02.ogg"), 2);
    EXPECT_EQ(played("bubble-burst1_custom2.ogg"), 3);
}

// Tests that the fade-in keeps the coin and diamond buttons from touches until both have faded in.
TEST_F(StatusBarTest, FadeInGivesTheMoneyButtonsBackAtItsEnd) {
    StatusLayer* bar = homeBar(signedInScene());
    ASSERT_NE(bar, nullptr);
    bar->hiddenAll();
    EXPECT_FALSE(bar->isShown());
    EXPECT_FALSE(bar->getExperienceGauge()->isVisible());
    bar->showFadeIn();
    EXPECT_TRUE(bar->isShown());
    EXPECT_TRUE(bar->getExperienceGauge()->isVisible());
    MenuButton* gold = bar->getButton(StatusLayer::kGoldTag);
    frames(24);  // 0.4 s: half faded
    EXPECT_GT(gold->getOpacity(), 0);
    EXPECT_LT(gold->getOpacity(), 255);
    EXPECT_LT(bar->getDiamondLabel()->getOpacity(), 255);
    tapOn(gold);
    EXPECT_TRUE(recorder.calls.empty());
    frames(30);
    EXPECT_EQ(gold->getOpacity(), 255);
    EXPECT_EQ(bar->getDiamondLabel()->getOpacity(), 255);
    tapOn(gold);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"gold"});
}

// Tests that a three-digit level shows smaller in the star.
TEST_F(StatusBarTest, AThreeDigitLevelShowsAtNineTenths) {
    engine::Scene* scene = signedInScene();
    GameCore::sharedGameCore()->getPlayer()->saveTotalExperienceNotLevelup(
        testsupport::answer(R"({"total_experience":)" + std::to_string(totalExperienceOf(100)) + "}"));
    StatusLayer* bar = homeBar(scene);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLevelLabel()->getString(), "100");
    EXPECT_FLOAT_EQ(bar->getLevelLabel()->getScale(), 0.9f);
}

// Tests that the experience pulse is not restarted while it runs and the purchase pulse always is.
TEST_F(StatusBarTest, PulsesRestartOnlyForPurchases) {
    StatusLayer* bar = homeBar(signedInScene());
    ASSERT_NE(bar, nullptr);
    ProgressBar* gauge = bar->getExperienceGauge();
    bar->levelupEffect();
    frames(3);  // 0.05 s: in the second step
    const float during = gauge->getScaleY();
    bar->levelupEffect();
    frames(0);
    EXPECT_FLOAT_EQ(gauge->getScaleY(), during);
    frames(12);  // past 0.18 s: over
    EXPECT_FLOAT_EQ(gauge->getScaleY(), 1.f);
    EXPECT_EQ(gauge->getActionByTag(StatusLayer::kLevelupEffectTag), nullptr);

    bar->buyExpEffect();
    frames(3);
    bar->buyExpEffect();  // starts over: the first step again
    frames(1);
    EXPECT_GT(gauge->getScaleY(), 1.f);
    frames(60);  // 7 pairs and the end: 0.58 s
    EXPECT_FLOAT_EQ(gauge->getScaleY(), 1.f);
}

// Tests the relation pictures by relation state.
TEST(StatusBarRelationTest, RelationPicturesByState) {
    EXPECT_STREQ(StatusLayer::relationFrameName(3), "status_friend.png");
    EXPECT_STREQ(StatusLayer::relationFrameName(1), "status_request.png");
    EXPECT_STREQ(StatusLayer::relationFrameName(2), "status_wait.png");
    EXPECT_STREQ(StatusLayer::relationFrameName(0), "status_nora.png");
    EXPECT_STREQ(StatusLayer::relationFrameName(7), "status_nora.png");
}

// Tests the time since a friend's sign-in: whole hours (at least 1), whole days, then 30 and "over".
TEST(StatusBarElapsedTimeTest, HoursThenDaysThenThirty) {
    struct Case {
        int64_t seconds;
        bool japanese;
        int value;
        const char* unit;
    };
    const Case cases[] = {{-50, true, 1, "log_hour_y.png"},        {59 * 60, true, 1, "log_hour_y.png"},
                          {61 * 60, true, 1, "log_hour_y.png"},    {23 * 3600 + 5, false, 23, "log_hour_y.png"},
                          {25 * 3600, true, 1, "log_day_y.png"},   {30 * 86400, true, 30, "log_day_y.png"},
                          {31 * 86400, true, 30, "log_day_over_y.png"}, {31 * 86400, false, 30, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.japanese ? " ja" : " en"));
        const StatusLayer::ElapsedTime time = StatusLayer::elapsedTime(c.seconds, c.japanese);
        EXPECT_EQ(time.value, c.value);
        EXPECT_STREQ(time.unitFrame, c.unit);
    }
}

class VisitBarTest : public StatusBarTest {
protected:
    StatusLayer* visitBar(int status, int level, int64_t ago) {
        engine::Scene* scene = signedInScene();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_visit.plist");
        visitFriend(status, level, ago);
        return homeBar(scene);
    }
};

// Tests that the visit board shows the relation of the visited row and follows its change.
TEST_F(VisitBarTest, RelationPictureFollowsTheVisitedRow) {
    StatusLayer* bar = visitBar(OtherPlayerInfo::STATUS_REQUEST_SENT, 12, 600);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(showsFrame(bar->getRelationSprite(), "status_request.png"));
    GameCore::sharedGameCore()->getVisitRow()->getOtherPlayerInfo()->setStatus(OtherPlayerInfo::STATUS_FRIEND);
    bar->reloadRelation();
    EXPECT_TRUE(showsFrame(bar->getRelationSprite(), "status_friend.png"));
}

// Tests the friend's level and time, and the alternate places of a three-digit level.
TEST_F(VisitBarTest, AThreeDigitFriendLevelMovesTheRightHandItems) {
    for (const int level : {99, 100}) {
        SCOPED_TRACE(level);
        StatusLayer* bar = visitBar(OtherPlayerInfo::STATUS_FRIEND, level, 25 * 3600);
        ASSERT_NE(bar, nullptr);
        const bool wide = level > 99;
        EXPECT_EQ(bar->getFriendLevelLabel()->getString(), std::to_string(level));
        EXPECT_FLOAT_EQ(bar->getFriendLevelLabel()->getPositionX(), wide ? 216.f : 230.f);
        EXPECT_FLOAT_EQ(bar->getTimeLabel()->getPositionX(), wide ? 308.f : 302.f);
        EXPECT_FLOAT_EQ(bar->getTimeUnitSprite()->getPositionX(), wide ? 312.f : 306.f);
        EXPECT_EQ(bar->getTimeLabel()->getString(), "1");
        EXPECT_TRUE(showsFrame(bar->getTimeUnitSprite(), "log_day_y.png"));
        GameCore::sharedGameCore()->accessHome();
        GameCore::releaseGameCore();
        director()->resetForTests();
    }
}

// Tests the visit screen's heads-up layers in a picture: the bar, the friend board and the open menu.
TEST_F(VisitBarTest, APictureOfTheVisitLayers) {
    StatusLayer* bar = visitBar(OtherPlayerInfo::STATUS_REQUEST_RECEIVED, 100, 3 * 86400);
    ASSERT_NE(bar, nullptr);
    OtherPlayerMenuLayer* menu = OtherPlayerMenuLayer::create(nullptr);
    ASSERT_NE(menu, nullptr);
    bar->getParent()->addChild(menu);
    tapOn(menu->getMenuButton());
    frames(20);
    EXPECT_EQ(menu->getMenuState(), MenuLayer::kOpen);
    const engine::Rect board = bar->getFriendBoard()->boundingBox();
    EXPECT_FLOAT_EQ(board.getMaxX(), kWidth - 6.f);
    EXPECT_FLOAT_EQ(board.getMaxY(), kHeight - 16.f);
    // The like button stays clear of the friend board.
    EXPECT_LT(menu->getLikeButton()->boundingBox().getMaxX(), board.getMinX());
    savePicture("visit_heads_up");
}

// Tests that a visit bar has no buttons, so locking changes nothing and nothing can be bought from it.
TEST_F(VisitBarTest, AVisitBarHasNoButtons) {
    StatusLayer* bar = visitBar(OtherPlayerInfo::STATUS_NONE, 5, 40 * 86400);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getMenuButtonList()->count(), 0u);
    EXPECT_EQ(bar->getTimeUnitSprite(), nullptr);  // English: 30 days and no unit past 30 days
    bar->lock();
    bar->unlock();
    for (const engine::Node* board : {static_cast<const engine::Node*>(bar->getFriendBoard()),
                                      static_cast<const engine::Node*>(bar->getStar())}) {
        tapOn(board);
    }
    EXPECT_TRUE(recorder.calls.empty());
    // The visitor's own coins, in the visit digits.
    EXPECT_EQ(bar->getGoldLabel()->getString(), "1500");
    EXPECT_EQ(bar->getGoldLabel()->getTag(), PNAtlas::PNATLAS_TYPE_VISIT_COIN);
}

}  // namespace
}  // namespace statusbar_test
