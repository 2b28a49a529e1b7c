#include "network/JsonRecords.h"

#include <charconv>
#include <cstring>
#include <string>
#include <limits>

namespace {

constexpr std::size_t kLongestKey = 63;

// The keys of one numbered list, made without printf: a walk makes one for
// every record. The pattern is a fixed text with one "%d".
class NumberedKeys {
public:
    explicit NumberedKeys(const char* pattern) {
        const char* mark = std::strstr(pattern, "%d");
        _numbered = mark != nullptr;
        _key.assign(pattern, _numbered ? mark : pattern + std::strlen(pattern));
        _prefix = _key.size();
        if (_numbered) _suffix = mark + 2;
    }

    // Null when the key would be too long.
    const std::string* at(int index) {
        if (!_numbered) return _key.size() > kLongestKey ? nullptr : &_key;
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, index);
        _key.resize(_prefix);
        _key.append(digits, written.ptr);
        _key.append(_suffix);
        return _key.size() > kLongestKey ? nullptr : &_key;
    }

private:
    bool _numbered = false;
    std::string _key;
    std::size_t _prefix = 0;
    const char* _suffix = "";
};

const picojson::value* findNumbered(const JsonMap& map, NumberedKeys& keys, int index) {
    const std::string* key = keys.at(index);
    if (!key) return nullptr;
    const auto found = map.find(*key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const JsonMap* findNumberedJsonObject(const JsonMap& map, const char* pattern, int index) {
    NumberedKeys keys(pattern);
    const picojson::value* value = findNumbered(map, keys, index);
    return value && value->is<picojson::object>() ? &value->get<picojson::object>() : nullptr;
}

void forEachNumberedJsonObject(const JsonMap& map, const char* pattern,
                               const std::function<bool(const JsonMap& object)>& visit) {
    NumberedKeys keys(pattern);
    for (int index = 0; index < std::numeric_limits<int>::max(); ++index) {
        const picojson::value* value = findNumbered(map, keys, index);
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
