#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "network/JsonMap.h"

// The game clock: the server's time at set-up carried forward by the host's
// uptime clock, so that the device's date setting has no effect on the game.
// Read on demand; nothing ticks.
class TimeManager : public engine::Ref {
public:
    TimeManager() = default;

    // Takes "timestamp" of a set-up answer as the server time and the host's
    // uptime now as its moment; without a usable "timestamp" nothing changes.
    void setupData(const JsonMap& response);

    // Unix seconds: 0 while not set up; never less than the server time, also
    // when the host's uptime runs backwards.
    int64_t nowTimeStamp() const;

    int64_t getTimeStamp() const { return _timeStamp; }
    int64_t getUptime() const { return _uptime; }
    void setTimeStamp(int64_t timeStamp) { _timeStamp = timeStamp; }
    void setUptime(int64_t uptime) { _uptime = uptime; }

private:
    int64_t _timeStamp = 0;
    int64_t _uptime = 0;
};
