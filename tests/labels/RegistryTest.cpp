/*
 * Checks how AtlasManager keeps its registered labels and gauges: who gets rewritten, how often an
 * entry counts and who owns it. One set of test bodies runs over a table of member function
 * pointers, so the label registries are all held to the same rules. A case resets a label to "-",
 * refreshes and looks whether the text changed. Ownership is read from reference counts, which
 * include the autorelease pool's reference until the pool is cleared. The gauges take another type
 * of pointer and so have a fixture of their own, with the ratio 0 in place of "-".
 */
#include <ostream>
#include <string>
#include <vector>

#include "LabelsFixture.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace labels_test {
namespace {

using Operation = void (AtlasManager::*)(engine::LabelAtlas*);
using Refresh = void (AtlasManager::*)();

// One row of the table: the three operations of a registry and a label type for which its refresh
// writes digits.
struct Registry {
    const char* name;
    Operation add;
    Operation remove;
    Refresh refresh;
    PNAtlas::PNATLAS_TYPE type;
};
// Failures name the case.
void PrintTo(const Registry& row, std::ostream* out) { *out << row.name; }

// A new label registry needs only a row here to go through all RegistryTest cases. The rows must
// keep add, remove and refresh of the same registry together, since the compiler accepts any mix
// of them.
const std::vector<Registry> kRegistries = {
    {"Level", &AtlasManager::addLevelAtlases, &AtlasManager::removeLevelAtlases, &AtlasManager::refreshLevelAtlases,
     PNAtlas::PNATLAS_TYPE_LEVEL},
    {"Experience", &AtlasManager::addExperienceAtlases, &AtlasManager::removeExperienceAtlases,
     &AtlasManager::refreshExperienceAtlases, PNAtlas::PNATLAS_TYPE_EXPERIENCE},
    {"Gold", &AtlasManager::addGoldAtlases, &AtlasManager::removeGoldAtlases, &AtlasManager::refreshGoldAtlases,
     PNAtlas::PNATLAS_TYPE_COIN},
    {"Diamond", &AtlasManager::addDiamondAtlases, &AtlasManager::removeDiamondAtlases,
     &AtlasManager::refreshDiamondAtlases, PNAtlas::PNATLAS_TYPE_DIAMOND},
    {"FishHolder", &AtlasManager::addFishHolderAtlases, &AtlasManager::removeFishHolderAtlases,
     &AtlasManager::refreshFishHolderAtlases, PNAtlas::PNATLAS_TYPE_HOLDER_COUNT},
    {"ItemHolder", &AtlasManager::addItemHolderAtlases, &AtlasManager::removeItemHolderAtlases,
     &AtlasManager::refreshItemHolderAtlases, PNAtlas::PNATLAS_TYPE_HOLDER_COUNT},
    {"FriendHolder", &AtlasManager::addFriendHolderAtlases, &AtlasManager::removeFriendHolderAtlases,
     &AtlasManager::refreshFriendHolderAtlases, PNAtlas::PNATLAS_TYPE_FRIEND_COUNT},
};

// Every registry behaves alike as a registry; the player and one aquarium are
// set up so that each refresh writes a text of digits.
class RegistryTest : public LabelsTest, public ::testing::WithParamInterface<Registry> {
protected:
    void SetUp() override {
        LabelsTest::SetUp();
        core()->initSetUp(answer(R"({"total_experience":0,"waterbox_0":{"w_i":1}})"));
    }
    // The parentheses around the ->* expression are needed, because a call binds more tightly than
    // ->*.
    void add(engine::LabelAtlas* label) { (atlases()->*GetParam().add)(label); }
    void remove(engine::LabelAtlas* label) { (atlases()->*GetParam().remove)(label); }
    void refresh() { (atlases()->*GetParam().refresh)(); }
    // Whether a refresh writes the label: its text is reset first.
    bool rewritten(engine::LabelAtlas* label) {
        // Any other text counts as written, the empty one included.
        label->setString("-");
        refresh();
        return label->getString() != "-";
    }
};

TEST_P(RegistryTest, ARegisteredLabelIsRewrittenUntilItIsUnregistered) {
    engine::LabelAtlas* shown = label(GetParam().type);
    engine::LabelAtlas* other = label(GetParam().type);
    ASSERT_TRUE(shown && other);
    add(shown);
    // This label has the right type but is not registered, so the type alone must not get it
    // written.
    EXPECT_FALSE(rewritten(other));
    EXPECT_TRUE(rewritten(shown));
    remove(shown);
    EXPECT_FALSE(rewritten(shown));
}

TEST_P(RegistryTest, EveryLabelOfTheRegistryIsRewritten) {
    engine::LabelAtlas* first = label(GetParam().type);
    engine::LabelAtlas* second = label(GetParam().type);
    ASSERT_TRUE(first && second);
    add(first);
    add(second);
    // rewritten() resets only the label it is given. With this one reset by hand, a single refresh
    // has to write both.
    second->setString("-");
    EXPECT_TRUE(rewritten(first));
    EXPECT_NE(second->getString(), "-");
    remove(first);
    EXPECT_FALSE(rewritten(first));
    EXPECT_TRUE(rewritten(second));
}

TEST_P(RegistryTest, ATwiceRegisteredLabelNeedsTwoUnregistrations) {
    engine::LabelAtlas* shown = label(GetParam().type);
    ASSERT_NE(shown, nullptr);
    shown->retain();
    // Taken after the retain, which keeps the label valid for the last count below whatever the
    // registry releases.
    const unsigned held = shown->getReferenceCount();
    add(shown);
    add(shown);
    // Each registration holds a reference of its own, and each removal gives back one: held + 2,
    // then held + 1, then held.
    EXPECT_EQ(shown->getReferenceCount(), held + 2);
    remove(shown);
    EXPECT_TRUE(rewritten(shown));
    remove(shown);
    EXPECT_FALSE(rewritten(shown));
    EXPECT_EQ(shown->getReferenceCount(), held);
    shown->release();
}

// Removing null or a label that was not added must neither fail nor take out the one that is
// registered.
TEST_P(RegistryTest, NullAndUnknownLabelsChangeNothing) {
    engine::LabelAtlas* shown = label(GetParam().type);
    engine::LabelAtlas* stranger = label(GetParam().type);
    ASSERT_TRUE(shown && stranger);
    add(nullptr);
    add(shown);
    remove(nullptr);
    remove(stranger);
    EXPECT_TRUE(rewritten(shown));
    EXPECT_FALSE(rewritten(stranger));
}

TEST_P(RegistryTest, ARefreshOfAnEmptyRegistryWritesNothingElsewhere) {
    engine::LabelAtlas* elsewhere = label(PNAtlas::PNATLAS_TYPE_LEVEL);
    ASSERT_NE(elsewhere, nullptr);
    // Registered in every other registry.
    for (const Registry& registry : kRegistries) {
        // The add pointer identifies the registry under test. The type would not do, as the fish
        // and item registries share one.
        if (registry.add != GetParam().add) (atlases()->*registry.add)(elsewhere);
    }
    EXPECT_FALSE(rewritten(elsewhere));
}

// The registry keeps its labels alive: a screen that lets its label go
// before unregistering never leaves a dangling entry behind.
TEST_P(RegistryTest, ALabelLetGoByItsScreenStaysAliveWhileRegistered) {
    engine::LabelAtlas* shown = label(GetParam().type);
    ASSERT_NE(shown, nullptr);
    scene->addChild(shown);
    add(shown);
    shown->removeFromParent();
    // Drops the reference left from create(). The scene's went with removeFromParent, so the one
    // still counted is the registry's.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(shown->getReferenceCount(), 1u);
    EXPECT_TRUE(rewritten(shown));

    // Without this reference remove() would drop the last one, and the count below would be read
    // from a destroyed label.
    shown->retain();
    remove(shown);
    EXPECT_EQ(shown->getReferenceCount(), 1u);
    shown->release();
}

TEST_P(RegistryTest, TheRegistryLetsGoOfItsLabelsWithTheGameCore) {
    engine::LabelAtlas* shown = label(GetParam().type);
    ASSERT_NE(shown, nullptr);
    shown->retain();
    add(shown);
    // Registered twice, so both references have to be given back and not just one per label.
    add(shown);
    GameCore::releaseGameCore();
    EXPECT_EQ(shown->getReferenceCount(), 2u);  // ours and the pool's
    shown->release();
}

INSTANTIATE_TEST_SUITE_P(Registries, RegistryTest, ::testing::ValuesIn(kRegistries),
                         [](const ::testing::TestParamInfo<Registry>& info) { return std::string(info.param.name); });

// The gauges register the same way.
class ExperienceBarRegistryTest : public LabelsTest {
protected:
    void SetUp() override {
        LabelsTest::SetUp();
        // Halfway through level 1.
        const int span = PlayerLevel::getLevelUpLine(2) - PlayerLevel::getLevelUpLine(1);
        // The ratio must be above 0 here, since rewritten() resets the bar to 0 and could not tell
        // a refresh that writes 0 from none.
        player()->initPlayerData(answer("{\"total_experience\":" + std::to_string(span / 2) + "}"), false);
    }
    bool rewritten(ProgressBar* bar) {
        bar->setProgressBarRatio(0.f);
        atlases()->refreshExperienceBars();
        return bar->getProgressBarRatio() > 0.f;
    }
};

// After two registrations the first removal leaves the bar in place and the second takes it out.
// The null and the bar that was not added must not disturb that count.
TEST_F(ExperienceBarRegistryTest, ABarIsRewrittenUntilEachRegistrationIsUndone) {
    ProgressBar* bar = gauge();
    ProgressBar* other = gauge();
    ASSERT_TRUE(bar && other);
    atlases()->addExperienceBars(bar);
    atlases()->addExperienceBars(bar);
    atlases()->addExperienceBars(nullptr);
    atlases()->removeExperienceBars(other);
    EXPECT_TRUE(rewritten(bar));
    EXPECT_FALSE(rewritten(other));
    atlases()->removeExperienceBars(bar);
    EXPECT_TRUE(rewritten(bar));
    atlases()->removeExperienceBars(bar);
    EXPECT_FALSE(rewritten(bar));
}

TEST_F(ExperienceBarRegistryTest, ABarLetGoByItsScreenStaysAliveWhileRegistered) {
    ProgressBar* bar = gauge();
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    atlases()->addExperienceBars(bar);
    bar->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    // Scene and pool have let go by now, so this is the registry's reference. The bar stays
    // registered until TearDown releases the game core.
    EXPECT_EQ(bar->getReferenceCount(), 1u);
    EXPECT_TRUE(rewritten(bar));
}

}  // namespace
}  // namespace labels_test
