#include "network/JsonMap.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// Keys are mostly literals longer than a short string holds: looking them up
// through one reused text spares an allocation per key read.
JsonMap::const_iterator findKey(const JsonMap& map, std::string_view key) {
    thread_local std::string text;
    text.assign(key.data(), key.size());
    return map.find(text);
}

const picojson::value* findValue(const JsonMap& map, std::string_view key) {
    const auto found = findKey(map, key);
    return found == map.end() ? nullptr : &found->second;
}

// Whole number of a finite double, saturated to T. The only bound a double
// cannot hold, 2^63 - 1, becomes 2^63, the first number out of range, so the
// comparison stays exact.
template <typename T>
T saturatingTruncate(double number) {
    const double truncated = std::trunc(number);
    if (truncated >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(truncated);
}

template <typename T>
bool readWholeNumber(const JsonMap& map, std::string_view key, T& out) {
    double number = 0;
    if (!readJsonDouble(map, key, number)) return false;
    out = saturatingTruncate<T>(number);
    return true;
}

}  // namespace

bool hasJsonKey(const JsonMap& map, std::string_view key) {
    return findKey(map, key) != map.end();
}

bool readJsonInt(const JsonMap& map, std::string_view key, int& out) {
    return readWholeNumber(map, key, out);
}

bool readJsonInt64(const JsonMap& map, std::string_view key, int64_t& out) {
    return readWholeNumber(map, key, out);
}

bool readJsonUint32(const JsonMap& map, std::string_view key, uint32_t& out) {
    return readWholeNumber(map, key, out);
}

bool readJsonDouble(const JsonMap& map, std::string_view key, double& out) {
    const picojson::value* value = findValue(map, key);
    if (!value || !value->is<double>()) return false;
    const double number = value->get<double>();
    if (!std::isfinite(number)) return false;
    out = number;
    return true;
}

bool readJsonString(const JsonMap& map, std::string_view key, std::string& out) {
    const picojson::value* value = findValue(map, key);
    if (!value || !value->is<std::string>()) return false;
    out = value->get<std::string>();
    return true;
}

bool readJsonBool(const JsonMap& map, std::string_view key, bool& out) {
    const picojson::value* value = findValue(map, key);
    if (!value || !value->is<bool>()) return false;
    out = value->get<bool>();
    return true;
}

bool readJsonObject(const JsonMap& map, std::string_view key, JsonMap& out) {
    const JsonMap* object = findJsonObject(map, key);
    if (!object) return false;
    out = *object;
    return true;
}

const JsonMap* findJsonObject(const JsonMap& map, std::string_view key) {
    const picojson::value* value = findValue(map, key);
    if (!value || !value->is<picojson::object>()) return nullptr;
    return &value->get<picojson::object>();
}

bool parseJsonValue(const char* begin, const char* end, picojson::value& out, std::string& reason) {
    out = picojson::value();
    std::string error;
    const char* stop = begin;
    const char* kind = "syntax error";
    try {
        stop = picojson::parse(out, begin, end, &error);
    } catch (const std::overflow_error&) {
        kind = "number out of range";  // "1e400": picojson refuses infinite numbers by throwing
        error = kind;
    } catch (const std::exception&) {
        kind = "unreadable";
        error = kind;
    }
    if (error.empty()) return true;
    out = picojson::value();
    // picojson's own message quotes the text after the fault: keep none of it.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "invalid JSON (%s) near byte %zu", kind,
                  static_cast<std::size_t>(stop - begin));
    reason = buffer;
    return false;
}
