#pragma once

#include <cstddef>
#include <string>

namespace engine {
namespace utf8 {

// Reads the code point at `pos` and moves past it. A byte that does not
// start a well-formed sequence (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, cut short) is skipped alone and reported as false.
bool next(const std::string& text, std::size_t& pos, char32_t& codePoint);

void append(std::string& text, char32_t codePoint);

// The text with every malformed byte dropped.
std::string sanitize(const std::string& text);

// Code points of a well-formed text (malformed bytes are not counted).
std::size_t length(const std::string& text);

// At most `maxCodePoints` code points from the start, never cutting one.
std::string truncate(const std::string& text, std::size_t maxCodePoints);

// Removes the last code point; false when the text is empty.
bool popBack(std::string& text);

}  // namespace utf8
}  // namespace engine
