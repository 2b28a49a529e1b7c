#pragma once

#include "engine/Array.h"

// What the daily-mission list asks of the panel that holds it.
class DailyListDelegate {
public:
    virtual ~DailyListDelegate() = default;

    // The text labels of the rows of "daily.plist", in file order.
    virtual engine::Array* getDailyMessageLabels() = 0;
};
