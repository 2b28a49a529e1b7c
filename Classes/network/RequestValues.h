#pragma once
// The texts of command field values: integers "%d", 64-bit times "%ld"
// (as int64_t), positions and depths "%.3f".

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace RequestValues {

inline std::string formatInt(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

inline std::string formatInt64(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    return text;
}

inline std::string formatPosition(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace RequestValues
