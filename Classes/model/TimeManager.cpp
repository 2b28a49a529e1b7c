/*
 * Tells the time as a server timestamp plus the uptime that has passed since it was taken. A
 * timestamp of 1000 stored at uptime 50 gives 1030 at uptime 80.
 */
#include "model/TimeManager.h"

#include <limits>

#include "bridge/NativeCodeLauncher.h"

void TimeManager::setupData(const JsonMap& response) {
    int64_t timeStamp = 0;
    if (!readJsonInt64(response, "timestamp", timeStamp)) return;
    _timeStamp = timeStamp;
    _uptime = dovunative::NativeCodeLauncher::getSystemUptime();
}

int64_t TimeManager::nowTimeStamp() const {
    if (_timeStamp <= 0) return 0;
    const int64_t uptime = dovunative::NativeCodeLauncher::getSystemUptime();
    int64_t elapsed = 0;
    // The host's numbers are outside input: an overflowing difference or sum
    // saturates instead of wrapping around.
    if (__builtin_sub_overflow(uptime, _uptime, &elapsed)) {
        // The wrapped difference can have the wrong sign, so the direction comes from comparing
        // the two uptimes.
        elapsed = uptime > _uptime ? std::numeric_limits<int64_t>::max() : 0;
    }
    if (elapsed <= 0) return _timeStamp;
    int64_t now = 0;
    if (__builtin_add_overflow(_timeStamp, elapsed, &now)) return std::numeric_limits<int64_t>::max();
    return now;
}
