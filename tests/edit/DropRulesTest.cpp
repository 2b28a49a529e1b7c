// Where a dragged fish or item ends up when the finger lifts: the lamps,
// the other items, the fish and the garden eel, the tank buttons that light
// up under the finger and the ones of a full aquarium that do not, and the
// clamps of the drag.
#include "EditFixture.h"
#include "engine/draw/LabelAtlas.h"
#include "model/FishHolder.h"
#include "support/NodeTouch.h"

namespace edittest {
namespace {

constexpr int kPlant = 11;
constexpr int kLamp = 12;
constexpr int kFish = 1;
constexpr int kEel = 2;
// Where a lamp hangs from the window's top edge.
constexpr float kHanging = -1.f;

struct DropCase {
    const char* name;
    bool isFish;
    int id;
    float startY;
    float releaseY;
    // Where the object stands after the drop; the start for one that goes back.
    float endY;
};

void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

class DropRuleTest : public EditTest, public ::testing::WithParamInterface<DropCase> {
protected:
    float resolve(float y, engine::Sprite* sprite) const {
        return y == kHanging ? 640.f - sprite->boundingBox().size.height : y;
    }
    // Drags the object so that its sprite would stand at `to`, and lifts the finger there.
    template <typename Object>
    void dragSpriteTo(Object* object, const engine::Vec2& to) {
        const engine::Vec2 offset = grip(object) - object->getSprite()->getPosition();
        drag(object, to + offset);
    }
};

const DropCase kDrops[] = {
    {"PlantOnTheSandStays", false, kPlant, 30.f, 20.f, 20.f},
    {"PlantAboveTheSandGoesBack", false, kPlant, 30.f, 200.f, 30.f},
    {"LampOnTheSandStays", false, kLamp, kHanging, 30.f, 30.f},
    {"LampNearTheTopHangsFromIt", false, kLamp, 30.f, kHanging + 1000.f, kHanging},
    {"LampInTheMiddleGoesBack", false, kLamp, 30.f, 250.f, 30.f},
    {"FishStaysWhereReleased", true, kFish, 260.f, 300.f, 300.f},
    {"EelAboveTheSandGoesBack", true, kEel, 40.f, 300.f, 40.f},
    {"EelOnTheSandStays", true, kEel, 40.f, 30.f, 30.f},
};

// Tests the drop rules of a release away from the tank buttons.
TEST_P(DropRuleTest, TheObjectStaysOrGoesBackByItsKind) {
    const DropCase& c = GetParam();
    start();
    Fish* f = c.isFish ? fish(c.id) : nullptr;
    Item* i = c.isFish ? nullptr : item(c.id);
    engine::Sprite* sprite = f ? f->getSprite() : i->getSprite();
    if (f) {
        longPress(f);
    } else {
        longPress(i);
    }
    ASSERT_TRUE(c.isFish ? mode->isFishEditMode() : mode->isItemEditMode());
    const engine::Vec2 startAt(200.f, resolve(c.startY, sprite));
    sprite->setPosition(startAt);
    // A release near the top: 20 points over the hanging place.
    const float releaseY = c.releaseY > 500.f ? resolve(kHanging, sprite) + 20.f : c.releaseY;
    const engine::Vec2 to(260.f, releaseY);
    if (f) {
        dragSpriteTo(f, to);
    } else {
        dragSpriteTo(i, to);
    }
    seconds(1.f);
    const bool back = c.endY == c.startY;
    EXPECT_FLOAT_EQ(sprite->getPositionY(), resolve(c.endY, sprite));
    EXPECT_FLOAT_EQ(sprite->getPositionX(), back ? startAt.x : to.x);
    if (f) {
        EXPECT_TRUE(home->getFishEditLayer()->isBoardVisible()) << "the board comes back when the finger lifts";
        EXPECT_GE(sprite->getVertexZ(), -100.f);
        EXPECT_LE(sprite->getVertexZ(), -10.f);
    } else {
        EXPECT_TRUE(home->getItemEditLayer()->getBoard()->isVisible());
    }
    EXPECT_EQ(f ? static_cast<void*>(fish(c.id)) : static_cast<void*>(item(c.id)), f ? static_cast<void*>(f) : i)
        << "still in the aquarium";
}

INSTANTIATE_TEST_SUITE_P(Drops, DropRuleTest, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// Tests that a fish released on the tank board but off another aquarium's button goes back.
TEST_F(EditTest, AFishReleasedOnTheBoardGoesBack) {
    start();
    Fish* f = fish(kFish);
    longPress(f);
    const engine::Vec2 startAt = f->getSprite()->getPosition();
    // The current aquarium's own button takes nothing.
    drag(f, centreOf(tank(1)));
    seconds(1.f);
    EXPECT_EQ(fish(kFish), f);
    EXPECT_FLOAT_EQ(f->getSprite()->getPositionX(), startAt.x);
    EXPECT_FLOAT_EQ(f->getSprite()->getPositionY(), startAt.y);
}

// Tests that a tank button lights up under the finger, goes back when the finger leaves, and that a full
// aquarium's button never lights, takes nothing and shows its count in orange.
TEST_F(EditTest, OnlyAnAquariumWithRoomLightsUp) {
    start();
    Fish* f = fish(kFish);
    longPress(f);
    auto* full = dynamic_cast<engine::LabelAtlas*>(water->getSelectBoard()->getHoldAtlas(3));
    auto* room = dynamic_cast<engine::LabelAtlas*>(water->getSelectBoard()->getHoldAtlas(2));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(full->getString(), "3/3");
    EXPECT_EQ(full->getColor(), engine::Color3B(255, 134, 44));
    EXPECT_EQ(room->getString(), "0/3");
    EXPECT_EQ(room->getColor(), engine::Color3B(255, 255, 255));

    const engine::Vec2 from = grip(f);
    down(from);
    frames(1);
    moveTo(from, centreOf(tank(2)));
    seconds(0.5f);
    EXPECT_FLOAT_EQ(tank(2)->getScale(), WaterLayer::kLitScale);
    EXPECT_TRUE(testsupport::showsFrame(tank(2), "btn_tank_select.png"));
    moveTo(centreOf(tank(2)), centreOf(tank(3)));
    seconds(0.5f);
    EXPECT_FLOAT_EQ(tank(2)->getScale(), 1.f);
    EXPECT_TRUE(testsupport::showsFrame(tank(2), "btn_tank.png"));
    EXPECT_FLOAT_EQ(tank(3)->getScale(), 1.f) << "the full aquarium does not light";
    up(centreOf(tank(3)));
    EXPECT_EQ(fish(kFish), f) << "a full aquarium takes no fish";
    EXPECT_EQ(waterBox(3)->getWillFishHolder()->getRowset()->count(), 0u);
    EXPECT_FALSE(GameCore::sharedGameCore()->getWaterBoxManager()->getWaitingWillMove());
}

// Tests the drag's clamps: an item keeps to the sand band with one aquarium and may rise with more; a fish
// stays within the window.
TEST_F(EditTest, TheDragKeepsWithinItsBounds) {
    start();
    Item* plant = item(kPlant);
    longPress(plant);
    plant->getSprite()->setPosition(200.f, 30.f);
    engine::Vec2 from = grip(plant);
    down(from);
    frames(1);
    moveTo(from, engine::Vec2(from.x, 300.f));
    EXPECT_GT(plant->getSprite()->getPositionY(), 200.f) << "with three aquariums it may rise to the board";
    up(engine::Vec2(from.x, 300.f));
    closeMode();
    flushCommands();

    Fish* f = fish(kFish);
    longPress(f);
    from = grip(f);
    down(from);
    frames(1);
    moveTo(from, engine::Vec2(2000.f, -500.f));
    EXPECT_FLOAT_EQ(f->getSprite()->getPositionX(), 960.f);
    EXPECT_FLOAT_EQ(f->getSprite()->getPositionY(), 0.f);
    up(engine::Vec2(2000.f, -500.f));
}

// Tests that with one aquarium no board shows and a dragged plant never rises above the sand line.
TEST_F(EditTest, WithOneAquariumThePlantKeepsToTheSand) {
    start(withoutWaterBox(withoutWaterBox(editFixture(), 3), 2));
    ASSERT_EQ(GameCore::sharedGameCore()->getWaterBoxManager()->count(), 1);
    Item* plant = item(kPlant);
    longPress(plant);
    ASSERT_TRUE(mode->isItemEditMode());
    EXPECT_FALSE(water->getSelectBoard()->isVisible());
    EXPECT_FALSE(water->getBoardFlipButton()->isVisible());
    plant->getSprite()->setPosition(200.f, 30.f);
    const engine::Vec2 from = grip(plant);
    down(from);
    frames(1);
    moveTo(from, engine::Vec2(from.x, 400.f));
    EXPECT_FLOAT_EQ(plant->getSprite()->getPositionY(), WindowUtility::resizeY(66));
    up(engine::Vec2(from.x, 400.f));
}


// Tests that a bought aquarium gets its button and count label on the edit board and becomes a drop target.
TEST_F(EditTest, ABoughtAquariumJoinsTheEditBoard) {
    start();
    WaterBox* bought = GameCore::sharedGameCore()->getWaterBoxManager()->buyData(
        testsupport::answer(R"({"exception":0,"waterbox_0":{"w_i":4,"m_c":0,"w_l_d_l":0,"w_b_f":0}})"));
    ASSERT_NE(bought, nullptr);
    home->delegate_successBuyWaterBox(bought);
    ASSERT_NE(tank(4), nullptr);
    EXPECT_NE(water->getSelectBoard()->getHoldAtlas(4), nullptr);
    Fish* f = fish(kFish);
    longPress(f);
    EXPECT_EQ(water->getSelectBoard()->getPageCount(), 2) << "four aquariums page by three";
}

}  // namespace
}  // namespace edittest
