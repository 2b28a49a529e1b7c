/*
 * Checks a layer that queues help pictures by type and shows them one at a time. Calling generate
 * only fills the queue; show takes the first picture whose gate in the delegate says yes, puts it
 * over the backdrop and turns touches on. A touch closes the picture, tells the delegate for some
 * types, and looks for the next one; when none may show, the layer hides and reports its own
 * close. HelpScene plays the delegate, with flags as gates and a log that records the order of the
 * callbacks. Each sprite carries its type number as its user object, which is how the tests tell
 * pictures apart.
 */
#include "DialogFixture.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/OnePointHelpLayerDelegate.h"
#include "engine/Array.h"
#include "engine/Values.h"
#include "engine/draw/Sprite.h"

namespace dialog_test {
namespace {

using Help = OnePointHelpLayer;

// The aquarium scene: gates it opens and closes, and a log of what it hears.
class HelpScene : public OnePointHelpLayerDelegate {
public:
    explicit HelpScene(CallLog& log) : _log(log) {}

    bool delegate_EnableShowHelpTypeDropItem() override { return dropItem; }
    bool delegate_EnableShowHelpTypeAddWaterBox1() override { return addWaterBox1; }
    bool delegate_EnableShowHelpTypeAddWaterBox2() override { return addWaterBox2; }
    bool delegate_EnableShowHelpTypeAddLight() override { return addLight; }
    bool delegate_EnableShowHelpTypeAddBox() override { return addBox; }
    void delegate_closedOnePointHelpLayer() override { _log.push_back("closedOnePointHelpLayer"); }
    void delegate_closedShopLimitItemHelp() override { _log.push_back("closedShopLimitItemHelp"); }
    bool delegate_EventingCheck() override { return eventing; }
    void delegate_showAD_FavoriteRankingPage() override { _log.push_back("showAD_FavoriteRankingPage"); }
    void delegate_showAD_DailyMission() override { _log.push_back("showAD_DailyMission"); }
    void delegate_showAD_GoldFish() override { _log.push_back("showAD_GoldFish"); }

    // Sets all six gates together, so that a test can then flip a single one against the rest.
    void openAll(bool open) { dropItem = addWaterBox1 = addWaterBox2 = addLight = addBox = eventing = open; }

    // Every gate starts closed, so without more setup only the type that has no gate can show.
    bool dropItem = false, addWaterBox1 = false, addWaterBox2 = false, addLight = false, addBox = false,
         eventing = false;

private:
    CallLog& _log;
};

class OnePointHelpLayerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        layer = Help::create(&helpScene);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }

    // The queued pictures' types, in queue order.
    std::vector<int> queuedTypes() {
        std::vector<int> types;
        engine::Array* queue = layer->getQueue();
        for (unsigned i = 0; i < queue->count(); ++i) types.push_back(typeOf(queue->objectAtIndex(i)));
        return types;
    }
    static int typeOf(engine::Ref* picture) {
        // A missing user object, or one that is no Integer, gives -1. That is none of the types 0
        // to 11, so such a picture fails a comparison instead of crashing the test.
        auto* type = dynamic_cast<engine::Integer*>(static_cast<engine::Node*>(picture)->getUserObject());
        return type ? type->getValue() : -1;
    }
    // Tag 1 is the picture on show and tag 0 the backdrop. With nothing on show the lookup gives
    // null, which shownType turns into -1.
    engine::Sprite* shown() { return static_cast<engine::Sprite*>(layer->getChildByTag(1)); }
    int shownType() { return shown() ? typeOf(shown()) : -1; }
    // The picture file a sprite was made from.
    static engine::Texture2D* pictureFile(const char* name) {
        // The texture cache is asked by full path, so the bare name is resolved first. Sprites
        // made from one file share its texture, which lets the tests compare pointers.
        return engine::TextureCache::getInstance()->textureForKey(
            engine::FileUtils::getInstance()->fullPathForFilename(name));
    }

    // The log is declared before the scene that refers to it, so it is built first and destroyed
    // last.
    CallLog log;
    HelpScene helpScene{log};
    Help* layer = nullptr;
};

