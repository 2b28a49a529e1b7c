/*
 * Looks up numbered records such as "fish_0", "fish_1" in a parsed answer without copying them.
 * NumberedJsonKeys rebuilds one string for each index, findNumbered looks it up, and the list
 * functions share that path, handing out references into the caller's map.
 */
#include "network/JsonRecords.h"

#include <charconv>
#include <cstring>
#include <string>
#include <limits>

NumberedJsonKeys::NumberedJsonKeys(const char* pattern) {
    const char* mark = std::strstr(pattern, "%d");
    _numbered = mark != nullptr;
    _key.assign(pattern, _numbered ? mark : pattern + std::strlen(pattern));
    _prefix = _key.size();
    // Points into the caller's pattern, which must therefore outlive this object. For "fish_%d"
    // the prefix length is 5 and the suffix is empty.
    if (_numbered) _suffix = mark + 2;
}

const std::string* NumberedJsonKeys::at(int index) {
    constexpr std::size_t kLongestKey = 63;
    if (!_numbered) return _key.size() > kLongestKey ? nullptr : &_key;
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, index);
    // Cuts off the previous number and suffix first: "fish_9" goes back to "fish_" before "10" is
    // appended.
    _key.resize(_prefix);
    _key.append(digits, written.ptr);
    _key.append(_suffix);
    return _key.size() > kLongestKey ? nullptr : &_key;
}

namespace {

const picojson::value* findNumbered(const JsonMap& map, NumberedJsonKeys& keys, int index) {
    const std::string* key = keys.at(index);
    if (!key) return nullptr;
    const auto found = map.find(*key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const JsonMap* findNumberedJsonObject(const JsonMap& map, const char* pattern, int index) {
    NumberedJsonKeys keys(pattern);
    const picojson::value* value = findNumbered(map, keys, index);
    return value && value->is<picojson::object>() ? &value->get<picojson::object>() : nullptr;
}

void forEachNumberedJsonObject(const JsonMap& map, const char* pattern,
                               const std::function<bool(const JsonMap& object)>& visit) {
    NumberedJsonKeys keys(pattern);
    // Stopping below the maximum keeps ++index from overflowing.
    for (int index = 0; index < std::numeric_limits<int>::max(); ++index) {
        const picojson::value* value = findNumbered(map, keys, index);
        // The first gap ends the walk: with keys 0, 1 and 3, the object at 3 is not visited.
        if (!value) return;
        if (value->is<picojson::object>() && !visit(value->get<picojson::object>())) return;
    }
}

std::vector<const JsonMap*> numberedJsonObjects(const JsonMap& map, const char* pattern) {
    std::vector<const JsonMap*> objects;
    forEachNumberedJsonObject(map, pattern, [&](const JsonMap& object) {
        objects.push_back(&object);
        return true;
    });
    return objects;
}
