/*
 * Checks how a FishHolder sorts its fish into groups by species and kind, finds them by id and
 * lists them in purchase order. Fish are made by the factory helper and added through add, and the
 * tests then compare the holder's groups, ids and pointers. The last test needs no holder or
 * fixture: it asks bare FishGroup objects which species may school.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AquariumFixture.h"
#include "engine/Array.h"
#include "model/FishGroup.h"
#include "model/FishHolder.h"
#include "model/FishHolderDelegate.h"

namespace {

using aquariumtest::AquariumTest;

class Owner : public FishHolderDelegate {
public:
    int delegate_getWaterBoxId() override { return 4; }
};

class FishHolderTest : public AquariumTest {
protected:
    // The holder is given this object's address. TearDown releases the holder before the fixture's
    // members are destroyed, so the owner outlives that release.
    Owner owner;
    FishHolder* holder = nullptr;
    void SetUp() override {
        AquariumTest::SetUp();
        holder = keep(new FishHolder(&owner));
    }
    Fish* add(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kind, int id) {
        Fish* fish = aquariumtest::makeFish(type, kind, id);
        holder->addRow(fish);
        return fish;
    }
    static std::vector<int> idsOf(engine::Array* fishes) {
        std::vector<int> ids;
        for (engine::Ref* fish : *fishes) ids.push_back(static_cast<Fish*>(fish)->getId());
        return ids;
    }
    std::vector<std::pair<int, int>> groups() {
        std::vector<std::pair<int, int>> variants;
        for (engine::Ref* object : *holder->getGroupRowset()) {
            auto* group = static_cast<FishGroup*>(object);
            variants.push_back({group->getType(), group->getKindType()});
        }
        return variants;
    }
};

TEST_F(FishHolderTest, GroupsAppearAndDisappearWithTheirFish) {
    Fish* a = add(5, 0, 1);
    add(5, 1, 2);
    Fish* c = add(9, 0, 3);
    add(5, 0, 4);
    EXPECT_EQ(groups(), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {9, 0}}));
    // Fish 4 was added last but joins the group of fish 1, so it is listed before 2 and 3.
    EXPECT_EQ(idsOf(holder->getRowset()), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(holder->count(), 4u);

    holder->removeRow(c);
    EXPECT_EQ(groups(), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}}));
    holder->removeRow(a);
    // Fish 4 is still in group {5, 0}, so the group stays after fish 1 has left.
    EXPECT_EQ(groups(), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}}));
    EXPECT_EQ(holder->count(), 2u);
    // Back again: a new group at the end.
    add(9, 0, 5);
    EXPECT_EQ(groups(), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {9, 0}}));

    // A fish of no group, and null, change nothing.
    Fish* stranger = aquariumtest::makeFish(5, 0, 1);
    // The stranger matches group {5, 0} in species and kind but was never added, so fish 4 must
    // stay there.
    holder->removeRow(stranger);
    holder->removeRow(nullptr);
    holder->addRow(nullptr);
    EXPECT_EQ(holder->count(), 3u);

    holder->removeAllRow();
    EXPECT_TRUE(groups().empty());
    EXPECT_EQ(holder->count(), 0u);
    EXPECT_EQ(holder->_selectId(2, 5, 1), nullptr);
}

TEST_F(FishHolderTest, AFishIsFoundByIdInTheGroupOfItsSpeciesAndKind) {
    Fish* normal = add(5, 0, 7);
    Fish* gold = add(5, 1, 7);
    EXPECT_EQ(holder->_selectId(7, 5, 0), normal);
    EXPECT_EQ(holder->_selectId(7, 5, 1), gold);
    EXPECT_EQ(holder->_selectId(7, 6, 0), nullptr);
    EXPECT_EQ(holder->_selectId(8, 5, 0), nullptr);
    // Two fish of one group with one id: the first is found, then the other.
    Fish* twin = add(5, 0, 7);
    EXPECT_EQ(holder->_selectId(7, 5, 0), normal);
    holder->removeRow(normal);
    EXPECT_EQ(holder->_selectId(7, 5, 0), twin);
}

// The holder lists 7, 5, 3, 5, since both fish of species 1 share a group. Sorting gives 3, 5, 5,
// 7, and the pointers show which 5 comes first, as the ids cannot.
TEST_F(FishHolderTest, PurchaseOrderSortsByIdAndKeepsEqualIdsInHolderOrder) {
    Fish* seven = add(1, 0, 7);
    add(2, 0, 3);
    Fish* firstFive = add(1, 0, 5);
    Fish* secondFive = add(3, 0, 5);
    engine::Array* ordered = holder->getRowsetOrderBuy();
    EXPECT_EQ(idsOf(ordered), (std::vector<int>{3, 5, 5, 7}));
    EXPECT_EQ(ordered->objectAtIndex(1), firstFive);
    EXPECT_EQ(ordered->objectAtIndex(2), secondFive);
    EXPECT_EQ(ordered->objectAtIndex(3), seven);
}

TEST(FishGroupTest, SolitarySpeciesNeverSchool) {
    const std::vector<int> solitary = {3,   6,   25,  26,  45,  50,  56,  60,  62,  65,  72,  73,
                                       79,  90,  93,  95,  106, 110, 112, 114, 120, 127, 130, 134,
                                       138, 144, 146, 150, 154, 156, 160, 170, 174, 177, 183, 213};
    int schooling = 0;
    for (int type = 1; type <= 224; ++type) {
        FishGroup group(type, 0);
        const bool expected = std::find(solitary.begin(), solitary.end(), type) == solitary.end();
        EXPECT_EQ(group.possibleFormation(), expected) << type;
        schooling += group.possibleFormation() ? 1 : 0;
    }
    // Guards the list itself: 224 species less 36 solitary ones leaves 188.
    EXPECT_EQ(schooling, 224 - 36);
    // Kind 1 changes nothing: 24 is not in the list and schools, 25 is in it and does not.
    EXPECT_TRUE(FishGroup(24, 1).possibleFormation());
    EXPECT_FALSE(FishGroup(25, 1).possibleFormation());
}

}  // namespace