TEST_F(OnePointHelpLayerTest, StartsHiddenWithAnEmptyQueueOverABlackBackdrop) {
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isShowing());
    EXPECT_EQ(layer->getQueue()->count(), 0u);
    auto* backdrop = static_cast<engine::Sprite*>(layer->getChildByTag(0));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getContentSize(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(backdrop->getColor(), engine::Color3B(0, 0, 0));
    // An opacity of 204 out of 255 is 80 percent.
    EXPECT_EQ(backdrop->getOpacity(), 204);
    EXPECT_FALSE(layer->show());
}

struct PictureCase {
    int type;
    std::vector<const char*> files;
};

TEST_F(OnePointHelpLayerTest, EachTypeQueuesItsPictures) {
    const PictureCase cases[] = {
        {0, {"txt_tutorial_visit.png"}},
        {1, {"txt_tutorial_tank0.png"}},
        {2, {"txt_tutorial_tank1.png", "txt_tutorial_tank2.png"}},
        {3, {"help_event2202.png"}},
        {4, {"help_rank.png"}},
        {5, {"help_like_friend.png"}},
        {6, {"help_dairy.png"}},
        {7, {"help_goldfish.png"}},
        {8, {"help_light_1.png"}},
        {9, {"help_light_2.png"}},
        {10, {"txt_tutorial_inventory0.png"}},
        {11, {"txt_tutorial_inventory1.png"}},
    };
    for (const PictureCase& c : cases) {
        // Nothing is shown in this loop, so the queue keeps growing and each row is checked from
        // the count it started with.
        const unsigned before = layer->getQueue()->count();
        layer->generate(c.type);
        ASSERT_EQ(layer->getQueue()->count(), before + c.files.size()) << c.type;
        for (size_t i = 0; i < c.files.size(); ++i) {
            auto* picture = static_cast<engine::Sprite*>(layer->getQueue()->objectAtIndex(before + i));
            EXPECT_EQ(typeOf(picture), c.type);
            ASSERT_NE(pictureFile(c.files[i]), nullptr) << c.files[i];
            EXPECT_EQ(picture->getTexture(), pictureFile(c.files[i])) << c.files[i];
        }
    }
    // These are the numbers just outside the known types 0 to 11. The twelve types bring 13
    // pictures because type 2 has two.
    layer->generate(-1);
    layer->generate(12);
    EXPECT_EQ(layer->getQueue()->count(), 13u) << "unknown types queue nothing";
    EXPECT_FALSE(layer->isVisible()) << "queuing shows nothing";
}

TEST_F(OnePointHelpLayerTest, TypeAlreadyWaitingIsNotQueuedAgain) {
    // The check is made by type, before any picture is added. The first call queues both pictures
    // of type 2 and the second call none, which gives 2, 2, 6 and not six entries.
    layer->generate(Help::OnePointHelpTypeAddWaterBox2);
    layer->generate(Help::OnePointHelpTypeAddWaterBox2);
    layer->generate(Help::OnePointHelpTypeDailyMission);
    layer->generate(Help::OnePointHelpTypeDailyMission);
    EXPECT_EQ(queuedTypes(), (std::vector<int>{2, 2, 6}));
}

struct GateCase {
    int type;
    // Pointing at a member lets the table name a gate and the test flip just that flag on the
    // scene.
    bool HelpScene::*gate;  // null: no gate
};

// Each picture waits for its own gate; the shop notice needs none.
TEST_F(OnePointHelpLayerTest, EachPictureWaitsForItsGate) {
    const GateCase cases[] = {
        {0, &HelpScene::dropItem},     {1, &HelpScene::addWaterBox1},
        {2, &HelpScene::addWaterBox2}, {3, nullptr},
        {4, &HelpScene::eventing},     {5, &HelpScene::eventing},
        {6, &HelpScene::eventing},     {7, &HelpScene::eventing},
        {8, &HelpScene::addLight},     {9, &HelpScene::addLight},
        {10, &HelpScene::addBox},      {11, &HelpScene::addBox},
    };
    for (const GateCase& c : cases) {
        // A new layer for each row keeps pictures of other types out of the queue, so show can
        // only pick the type under test.
        Help* help = Help::create(&helpScene);
        scene->addChild(help);
        help->generate(c.type);
        helpScene.openAll(true);
        if (c.gate) {
            // The gate is tried both ways: with all others open it alone must hold the picture
            // back, and with all others closed it alone must let it through. A type tied to the
            // wrong gate fails the first check already.
            helpScene.*c.gate = false;
            EXPECT_FALSE(help->show()) << c.type;
            EXPECT_FALSE(help->isVisible()) << c.type;
            EXPECT_GT(help->getQueue()->count(), 0u) << c.type;
            helpScene.openAll(false);
            helpScene.*c.gate = true;
        } else {
            // With every gate closed, type 3 must still show.
            helpScene.openAll(false);
        }
        EXPECT_TRUE(help->show()) << c.type;
        EXPECT_TRUE(help->isVisible()) << c.type;
        // The layer is still open here, so it is taken out before the next row adds its own.
        help->removeFromParent();
    }
}

