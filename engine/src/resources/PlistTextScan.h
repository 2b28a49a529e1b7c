#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Values nested deeper than this (the root value lies at depth 0) are not
// read or written.
constexpr int kMaxPropertyListDepth = 128;

// A binary list may share one object in many places, and libplist copies
// each share: a small file could expand to more values than memory holds.
// Lists that expand to more values than this are not read.
constexpr std::uint64_t kMaxPropertyListValues = 4000000;

// True when the property list text must not reach libplist:
// - a string or key holds a NUL character (libplist aborts on such text in
//   its getters);
// - a value lies deeper than kMaxPropertyListDepth (libplist builds the whole
//   tree first and parses and frees it recursively, so deep nesting overflows
//   the stack; its binary parser also slows with the square of the depth);
// - a binary list expands to more than kMaxPropertyListValues values;
// - a binary list's trailer is unusable, or its objects overlap (no writer
//   makes either, and the scan could not follow them in linear time).
// One pass over the bytes, in time linear in their number. Malformed
// structure is left for the parser to refuse.
bool propertyListRefusedBeforeParsing(const std::string& contents);

}  // namespace engine
