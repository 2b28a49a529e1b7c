/*
 * Converts whatever the variant _value holds to the type the caller asks for, without reporting
 * errors. A type with no conversion, or text that is no number, gives the zero, false or empty
 * value of the target. The const container accessors answer a mismatch with a shared empty
 * container, while the mutable ones replace the value with a new container.
 */
#include "engine/resources/PlistValue.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Reads the leading decimal number and ignores the rest, so "1.9" and "1e3" both give 1, while
// parseReal reads the latter as 1000.
std::int64_t parseInteger(const std::string& text) {
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    return static_cast<std::int64_t>(value);  // strtoll saturates on overflow
}

double parseReal(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod also accepts "nan" and "inf" and turns "1e999" into infinity; these become 0 so that
    // text never yields a non-finite number.
    if (end == text.c_str() || !std::isfinite(value)) return 0.0;
    return value;
}

std::int64_t realToInteger(double value) {
    if (std::isnan(value)) return 0;
    // INT64_MAX has no exact double and the literal rounds up to 2^63, so the test must be >= to
    // keep 2^63 itself out of the cast, which would be undefined for it.
    if (value >= 9223372036854775807.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

}  // namespace

bool PlistValue::asBool() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(_value);
        case Type::Integer: return std::get<std::int64_t>(_value) != 0;
        case Type::Real: return std::get<double>(_value) != 0.0;
        case Type::String: {
            const std::string& text = std::get<std::string>(_value);
            // "2" is true through its number; "True" matches none of the words, reads as 0 and is
            // false.
            return text == "true" || text == "YES" || text == "yes" || parseReal(text) != 0.0;
        }
        default: return false;
    }
}

std::int64_t PlistValue::asInt64() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(_value) ? 1 : 0;
        case Type::Integer: return std::get<std::int64_t>(_value);
        case Type::Real: return realToInteger(std::get<double>(_value));
        case Type::String: return parseInteger(std::get<std::string>(_value));
        default: return 0;
    }
}

int PlistValue::asInt() const {
    std::int64_t value = asInt64();
    // Clamps before narrowing: 3000000000 gives 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double PlistValue::asDouble() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(_value) ? 1.0 : 0.0;
        case Type::Integer: return static_cast<double>(std::get<std::int64_t>(_value));
        case Type::Real: return std::get<double>(_value);
        case Type::String: return parseReal(std::get<std::string>(_value));
        default: return 0.0;
    }
}

std::string PlistValue::asString() const {
    char buffer[32];
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(_value) ? "true" : "false";
        case Type::Integer:
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::get<std::int64_t>(_value)));
            return buffer;
        case Type::Real: {
            // The shortest of the two precisions that reads back exactly.
            double value = std::get<double>(_value);
            std::snprintf(buffer, sizeof buffer, "%.15g", value);
            // 0.1 survives 15 digits and stays "0.1"; the sum 0.1 + 0.2 does not and needs 17,
            // giving "0.30000000000000004".
            if (std::strtod(buffer, nullptr) != value) std::snprintf(buffer, sizeof buffer, "%.17g", value);
            return buffer;
        }
        case Type::String: return std::get<std::string>(_value);
        default: return std::string();
    }
}

const PlistValue::Array& PlistValue::asArray() const {
    // Static, so the reference handed out on a mismatch outlives the call.
    static const Array empty;
    const Array* array = std::get_if<Array>(&_value);
    return array ? *array : empty;
}

const PlistValue::Dictionary& PlistValue::asDictionary() const {
    static const Dictionary empty;
    const Dictionary* dictionary = std::get_if<Dictionary>(&_value);
    return dictionary ? *dictionary : empty;
}

PlistValue::Array& PlistValue::mutableArray() {
    // A value of another type is discarded here; an existing array keeps its items.
    if (!isArray()) _value = Array();
    return std::get<Array>(_value);
}

PlistValue::Dictionary& PlistValue::mutableDictionary() {
    if (!isDictionary()) _value = Dictionary();
    return std::get<Dictionary>(_value);
}

const PlistValue* PlistValue::find(const std::string& key) const {
    const Dictionary* dictionary = std::get_if<Dictionary>(&_value);
    if (!dictionary) return nullptr;
    auto entry = dictionary->find(key);
    // The pointer leads into this value's own dictionary and must not be used once the value is
    // replaced or destroyed.
    return entry == dictionary->end() ? nullptr : &entry->second;
}

}  // namespace engine
