/*
 * Looks texts up by language and index in property lists that are parsed on first use and then
 * kept as long as the program runs.
 */
#include "side/MessageTable.h"

#include <cstring>
#include <map>

#include "Util/Language.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"

namespace {

// Each file is read once: the panel's labels and the pop-ups ask often.
const engine::PlistValue& loadedTable(const char* fileName) {
    static std::map<std::string, engine::PlistValue> tables;
    auto found = tables.find(fileName);
    if (found == tables.end()) {
        engine::PlistValue table;
        // A failed read is stored as an empty value, so the file is not tried again.
        if (!engine::readPropertyListFile(fileName, &table)) table = engine::PlistValue();
        found = tables.emplace(fileName, std::move(table)).first;
    }
    return found->second;
}

}  // namespace

bool MessageTable::isJapanese() { return std::strcmp(Language::lanIdentifier(), "ja") == 0; }

// Every app language other than "ja" gets the English text.
std::string MessageTable::text(int index) const { return _text(isJapanese() ? "ja" : "en", index); }

std::string MessageTable::_text(const char* language, int index) const {
    const engine::PlistValue* texts = loadedTable(_fileName).find(language);
    if (!texts || index < 0) return "";
    const engine::PlistValue::Array& list = texts->asArray();
    // Negative indexes were turned away above, so the cast cannot wrap one round.
    if (static_cast<std::size_t>(index) >= list.size() || !list[index].isString()) return "";
    return list[index].asString();
}
