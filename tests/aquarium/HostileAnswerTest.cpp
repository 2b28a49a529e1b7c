/*
 * Builds answers with oversized, mistyped and repeated values and checks that the aquarium models
 * hold no more than their limits. One test sends such an answer through the core's set-up, then
 * hands the same answer to the moss, drop and purchase calls of the resulting set. The other fills
 * a separate set with fish and item records for a single aquarium and reads the fish a second
 * time. The limits are mostly the models' own constants, so changing a constant moves the
 * expectations that use it.
 */
#include <gtest/gtest.h>

#include <string>

#include "AquariumFixture.h"
#include "engine/Array.h"
#include "model/DropItemHolder.h"
#include "model/FishHolder.h"
#include "model/MossHolder.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

using aquariumtest::AquariumTest;

// An answer written by no honest server: huge and negative counts, wrong
// types, repeated ids, far more aquariums and marks than a player can have.
JsonMap hostileAnswer() {
    JsonMap answer;
    const picojson::value values[] = {picojson::value(1e300),        picojson::value(-1e300),
                                      picojson::value(2147483648.0), picojson::value("12"),
                                      picojson::value(picojson::array{picojson::value(3.0)}),
                                      picojson::value(true),          picojson::value()};
    const int kinds = static_cast<int>(sizeof values / sizeof values[0]);
    for (int i = 0; i < 60; ++i) {
        picojson::object box;
        // Sixty objects share twelve ids, 0 to 11, five objects to an id, so both the duplicate
        // check and the cap on the set are exercised.
        box["w_i"] = picojson::value(static_cast<double>(i % 12));
        // The code of the key's third character shifts the starting point, so one object mixes
        // kinds. For i = 0, m_c gives 99 % 7 = 1 and takes -1e300, while w_b_f gives 98 % 7 = 0
        // and takes 1e300.
        for (const char* key : {"m_c", "d_e_c", "d_d_c", "w_l_d_l", "w_b_f"}) box[key] = values[(i + key[2]) % kinds];
        answer["waterbox_" + std::to_string(i)] = picojson::value(box);
    }
    // No index is left out, so a reader that walks consecutive indexes finds no early end.
    for (int i = 0; i < 10000; ++i) answer["favo_w_id_" + std::to_string(i)] = values[i % kinds];
    return answer;
}

TEST_F(AquariumTest, AHostileAnswerBuildsBoundedAquariums) {
    core()->initSetUp(hostileAnswer());
    WaterBoxManager* set = core()->getWaterBoxManager();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count(), WaterBoxManager::kMaxWaterBoxes);
    for (engine::Ref* object : *set->getWaterboxes()) {
        auto* box = static_cast<WaterBox*>(object);
        SCOPED_TRACE(box->getWaterBoxId());
        EXPECT_LE(box->getMosses()->count(), static_cast<unsigned>(MossHolder::kMaxMosses));
        // Stars and diamonds lie in one list, so the bound is a sum.
        EXPECT_LE(box->getDropItemHolder()->getItems()->count(),
                  static_cast<unsigned>(1200 + DropItemHolder::kMaxDiamonds));
        EXPECT_EQ(set->getWaterBox(box->getWaterBoxId()), box);  // each id held once
    }
    set->convertMosses(hostileAnswer());
    set->convertDropItems(hostileAnswer());
    EXPECT_EQ(set->buyData(hostileAnswer()), nullptr);  // its aquarium is held already
    EXPECT_EQ(set->count(), WaterBoxManager::kMaxWaterBoxes);
}

TEST_F(AquariumTest, HundredThousandFishRecordsAndThousandsOfItemsStayBounded) {
    JsonMap answer = aquariumtest::answerWith({}, {}, {1, 2});
    const picojson::value odd[] = {picojson::value("7"), picojson::value(1e300), picojson::value(-1e300),
                                   picojson::value(picojson::array{}), picojson::value()};
    for (int i = 0; i < 100000; ++i) {
        // Mostly new fish for aquarium 1, every fifth a repeated id, every seventh a broken value.
        aquariumtest::FishRecord record(1, i % 5 == 0 ? 1 : i, i % 224 + 1, i % 2);
        if (i % 7 == 0) {
            const char* keys[] = {"fish_id", "fish_no", "kind_type", "fish_hungry_percent", "fish_scale_type"};
            // One field is erased and one, possibly the same, gets an odd value. For i = 7
            // kind_type goes and fish_no becomes -1e300; for i = 0 fish_id is erased and comes
            // back as the string "7".
            record.erase(keys[i % 5]);
            picojson::object object = record.object();
            object[keys[(i / 7) % 5]] = odd[i % 5];
            answer["fish_" + std::to_string(i)] = picojson::value(object);
            continue;
        }
        answer["fish_" + std::to_string(i)] = picojson::value(record.object());
    }
    for (int i = 0; i < 2500; ++i) {
        picojson::object item;
        item["c_w_b_i"] = picojson::value(1.0);
        item["item_id"] = i % 3 == 0 ? odd[i % 5] : picojson::value(static_cast<double>(i));
        item["item_no"] = picojson::value(static_cast<double>(i % 316 + 1));
        answer["item_" + std::to_string(i)] = picojson::value(item);
    }
    WaterBoxManager* set = keep(new WaterBoxManager());
    set->initData(answer);
    ASSERT_EQ(set->count(), 2);
    EXPECT_EQ(set->getWaterBox(1)->getFishHolderCount(), static_cast<int>(FishHolder::kMaxFishes));
    // The fish all name aquarium 1, so a count other than 0 here would mean that some went into
    // the wrong holder.
    EXPECT_EQ(set->getWaterBox(2)->getFishHolderCount(), 0);
    EXPECT_EQ(set->getWaterBox(1)->getItemHolderCount(), static_cast<int>(WaterBox::kMaxItems));
    EXPECT_EQ(set->getWaterBox(2)->getItemHolderCount(), 0);
    // Read again: nothing new is made, the holder stays at its bound.
    EXPECT_EQ(set->getWaterBox(1)->convertFish(answer)->count(), 0u);
    EXPECT_EQ(set->getWaterBox(1)->getFishHolderCount(), static_cast<int>(FishHolder::kMaxFishes));
}

}  // namespace
