/*
 * Parses points, sizes and rectangles from text such as "{{0,0},{10,20}}", leaving the output
 * untouched unless the text holds exactly the expected count of finite numbers.
 */
#include "engine/resources/GeometryText.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Reads exactly `count` numbers separated by braces, commas and spaces.
bool readNumbers(const std::string& text, float* numbers, int count) {
    // Separators are skipped without checking how they nest, so "1 2" and "{1,2}" read alike.
    const char* cursor = text.c_str();
    int found = 0;
    for (;;) {
        while (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ' || *cursor == '\t') ++cursor;
        if (*cursor == '\0') break;
        char* end = nullptr;
        double value = std::strtod(cursor, &end);
        // An unmoved end pointer means no number was found. Testing the count before storing keeps
        // a surplus number from being written past the array.
        if (end == cursor || !std::isfinite(value) || found == count) return false;
        numbers[found++] = static_cast<float>(value);
        cursor = end;
    }
    return found == count;
}

}  // namespace

bool parsePointText(const std::string& text, Vec2* out) {
    float n[2];
    if (!readNumbers(text, n, 2)) return false;
    *out = Vec2(n[0], n[1]);
    return true;
}

bool parseSizeText(const std::string& text, Size* out) {
    float n[2];
    if (!readNumbers(text, n, 2)) return false;
    *out = Size(n[0], n[1]);
    return true;
}

bool parseRectText(const std::string& text, Rect* out) {
    float n[4];
    if (!readNumbers(text, n, 4)) return false;
    *out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

}  // namespace engine
