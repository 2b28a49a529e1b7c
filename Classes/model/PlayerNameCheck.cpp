/*
 * Checks a name by its letter count and answers with the message for the player, or null when the
 * name passes.
 */
#include <string>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "engine/String.h"
#include "model/Player.h"

namespace {

constexpr int kMaxNameLetters = 8;
constexpr int kMessageEnterName = 17;
constexpr int kMessageNameTooLong = 18;

// The message's own "%d" filled with the limit.
std::string withLimit(const std::string& text, int limit) {
    return AppToolBox::fillPlaceholder(text, "%d", std::to_string(limit));
}

}  // namespace

engine::String* Player::validateName(const std::string& name) {
    const int letters = AppToolBox::UTF8Len(name);
    if (letters == 0) return engine::String::create(Language::lan(kMessageEnterName));
    // The limit itself passes: 8 letters are accepted, 9 give the message with 8 in place of its
    // "%d".
    if (letters > kMaxNameLetters) {
        return engine::String::create(withLimit(Language::lan(kMessageNameTooLong), kMaxNameLetters));
    }
    return nullptr;
}
