/*
 * Wraps a std::string in an autoreleased object, with printf-style construction and lenient
 * conversions: the numeric getters parse a leading number, give 0 when there is none, and clamp
 * integers to the range of the result type.
 */
#include "engine/String.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

String* String::create(const std::string& text) {
    auto* string = new String(text);
    string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...) {
    if (!format) return create(std::string());
    va_list args;
    va_start(args, format);
    // The measuring call to vsnprintf uses up its argument list, so the call that writes the text
    // needs a list of its own.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(needed));
    }
    va_end(args);
    return create(text);
}

String* String::createWithData(const unsigned char* data, std::size_t length) {
    if (!data) return create(std::string());
    return create(std::string(reinterpret_cast<const char*>(data), length));
}

int String::intValue() const {
    // Parsed as long long, which itself saturates on overflow, so "3000000000" comes out as
    // INT_MAX instead of wrapping.
    const long long value = std::strtoll(_string.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

unsigned String::uintValue() const {
    const long long value = std::strtoll(_string.c_str(), nullptr, 10);
    if (value < 0) return 0;
    if (static_cast<unsigned long long>(value) > UINT_MAX) return UINT_MAX;
    return static_cast<unsigned>(value);
}

float String::floatValue() const { return std::strtof(_string.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(_string.c_str(), nullptr); }

// Only the empty text, "0" and lowercase "false" are false; "0.0" and "FALSE" count as true.
bool String::boolValue() const { return !(_string.empty() || _string == "0" || _string == "false"); }

int String::compare(const char* text) const { return std::strcmp(_string.c_str(), text ? text : ""); }

bool String::isEqual(const Ref* other) const {
    const auto* string = dynamic_cast<const String*>(other);
    return string && string->_string == _string;
}

}  // namespace engine
