#pragma once

#include <string>

#include "engine/resources/PlistValue.h"

// The two login-bonus tables of the app package: arrays of dictionaries with
// text values ("login_count", "gold", "diamond").
namespace LoginBonusTable {

// 1 the first table, 2 the second.
std::string fileName(int table);
// The table, or an empty value when the file is missing or unreadable.
engine::PlistValue read(int table);
// A value of an entry as an integer; 0 when the entry lacks it.
int value(const engine::PlistValue& entry, const char* key);

}  // namespace LoginBonusTable