TEST_F(OnePointHelpLayerTest, ShownPictureIsCentredOverTheBackdropAndSwallowsTouches) {
    CallLog behindLog;
    TouchBehind dialog(behindLog, "dialog"), pushPopUp(behindLog, "push");
    touches()->addTargetedDelegate(&dialog, -299, true);
    touches()->addTargetedDelegate(&pushPopUp, -304, true);

    layer->generate(Help::OnePointHelpTypeShopLimitItem);
    ASSERT_TRUE(layer->show());
    EXPECT_TRUE(layer->isShowing());
    EXPECT_TRUE(layer->isTouchEnabled());
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    // The picture on show has already left the queue, so an empty queue does not mean that nothing
    // is on screen; isShowing tells that.
    EXPECT_EQ(layer->getQueue()->count(), 0u);
    EXPECT_FALSE(layer->show()) << "one at a time";

    // The tap is near the window's corner, not at its centre: the place of the touch does not
    // matter for closing.
    touches()->tap(3, 3);
    EXPECT_TRUE(behindLog.empty());
    // The type's own close is told before the close of the whole layer.
    EXPECT_EQ(log, (CallLog{"closedShopLimitItemHelp", "closedOnePointHelpLayer"}));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(shown(), nullptr);
    touches()->tap(3, 3);
    // With the layer hidden the same tap reaches the handler at -304, which is asked before the
    // one at -299 and swallows it.
    EXPECT_EQ(behindLog, CallLog{"push"});

    touches()->removeDelegate(&dialog);
    touches()->removeDelegate(&pushPopUp);
}

TEST_F(OnePointHelpLayerTest, ShowWhileShowingChangesNothing) {
    helpScene.openAll(true);
    layer->generate(Help::OnePointHelpTypeAddLight1);
    layer->generate(Help::OnePointHelpTypeAddLight2);
    ASSERT_TRUE(layer->show());
    engine::Sprite* first = shown();
    EXPECT_FALSE(layer->show());
    EXPECT_EQ(shown(), first);
    // Type 8 is on show and type 9 still waits, so the refused show took nothing from the queue.
    EXPECT_EQ(queuedTypes(), std::vector<int>{9});
}

// Two pictures of type 2, each closed by a touch, then the layer closes.
TEST_F(OnePointHelpLayerTest, PicturesOfOneTypeShowOneAfterTheOther) {
    helpScene.addWaterBox2 = true;
    layer->generate(Help::OnePointHelpTypeAddWaterBox2);
    layer->generate(Help::OnePointHelpTypeAddWaterBox2);
    ASSERT_TRUE(layer->show());
    engine::Texture2D* second = pictureFile("txt_tutorial_tank2.png");
    EXPECT_EQ(shown()->getTexture(), pictureFile("txt_tutorial_tank1.png"));
    touches()->tap(10, 10);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getTexture(), second);
    EXPECT_TRUE(layer->isVisible());
    // No close is reported while another picture takes over, and type 2 has no report of its own.
    EXPECT_TRUE(log.empty());
    touches()->tap(10, 10);
    EXPECT_EQ(log, CallLog{"closedOnePointHelpLayer"});
    EXPECT_FALSE(layer->isVisible());
}

