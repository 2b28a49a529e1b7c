/*
 * Reads rows from a property list file and looks up rows and integers in them, giving an empty
 * result instead of failing.
 */
#include "side/ListRows.h"

#include "engine/resources/PropertyList.h"

namespace ListRows {

engine::PlistValue::Array read(const char* fileName) {
    engine::PlistValue list;
    if (!engine::readPropertyListFile(fileName, &list)) return {};
    return list.asArray();
}

const engine::PlistValue* find(const engine::PlistValue::Array& rows, int id) {
    for (const engine::PlistValue& row : rows) {
        // A row without an "id" reads as 0, so a search for 0 would match it.
        if (value(row, "id") == id) return &row;
    }
    return nullptr;
}

int value(const engine::PlistValue& row, const char* key) {
    const engine::PlistValue* found = row.find(key);
    return found ? found->asInt() : 0;
}

}  // namespace ListRows
