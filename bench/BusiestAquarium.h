#pragma once
// The sign-in answer of the busiest aquarium the benchmarks measure: 150 fish
// of mixed species, three schools of each kind (normal and gold; single file
// and cluster among them) and two breeding pairs, 100 items, moss and dropped
// stars and diamonds.

#include <cstdint>
#include <string>

#include "network/JsonMap.h"

namespace bench {

constexpr int64_t kNow = 1700000000;
constexpr int kWaterBoxId = 1;

inline picojson::value number(double value) {
    return picojson::value(value);
}

struct Group {
    int species;
    int kind;
    int count;
    bool fullGrown;  // only the pairs' fish are, so that no other pair forms
};

// Schools: species 35 swims in file, the others in clusters; then the two pairs.
const Group kGroups[] = {
    {35, 0, 8, false}, {1, 0, 15, false}, {2, 0, 12, false}, {35, 1, 6, false},
    {1, 1, 10, false}, {4, 1, 8, false},  {10, 0, 2, true},  {11, 1, 2, true},
};
constexpr int kFish = 150;
constexpr int kItems = 100;

inline picojson::object fishRecord(int id, int species, int kind, bool fullGrown) {
    picojson::object fish;
    fish["c_w_b_i"] = number(kWaterBoxId);
    fish["fish_id"] = number(id);
    fish["fish_no"] = number(species);
    fish["kind_type"] = number(kind);
    fish["fish_rank"] = number(id % 3);
    fish["fish_buy_timestamp"] = number(fullGrown ? kNow - 86400 : kNow);
    fish["fish_hungry_percent_update_timestamp"] = number(kNow);
    fish["fish_hungry_percent"] = number(100);
    fish["fish_full_grown"] = number(fullGrown ? 1 : 0);
    fish["fish_full_grown_timestamp"] = number(fullGrown ? kNow - 60 : kNow + 86400);
    fish["fish_shortest_born_timestamp"] = number(kNow);
    fish["fish_born_step"] = number(0);
    fish["fish_lock"] = number(0);
    fish["fish_scale_type"] = number(0);
    return fish;
}

inline JsonMap busiestAnswer() {
    JsonMap answer;
    answer["timestamp"] = number(kNow);
    picojson::object waterBox;
    waterBox["w_i"] = number(kWaterBoxId);
    waterBox["m_c"] = number(40);
    waterBox["d_e_c"] = number(420);
    waterBox["d_d_c"] = number(6);
    answer["waterbox_0"] = picojson::value(waterBox);
    int index = 0;
    for (const Group& group : kGroups) {
        for (int i = 0; i < group.count; ++i, ++index) {
            answer["fish_" + std::to_string(index)] =
                picojson::value(fishRecord(index + 1, group.species, group.kind, group.fullGrown));
        }
    }
    // The rest: two of a species at most, too few to school.
    for (int other = 0; index < kFish; ++index, ++other) {
        answer["fish_" + std::to_string(index)] = picojson::value(fishRecord(index + 1, 100 + other / 2, 0, false));
    }
    for (int i = 0; i < kItems; ++i) {
        picojson::object item;
        item["c_w_b_i"] = number(kWaterBoxId);
        item["item_id"] = number(i + 1);
        item["item_no"] = number(i * 3 % 316 + 1);
        item["item_x"] = number(i * 9 % 900 - 450);
        item["item_y"] = number(100 + i % 5 * 20);
        answer["item_" + std::to_string(i)] = picojson::value(item);
    }
    return answer;
}

}  // namespace bench
