/*
 * Looks up help texts in a property list that is parsed anew for each call, so no state is kept
 * between calls. Numbered entries come from one array, notes from a table with one text per
 * language, and both give an empty string when nothing is found.
 */
#include "side/HelpTexts.h"

#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"

namespace {

engine::PlistValue readTexts() {
    engine::PlistValue texts;
    engine::readPropertyListFile(HelpTexts::kFileName, &texts);
    return texts;
}

}  // namespace

std::string HelpTexts::entry(int index) {
    // Must outlive the pointer and the reference taken from it below.
    const engine::PlistValue texts = readTexts();
    const engine::PlistValue* entries = texts.find("entries");
    // A negative index has to stop here, as the cast below would make it a huge unsigned number.
    if (!entries || index < 0) return std::string();
    const engine::PlistValue::Array& list = entries->asArray();
    if (static_cast<std::size_t>(index) >= list.size()) return std::string();
    return list[static_cast<std::size_t>(index)].asString();
}

std::string HelpTexts::challengeNote(bool japanese) { return note("challenge_note", japanese); }

std::string HelpTexts::dailyMissionNote(bool japanese) { return note("daily_mission_note", japanese); }

std::string HelpTexts::moveItemsNote(bool japanese) { return note("move_items_note", japanese); }

std::string HelpTexts::note(const char* key, bool japanese) {
    const engine::PlistValue texts = readTexts();
    const engine::PlistValue* pair = texts.find(key);
    const engine::PlistValue* text = pair ? pair->find(japanese ? "ja" : "en") : nullptr;
    return text ? text->asString() : std::string();
}
