#pragma once

#include "engine/resources/PlistValue.h"

// The packaged lists of challenges and daily missions: arrays of
// dictionaries whose values are strings holding integers.
namespace ListRows {

constexpr const char* kChallengeList = "challenge.plist";
constexpr const char* kDailyList = "daily.plist";

// The rows of the file; an empty array when it is missing or no array.
engine::PlistValue::Array read(const char* fileName);
// The first row whose "id" is `id`, or null.
const engine::PlistValue* find(const engine::PlistValue::Array& rows, int id);
// A value of a row; 0 when the row lacks it.
int value(const engine::PlistValue& row, const char* key);

}  // namespace ListRows
