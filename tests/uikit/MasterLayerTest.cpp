/*
 * Checks that a screen layer locks, unlocks and re-measures its buttons through its button list
 * and not through its children. The three-button layer keeps one child out of that list as a
 * control: whatever a walk over the list does, this button goes on answering as before. Taps go
 * through the touch dispatcher and the click log records the tags that answered, so the tests
 * judge by what a player could press. The rest covers an empty list, the list's ownership of its
 * buttons and the plain measures of the app list.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "Util/AppList.h"
#include "Util/MasterLayer.h"
#include "Util/MenuButton.h"
#include "engine/Array.h"
#include "engine/Scene.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using uikit_test::ClickLog;
using uikit_test::UiKitTest;

namespace {

// A screen layer with three buttons in a row, the middle one kept out of the list.
class ThreeButtonLayer : public MasterLayer {
public:
    static ThreeButtonLayer* create(MenuButtonDelegate* delegate) {
        // The layer comes back autoreleased, so a test adds it to the scene or retains it before
        // running a frame.
        ThreeButtonLayer* layer = new ThreeButtonLayer();
        layer->init();
        layer->autorelease();
        for (int tag = 1; tag <= 3; ++tag) {
            MenuButton* button = MenuButton::create("button.png", delegate);
            button->setTag(tag);
            // Centres at x 200, 400 and 600, all at y 100 in the layer.
            button->setPosition(200.f * static_cast<float>(tag), 100.f);
            layer->addChild(button);
            if (tag != 2) layer->_menuButtonList->addObject(button);
        }
        return layer;
    }
    // Opens the list to entries of other types, which the layer's own building does not put there.
    void appendToList(Ref* object) { _menuButtonList->addObject(object); }
};

class MasterLayerTest : public UiKitTest {
protected:
    // Taps the three original places, wherever the layer is now, and returns the tags that
    // answered in tap order. Clearing first keeps earlier taps out of the result.
    std::vector<int> tapAll() {
        clicks.tags.clear();
        for (int tag = 1; tag <= 3; ++tag) touches()->tap(200.f * static_cast<float>(tag), 100.f);
        return clicks.tags;
    }

    ClickLog clicks;
};

TEST_F(MasterLayerTest, LockAndUnlockReachTheListedButtonsOnly) {
    ThreeButtonLayer* layer = ThreeButtonLayer::create(&clicks);
    scene->addChild(layer);
    EXPECT_EQ(tapAll(), (std::vector<int>{1, 2, 3}));
    layer->menuButtonLock();
    // Button 2 is a child but not listed, so the lock passes it by.
    EXPECT_EQ(tapAll(), std::vector<int>{2});
    layer->menuButtonUnlock();
    EXPECT_EQ(tapAll(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MasterLayerTest, RefreshMeasuresTheListedButtonsAfterTheLayerMoved) {
    ThreeButtonLayer* layer = ThreeButtonLayer::create(&clicks);
    scene->addChild(layer);
    layer->setPosition(0, 300);
    EXPECT_EQ(tapAll(), (std::vector<int>{1, 2, 3}));  // still at their old places
    layer->menuButtonRefreshFixBoundingBox();
    // Buttons 1 and 3 now answer at 100 + 300 = 400. Button 2 was not measured again and still
    // answers at its old place.
    EXPECT_EQ(tapAll(), std::vector<int>{2});
    clicks.tags.clear();
    for (int tag = 1; tag <= 3; ++tag) touches()->tap(200.f * static_cast<float>(tag), 400.f);
    EXPECT_EQ(clicks.tags, (std::vector<int>{1, 3}));
}

TEST_F(MasterLayerTest, WalksStopAtAnEntryThatIsNoButton) {
    ThreeButtonLayer* layer = ThreeButtonLayer::create(&clicks);
    scene->addChild(layer);
    Array* list = layer->getMenuButtonList();
    ASSERT_EQ(list->count(), 2u);
    // The second button moves behind an entry that is no button.
    Ref* third = list->objectAtIndex(1);
    // Our own reference keeps the button valid between leaving the list and being added again.
    third->retain();
    list->removeObjectAtIndex(1);
    layer->appendToList(Node::create());
    layer->appendToList(third);
    third->release();
    layer->menuButtonLock();
    // The list now holds button 1, a plain node, button 3. The lock reaches 1 and ends at the
    // node, so 3 stays open, as does the unlisted 2.
    EXPECT_EQ(tapAll(), (std::vector<int>{2, 3}));
}

TEST_F(MasterLayerTest, LayerWithoutButtonsLocksWithoutEffect) {
    MasterLayer* layer = MasterLayer::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getMenuButtonList(), nullptr);
    EXPECT_EQ(layer->getMenuButtonList()->count(), 0u);
    layer->menuButtonLock();
    layer->menuButtonUnlock();
    layer->menuButtonRefreshFixBoundingBox();
    EXPECT_EQ(layer->getMenuButtonList()->count(), 0u);
}

TEST_F(MasterLayerTest, ListHoldsItsButtonsUntilTheLayerGoes) {
    ThreeButtonLayer* layer = ThreeButtonLayer::create(&clicks);
    // The layer is in no scene, so this reference alone carries it through the frame and lets the
    // release below destroy it.
    layer->retain();
    Ref* first = layer->getMenuButtonList()->objectAtIndex(0);
    first->retain();
    static_cast<Node*>(first)->removeFromParent();
    // Lets the pending autoreleases run out, so that the count shows lasting owners only.
    frame();
    EXPECT_EQ(first->getReferenceCount(), 2u);  // ours and the list's
    layer->release();
    // The list went with the layer and gave up its reference, leaving ours, which the last line
    // returns.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
}

TEST_F(MasterLayerTest, AppListMeasuresStartAtZeroAndKeepWhatIsSet) {
    AppList* list = AppList::create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getListContentSize(), Size());
    EXPECT_EQ(list->getTopY(), 0.f);
    EXPECT_EQ(list->getBottomY(), 0.f);
    EXPECT_EQ(list->getListWidth(), 0.f);
    EXPECT_EQ(list->getListHeight(), 0.f);
    EXPECT_EQ(list->getScreenSize(), Size());

    // Each measure is stored by itself: the top and bottom lie 540 - 100 = 440 apart, yet the
    // height reads back as the 1200 it was given.
    list->setTopY(540.f);
    list->setBottomY(100.f);
    list->setListWidth(800.f);
    list->setListHeight(1200.f);
    list->setScreenSize(Size(960.f, 640.f));
    EXPECT_EQ(list->getTopY(), 540.f);
    EXPECT_EQ(list->getBottomY(), 100.f);
    EXPECT_EQ(list->getListWidth(), 800.f);
    EXPECT_EQ(list->getListHeight(), 1200.f);
    EXPECT_EQ(list->getScreenSize(), Size(960.f, 640.f));
    EXPECT_NE(list->getMenuButtonList(), nullptr);
}

}  // namespace
