// The aquarium layer on the home scene: item depth by height, the darkness by
// light level (in the picture too), the depth reshuffle, the fish lookup by
// rank within its group, the hearts of pairs.
#include "AquariumFixture.h"
#include "Util/AppToolBox.h"
#include "engine/draw/ParticleBatchNode.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "fish/FishBatchManager.h"
#include "model/FishGroup.h"

namespace modestest {
namespace {

class WaterLayerTest : public AquariumTest {};

// Tests the depth of an item by its height on the sand, and the overlays' own depths.
TEST_F(WaterLayerTest, ItemDepthByHeight) {
    const struct {
        const char* name;
        int type;
        float y;
        float depth;
    } cases[] = {
        {"low on the sand", 20, 10.f, -30.f},     {"at the bottom", 20, 0.f, -20.f},
        {"at the sand's top", 20, 66.f, -86.f},   {"high up", 20, 200.f, -86.f},
        {"just below the top", 20, 65.f, -85.f},  {"the night sky anywhere", 246, 10.f, -100.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(WaterLayer::itemVertexZ(c.type, c.y), c.depth);
    }
    // Placed again with force, an item takes the depth of its height; the snow keeps its own.
    Item* plant = itemOfType(20);
    plant->getSprite()->setPositionY(10.f);
    plant->getSprite()->removeFromParent();
    water->putItem(plant, true);
    EXPECT_FLOAT_EQ(plant->getSprite()->getVertexZ(), -30.f);
    Item* snow = itemOfType(208);
    const float snowDepth = snow->getSprite()->getVertexZ();
    snow->getSprite()->removeFromParent();
    water->putItem(snow, true);
    EXPECT_FLOAT_EQ(snow->getSprite()->getVertexZ(), snowDepth);
    // Without force a placed item keeps its depth.
    plant->getSprite()->setPositionY(200.f);
    plant->getSprite()->removeFromParent();
    water->putItem(plant, false);
    EXPECT_FLOAT_EQ(plant->getSprite()->getVertexZ(), -30.f);
}

// Tests that the darkness follows the pending light level, and that the picture darkens with it.
TEST_F(WaterLayerTest, DarknessOpacityByLightLevel) {
    EXPECT_FLOAT_EQ(WaterLayer::darknessOpacity(0), 0.f);
    EXPECT_FLOAT_EQ(WaterLayer::darknessOpacity(1), 0.4f);
    EXPECT_FLOAT_EQ(WaterLayer::darknessOpacity(2), 0.7f);
    EXPECT_FLOAT_EQ(WaterLayer::darknessOpacity(3), 0.f);

    parkAll();
    const engine::Vec2 probe(480.f, 400.f);
    auto brightness = [&](const engine::Image& picture) {
        const std::size_t at = (static_cast<std::size_t>(picture.getHeight() - 1 - static_cast<int>(probe.y)) *
                                    picture.getWidth() + static_cast<std::size_t>(probe.x)) * 4;
        return picture.getData()[at] + picture.getData()[at + 1] + picture.getData()[at + 2];
    };
    WaterBox* box = currentWaterBox();
    ASSERT_EQ(box->getLightDarkLevelTmp(), 0u);
    frames(1);
    EXPECT_FLOAT_EQ(water->getDarknessOpacity(), 0.f);
    engine::Image light;
    ASSERT_TRUE(director()->renderPicture(&light));
    int last = brightness(light);
    for (unsigned level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        box->nextLightDarkLevel();
        frames(1);
        EXPECT_FLOAT_EQ(water->getDarknessOpacity(), WaterLayer::darknessOpacity(level));
        engine::Image dark;
        ASSERT_TRUE(director()->renderPicture(&dark));
        EXPECT_LT(brightness(dark), last);
        last = brightness(dark);
        if (level == 2) EXPECT_TRUE(engine::saveImageFile(dark, "aquarium_dark.png"));
    }
    // Darkness off (the edit modes) clears it.
    water->setDarknessOn(false);
    frames(1);
    EXPECT_FLOAT_EQ(water->getDarknessOpacity(), 0.f);
}

// Tests that the reshuffle gives lone fish new depths but never two fish that overlap.
TEST_F(WaterLayerTest, TheReshuffleLeavesOverlappingFishAlone) {
    parkAll();
    place(fishAt(0), 300.f, 300.f, -40.f);
    place(fishAt(1), 310.f, 300.f, -60.f);
    place(fishAt(2), 800.f, 500.f, -50.f);
    bool loneMoved = false;
    for (int i = 0; i < 5; ++i) {
        water->checkNoContainItem();
        EXPECT_FLOAT_EQ(fishAt(0)->getSprite()->getVertexZ(), -40.f);
        EXPECT_FLOAT_EQ(fishAt(1)->getSprite()->getVertexZ(), -60.f);
        const float z = fishAt(2)->getSprite()->getVertexZ();
        EXPECT_GE(z, -100.f);
        EXPECT_LE(z, -10.f);
        loneMoved = loneMoved || z != -50.f;
    }
    EXPECT_TRUE(loneMoved);
}

// Tests that a fish is found by species, kind and rank within its group, and that its batch node stays
// while any aquarium holds one.
TEST_F(WaterLayerTest, ExistFishChecksTheRankWithinTheGroup) {
    Fish* fish = fishAt(0);
    const int type = fish->getFishType();
    const int kind = fish->getKindType();
    const int rank = fish->getRank();
    EXPECT_TRUE(water->existFish(type, rank, kind));
    EXPECT_FALSE(water->existFish(type, rank + 1, kind));
    EXPECT_FALSE(water->existFish(type, rank, kind + 1));
    EXPECT_TRUE(water->existItem(75));
    EXPECT_FALSE(water->existItem(76));

    engine::SpriteBatchNode* batch = water->getFishBatchManager()->getBatchNode(type, rank, kind);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), water->getObjectNode());
    water->removeBatchNodeFish(type, rank, kind);
    EXPECT_EQ(water->getFishBatchManager()->getBatchNode(type, rank, kind), batch);
    EXPECT_EQ(batch->getParent(), water->getObjectNode());
}

// Tests that a pair's heart goes into the heart batch through the aquarium.
TEST_F(WaterLayerTest, APairsHeartShowsInTheHeartBatch) {
    engine::ParticleSystemQuad* heart = AppToolBox::createParticle("heart.plist");
    ASSERT_NE(heart, nullptr);
    currentWaterBox()->delegate_showHeartParticle(heart);
    EXPECT_EQ(heart->getParent(), water->getParticleBatchNodeHeart());
    EXPECT_EQ(heart->getTexture(), water->getParticleBatchNodeHeart()->getTexture());
}

// Tests that a tank switch empties the layer of the old tank and fills it with the new one.
TEST_F(WaterLayerTest, EmptyingAndFillingOnASwitch) {
    WaterBox* old = currentWaterBox();
    water->resetSwitchWaterBox(old);
    for (engine::Ref* ref : *old->getFishes()) EXPECT_EQ(static_cast<Fish*>(ref)->getSprite()->getParent(), nullptr);
    for (engine::Ref* ref : *old->getItems()) EXPECT_EQ(static_cast<Item*>(ref)->getSprite()->getParent(), nullptr);
    EXPECT_EQ(water->getBatchNodeCleaning()->getChildrenCount(), 0u);
    EXPECT_EQ(water->getBatchNodeDropitem()->getChildrenCount(), 0u);
    water->initSwitchWaterBox(old);
    for (engine::Ref* ref : *old->getFishes()) EXPECT_NE(static_cast<Fish*>(ref)->getSprite()->getParent(), nullptr);
    for (engine::Ref* ref : *old->getItems()) EXPECT_NE(static_cast<Item*>(ref)->getSprite()->getParent(), nullptr);
}

}  // namespace
}  // namespace modestest
