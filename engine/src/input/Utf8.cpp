/*
 * Decodes and encodes UTF-8 one code point at a time and builds string helpers on top of that. A
 * single decoder judges what is well formed; the cleaning, counting and cutting functions loop
 * over it while the position is still inside the text. Those loops end because each decoding step,
 * good or bad, moves forward by at least one byte.
 */
#include "engine/input/Utf8.h"

namespace engine {
namespace utf8 {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Needs pos < text.size(). On success pos moves past the whole sequence; on failure it moves one
// byte and codePoint keeps its old value.
bool next(const std::string& text, std::size_t& pos, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra;
    char32_t value;
    char32_t smallest;
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return false;
    }
    if (pos + extra >= text.size()) {  // cut short
        ++pos;
        return false;
    }
    // A bad byte here skips only the lead, so the byte itself is tried next as a possible lead.
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) {
            ++pos;
            return false;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range: C0 80 decodes to 0,
    // below its smallest of 0x80.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return false;
    }
    codePoint = value;
    pos += extra + 1;
    return true;
}

// U+20AC takes the three-byte branch and becomes E2 82 AC.
void append(std::string& text, char32_t cp) {
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (cp >> 18));
        text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string sanitize(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (next(text, pos, cp)) clean.append(text, start, pos - start);
    }
    return clean;
}

std::size_t length(const std::string& text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        if (next(text, pos, cp)) ++count;
    }
    return count;
}

std::string truncate(const std::string& text, std::size_t maxCodePoints) {
    std::size_t pos = 0;
    std::size_t count = 0;
    char32_t cp;
    // Malformed bytes passed on the way stay in the result uncounted, and the cut never splits a
    // well-formed sequence.
    while (pos < text.size() && count < maxCodePoints) {
        if (next(text, pos, cp)) ++count;
    }
    return text.substr(0, pos);
}

bool popBack(std::string& text) {
    if (text.empty()) return false;
    std::size_t end = text.size() - 1;
    // Back over continuation bytes to the lead byte (at most three).
    while (end > 0 && text.size() - end < 4 && isContinuation(static_cast<unsigned char>(text[end]))) --end;
    text.erase(end);
    return true;
}

}  // namespace utf8
}  // namespace engine
