#include "network/JsonMap.h"

#include <cmath>
#include <limits>

bool readJsonInt(const JsonMap& map, const std::string& key, int& out) {
    const auto found = map.find(key);
    if (found == map.end() || !found->second.is<double>()) return false;
    const double number = found->second.get<double>();
    if (!std::isfinite(number)) return false;
    const double truncated = std::trunc(number);
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) {
        out = std::numeric_limits<int>::max();
    } else if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) {
        out = std::numeric_limits<int>::min();
    } else {
        out = static_cast<int>(truncated);
    }
    return true;
}