// Pictures passed over keep their places for a later show.
TEST_F(OnePointHelpLayerTest, PictureWhoseGateSaysNoWaitsInItsPlace) {
    // The queue is 4, 3, 7 and all gates are closed. Type 3 needs no gate, so show passes over 4
    // and takes 3 from the middle; after the touch 7 is refused as well and the layer closes with
    // 4 and 7 left.
    layer->generate(Help::OnePointHelpTypeFavoriteRanking);
    layer->generate(Help::OnePointHelpTypeShopLimitItem);
    layer->generate(Help::OnePointHelpTypeGoldFish);
    ASSERT_TRUE(layer->show());
    EXPECT_EQ(shownType(), 3);
    touches()->tap(10, 10);
    EXPECT_EQ(log, (CallLog{"closedShopLimitItemHelp", "closedOnePointHelpLayer"}));
    EXPECT_EQ(queuedTypes(), (std::vector<int>{4, 7}));

    // Opening a gate shows nothing by itself; the scene has to call show again.
    helpScene.eventing = true;
    ASSERT_TRUE(layer->show());
    EXPECT_EQ(shownType(), 4);
    touches()->tap(10, 10);
    EXPECT_EQ(shownType(), 7);
    touches()->tap(10, 10);
    // The log runs on from the first round. Type 4 reports its page when it closes, type 7 reports
    // nothing, and the layer's own close comes once for each of the two shows.
    EXPECT_EQ(log, (CallLog{"closedShopLimitItemHelp", "closedOnePointHelpLayer", "showAD_FavoriteRankingPage",
                            "closedOnePointHelpLayer"}));
    EXPECT_EQ(layer->getQueue()->count(), 0u);
}

// A scene that logs when the inventory-box gate is asked.
class GateLoggingScene : public HelpScene {
public:
    explicit GateLoggingScene(CallLog& log) : HelpScene(log), _log(log) {}
    bool delegate_EnableShowHelpTypeAddBox() override {
        _log.push_back("gate:AddBox");
        return addBox;
    }

private:
    // The log in HelpScene is private, so this class keeps a second reference to the same one.
    CallLog& _log;
};

// The daily-mission close is told before the next picture is looked for; the
// whole help's close comes last, once nothing more may show.
TEST_F(OnePointHelpLayerTest, ClosingTellsTheSceneInOrder) {
    GateLoggingScene gateLogging(log);
    gateLogging.eventing = true;
    // The fixture's own layer is in the scene too, but it is hidden with touches off, so the tap
    // below goes to this one.
    Help* help = Help::create(&gateLogging);
    scene->addChild(help);
    help->generate(Help::OnePointHelpTypeDailyMission);
    help->generate(Help::OnePointHelpTypeAddBox1);
    ASSERT_TRUE(help->show());
    // Gates may already have been asked while showing; only what the touch causes should be
    // compared.
    log.clear();

    touches()->tap(10, 10);
    EXPECT_EQ(log, (CallLog{"showAD_DailyMission", "gate:AddBox", "closedOnePointHelpLayer"}));
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(help->isShowing());
    // The picture of type 10 was refused by its gate and still waits after the layer has closed.
    EXPECT_EQ(help->getQueue()->count(), 1u);
}

// HelpScene would log showAD_GoldFish if it were called, so the single entry proves that this
// picture closes without a report of its own.
TEST_F(OnePointHelpLayerTest, GoldFishCloseIsNotReported) {
    helpScene.eventing = true;
    layer->generate(Help::OnePointHelpTypeGoldFish);
    ASSERT_TRUE(layer->show());
    touches()->tap(10, 10);
    EXPECT_EQ(log, CallLog{"closedOnePointHelpLayer"});
}

TEST_F(OnePointHelpLayerTest, MissingPictureIsNotQueued) {
    // Another art size that lacks the first tank-2 picture: only the second is queued.
    draw_test::writePng(dir.file("txt_tutorial_tank2.png"), 40, 30);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({dir.path()});
    // Resolved paths are cached, so without the purge a name found earlier could still lead to its
    // old file.
    files->purgeCachedEntries();
    layer->generate(Help::OnePointHelpTypeAddWaterBox2);
    layer->generate(Help::OnePointHelpTypeDropItem);
    // Type 0 has lost its only picture and leaves no entry at all, while type 2 keeps one of its
    // two.
    EXPECT_EQ(queuedTypes(), std::vector<int>{2});
    EXPECT_EQ(static_cast<engine::Sprite*>(layer->getQueue()->objectAtIndex(0))->getContentSize(),
              engine::Size(40, 30));
}

}  // namespace
}  // namespace dialog_test
