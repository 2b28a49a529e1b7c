/*
 * Reads one of the numbered login-bonus lists and hands out its fields as integers, turning
 * whatever cannot be read into an empty value or 0.
 */
#include "side/LoginBonusTable.h"

#include <cstdio>

#include "engine/resources/PropertyList.h"

namespace LoginBonusTable {

std::string fileName(int table) {
    char name[32];
    std::snprintf(name, sizeof name, "login_bonus_%02d.plist", table);
    return name;
}

engine::PlistValue read(int table) {
    engine::PlistValue list;
    // A list whose root is not an array counts as unreadable too.
    if (!engine::readPropertyListFile(fileName(table), &list) || !list.isArray()) return engine::PlistValue();
    return list;
}

int value(const engine::PlistValue& entry, const char* key) {
    if (!entry.isDictionary()) return 0;
    const engine::PlistValue* found = entry.find(key);
    return found ? found->asInt() : 0;
}

}  // namespace LoginBonusTable
