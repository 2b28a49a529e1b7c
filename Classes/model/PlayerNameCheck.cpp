#include <string>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "engine/String.h"
#include "model/Player.h"

namespace {

constexpr int kMaxNameLetters = 8;
constexpr int kMessageEnterName = 17;
constexpr int kMessageNameTooLong = 18;

// The message's own "%d" filled with the limit; the text is ours, but it is
// not used as a format string all the same.
std::string withLimit(const std::string& text, int limit) {
    std::string filled = text;
    const std::string::size_type at = filled.find("%d");
    if (at != std::string::npos) filled.replace(at, 2, std::to_string(limit));
    return filled;
}

}  // namespace

engine::String* Player::validateName(const std::string& name) {
    const int letters = AppToolBox::UTF8Len(name);
    if (letters == 0) return engine::String::create(Language::lan(kMessageEnterName));
    if (letters > kMaxNameLetters) {
        return engine::String::create(withLimit(Language::lan(kMessageNameTooLong), kMaxNameLetters));
    }
    return nullptr;
}
