// The news page: the host's web view under the game server's address, placed
// on the board of the game's own, with the native-view focus held meanwhile.
#include <string>
#include <vector>

#include "MailboxFixture.h"
#include "Util/MenuButton.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/input/TouchDelegate.h"
#include "model/EventManager.h"
#include "model/NewsRow.h"
#include "side/InfoAppNewsLayer.h"

namespace mailboxtest {
namespace {

// What lies under the page: counts the touches that reach it.
class TouchBehind : public engine::TargetedTouchDelegate {
public:
    // The count rises before the touch is claimed, so a zero count means that no touch got as far
    // as this delegate.
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class NewsScene : public RecordingScene, public InfoAppNewsLayerDelegate {
public:
    using RecordingScene::RecordingScene;
    void delegate_closedInfoAppNewsLayer() override { ++closed; }
    bool delegate_executeEventByLoginBonus() override {
        ++loginBonusShown;
        return true;
    }
    int closed = 0;
    int loginBonusShown = 0;
};

class NewsPageTest : public SideScreenTest {
protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so this
        // one has to look for it before it touches the game core.
        if (IsSkipped() || HasFatalFailure()) return;
        GameCore::sharedGameCore()->setDelegate(&newsScene);
    }

    // The page layer in a running scene, with the panel's sheet loaded as the panel has it.
    InfoAppNewsLayer* showNewsLayer() {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_info.plist");
        InfoAppNewsLayer* layer = InfoAppNewsLayer::create(&newsScene);
        show(layer);
        return layer;
    }

    static NewsRow* newsRow(int newsId) {
        auto* row = new NewsRow();
        row->setNewsId(newsId);
        // The pool takes over the reference that new gave, so callers pass the row on without
        // releasing it.
        row->autorelease();
        return row;
    }

    // Declared before newsScene because members are built in this order and the scene is
    // constructed from the log.
    Log newsLog;
    NewsScene newsScene{newsLog};
};

TEST_F(NewsPageTest, ThePageAddressFollowsTheLanguageAndTheNewsId) {
    struct Case {
        const char* name;
        bool japanese;
        int newsId;
        const char* path;
    };
    const Case cases[] = {{"English", false, 12, "/news/en/page_12.php"}, {"Japanese", true, 3, "/news/ja/page_3.php"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useLanguage(c.japanese);
        InfoAppNewsLayer* layer = showNewsLayer();
        // Drops what the host recorded before, so the size check below counts the call made by
        // this case's open and no earlier one.
        testsupport::HostRecord::reset();
        layer->open(newsRow(c.newsId));
        const auto opened = hostCalls("NativeCodeLauncher.openCustomWebView");
        ASSERT_EQ(opened.size(), 1u);
        ASSERT_EQ(opened[0].arguments.size(), 5u);
        // The expected path starts with a slash, so trailing slashes come off the base; otherwise
        // the joined address would hold two in a row.
        std::string base = httpsServer->url("/");
        while (!base.empty() && base.back() == '/') base.pop_back();
        EXPECT_EQ(opened[0].arguments[0], base + c.path);
        layer->close();
    }
}

TEST_F(NewsPageTest, TheWebViewLiesUnderTheBoardsTitleBar) {
    InfoAppNewsLayer* layer = showNewsLayer();
    ASSERT_NE(layer->getNewsBoard(), nullptr);
    // The board, 810 × 500, is centred in the 540 units above the 100-unit banner: its top is at 620.
    EXPECT_EQ(layer->getNewsBoard()->getPosition(), engine::Vec2(568, 370));
    layer->open(newsRow(12));
    const auto opened = hostCalls("NativeCodeLauncher.openCustomWebView");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0].arguments.size(), 5u);
    // The four values are fractions of the 1136 × 640 screen. The second is 44 units of title bar
    // plus the 20 units between the board's top at 620 and the screen's at 640: 64 / 640 = 0.1.
    // The width is 718 / 1136, about 0.632, and the height 408 / 640 = 0.6375.
    const float expected[] = {0.5f, (44.f + 640.f - 620.f) / 640.f, 718.f / 1136.f, 408.f / 640.f};
    // Argument 0 is the address, so the fractions start at index 1; they arrive as text and are
    // parsed before the comparison.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::stof(opened[0].arguments[i + 1]), expected[i], 1e-4) << i;
    EXPECT_TRUE(GameCore::sharedGameCore()->isFocusNativeView());

    engine::Image picture;
    ASSERT_TRUE(renderPicture("news_page", &picture));
}

// The same tap at (100, 100) is made before and after closing. The second one reaching the probe
// shows that the earlier zero came from the open page and not from a probe that never gets
// touches.
TEST_F(NewsPageTest, WhileThePageShowsOnlyItsCloseButtonReacts) {
    InfoAppNewsLayer* layer = showNewsLayer();
    TouchBehind behind;
    touches()->addTargetedDelegate(&behind, -112, true);
    layer->open(newsRow(12));
    stepFrames(2);
    touches()->tap(100, 100);
    touches()->tap(568, 370);
    EXPECT_EQ(behind.touches, 0);
    EXPECT_EQ(newsScene.closed, 0);

    tapOn(layer->getCloseButton());
    EXPECT_EQ(newsScene.closed, 1);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(hostCalls("NativeCodeLauncher.closeCustomWebView").size(), 1u);
    EXPECT_FALSE(GameCore::sharedGameCore()->isFocusNativeView());
    touches()->tap(100, 100);
    EXPECT_EQ(behind.touches, 1);
    // The probe is a local object, so it leaves the dispatcher before the test returns and its
    // storage ends.
    touches()->removeDelegate(&behind);
}

TEST_F(NewsPageTest, ClosingThePageLetsAWaitingEventShow) {
    InfoAppNewsLayer* layer = showNewsLayer();
    layer->open(newsRow(12));
    GameCore* core = GameCore::sharedGameCore();
    core->getEventManager()->stackLoginBonusEvent();
    core->event();
    EXPECT_EQ(newsScene.loginBonusShown, 0);
    // There is no second call to event() here: closing the page must itself bring up the login
    // bonus that was held back.
    layer->close();
    EXPECT_EQ(newsScene.loginBonusShown, 1);
}

}  // namespace
}  // namespace mailboxtest
