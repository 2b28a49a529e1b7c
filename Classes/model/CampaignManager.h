#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "network/JsonMap.h"

// The deadlines of the shop's limited-item sale and of the pickup campaign,
// in Unix seconds, judged by the game clock. Read once per set-up answer.
class CampaignManager : public engine::Ref {
public:
    CampaignManager() = default;

    // "x_e_t" and "pickup1": a deadline above 0 switches its campaign on;
    // absent, not a number, 0 or negative leaves it off.
    void initData(const JsonMap& response);

    // The sale runs: on, and the game clock strictly before its end.
    bool existLimitItemInShop();
    // The pickup campaign runs, likewise.
    bool enablePickupEvent1();

    void _reset();

private:
    bool _limitItemsOn = false;
    int64_t _limitItemsEnd = 0;
    bool _pickupOn = false;
    int64_t _pickupEnd = 0;
};
