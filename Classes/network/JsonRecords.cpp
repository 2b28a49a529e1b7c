#include "network/JsonRecords.h"

#include <cstdio>
#include <limits>

namespace {

const picojson::value* findNumbered(const JsonMap& map, const char* pattern, int index) {
    char key[64];
    const int length = std::snprintf(key, sizeof key, pattern, index);
    if (length < 0 || length >= static_cast<int>(sizeof key)) return nullptr;
    const auto found = map.find(std::string(key, static_cast<std::size_t>(length)));
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const JsonMap* findNumberedJsonObject(const JsonMap& map, const char* pattern, int index) {
    const picojson::value* value = findNumbered(map, pattern, index);
    return value && value->is<picojson::object>() ? &value->get<picojson::object>() : nullptr;
}

void forEachNumberedJsonObject(const JsonMap& map, const char* pattern,
                               const std::function<bool(const JsonMap& object)>& visit) {
    for (int index = 0; index < std::numeric_limits<int>::max(); ++index) {
        const picojson::value* value = findNumbered(map, pattern, index);
        if (!value) return;
        if (value->is<picojson::object>() && !visit(value->get<picojson::object>())) return;
    }
}
