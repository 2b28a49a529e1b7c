#pragma once

#include <picojson.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The parsed top-level object of a server answer: key text to JSON value.
typedef picojson::object JsonMap;

// Readers of answer values. Every key of an answer is optional and may hold
// any JSON type, so each reader tests presence and type first: true and `out`
// set when the key is present with the type read; false, `out` untouched,
// otherwise. Numbers must be finite; whole-number readers truncate toward
// zero and saturate to the range of their type.
bool hasJsonKey(const JsonMap& map, std::string_view key);
bool readJsonInt(const JsonMap& map, std::string_view key, int& out);
bool readJsonInt64(const JsonMap& map, std::string_view key, int64_t& out);
bool readJsonUint32(const JsonMap& map, std::string_view key, uint32_t& out);
bool readJsonDouble(const JsonMap& map, std::string_view key, double& out);
bool readJsonString(const JsonMap& map, std::string_view key, std::string& out);
bool readJsonBool(const JsonMap& map, std::string_view key, bool& out);
bool readJsonObject(const JsonMap& map, std::string_view key, JsonMap& out);
// The object under the key, in place (no copy); null when the key is missing
// or holds another type. Valid as long as the map is unchanged.
const JsonMap* findJsonObject(const JsonMap& map, std::string_view key);

// Parses one JSON value from [begin, end); text after the value is ignored.
// On failure `out` is null and `reason` a generic description with the byte
// offset: never any of the text itself, which may carry account secrets.
bool parseJsonValue(const char* begin, const char* end, picojson::value& out, std::string& reason);
