// A picture of the home scene with its status bar and the open menu board.
#include "StatusBarFixture.h"
#include "scene/SelfMenuLayer.h"

namespace statusbar_test {
namespace {

class HeadsUpPictureTest : public HeadsUpTest {};

// Tests that the home scene shows the status bar on top and the menu board open at the bottom.
TEST_F(HeadsUpPictureTest, TheHomeShowsTheStatusBarAndTheOpenMenu) {
    for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    frames(30);
    MenuLayer* menu = home->getMenuLayer();
    tapOn(menu->getMenuButton());
    frames(20);
    ASSERT_EQ(menu->getMenuState(), MenuLayer::kOpen);

    // Both layers hold their pieces inside the window.
    StatusLayer* bar = home->getStatusLayer();
    for (int tag : {StatusLayer::kMailBoxTag, StatusLayer::kGoldTag, StatusLayer::kDiamondTag,
                    StatusLayer::kHolderTag, StatusLayer::kRankingTag}) {
        SCOPED_TRACE(tag);
        const MenuButton* button = bar->getButton(tag);
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->boundingBox();
        EXPECT_GE(box.getMinX(), 0.f);
        EXPECT_LE(box.getMaxX(), kWidth);
        EXPECT_LE(box.getMaxY(), kHeight);
        EXPECT_GT(box.getMinY(), kHeight / 2);
    }
    EXPECT_GE(menu->getBoard()->boundingBox().getMinY(), 0.f);
    EXPECT_LE(menu->getBoard()->boundingBox().getMaxX(), kWidth);

    savePicture("home_heads_up");
}

}  // namespace
}  // namespace statusbar_test
