#pragma once

#include <picojson.h>

#include <string>

// The parsed top-level object of a server answer: key text to JSON value.
typedef picojson::object JsonMap;

// Reads `key` as a whole number: true and `out` set when the key is present and
// holds a finite JSON number, truncated toward zero and saturated to the int
// range; false, `out` untouched, when the key is missing or of another type.
bool readJsonInt(const JsonMap& map, const std::string& key, int& out);
