#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Util/AppToolBox.h"
#include "engine/Log.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "model/Player.h"

// Which fish and item kinds the player ever bought, kept on the device in
// two property lists: one dictionary each, "fish" and "item" arrays of kind
// numbers as decimal strings, in the order of first purchase. The files only
// grow; each write replaces the whole file atomically, and a file that
// cannot be read is kept aside rather than overwritten.

namespace {

constexpr const char* kShopHistoryFile = "buy_history.plist";
constexpr const char* kGoldTicketHistoryFile = "buy_history_g.plist";
constexpr const char* kFishKey = "fish";
constexpr const char* kItemKey = "item";

bool holdsKind(const engine::PlistValue& history, const char* key, int kind) {
    const engine::PlistValue* kinds = history.find(key);
    if (!kinds) return false;
    for (const engine::PlistValue& held : kinds->asArray()) {
        if (held.asInt() == kind) return true;
    }
    return false;
}

// The history of a file: empty when the file is missing, or when it is
// there but unreadable (`unreadable` then tells so).
engine::PlistValue loadHistory(const std::string& path, bool* unreadable = nullptr) {
    engine::PlistValue history;
    const bool read = engine::readPropertyListFile(path, &history) && history.isDictionary();
    if (unreadable) {
        std::error_code ignored;
        *unreadable = !read && std::filesystem::is_regular_file(path, ignored);
    }
    if (!read) history = engine::PlistValue(engine::PlistValue::Dictionary());
    return history;
}

// An unreadable file may still hold kinds a later fix can recover: it goes
// to "<file>.corrupt", as the record store keeps its own, before a new one
// takes its name. False when it could not be moved.
bool keepAside(const std::string& path) {
    const std::string aside = path + ".corrupt";
    if (std::rename(path.c_str(), aside.c_str()) == 0) return true;
    engine::platformLog(engine::LOG_WARN, "Player", "cannot move an unreadable purchase history aside");
    return false;
}

// True when the kind was new. A failed write is not the buyer's concern: the
// kind then counts as new again at the next purchase.
bool writeHistory(const char* file, const char* key, int kind) {
    const std::string path = AppToolBox::getPlistPath(file);
    bool unreadable = false;
    engine::PlistValue history = loadHistory(path, &unreadable);
    if (holdsKind(history, key, kind)) return false;
    if (unreadable && !keepAside(path)) return true;
    history.mutableDictionary()[key].mutableArray().push_back(engine::PlistValue(std::to_string(kind)));
    engine::writePropertyListFile(history, path);
    return true;
}

bool checkHistory(const char* file, const char* key, int kind) {
    return holdsKind(loadHistory(AppToolBox::getPlistPath(file)), key, kind);
}

}  // namespace

bool Player::writeHistoryBuyFish(int fishType) {
    return writeHistory(kShopHistoryFile, kFishKey, fishType);
}

bool Player::checkHistoryBoughtFish(int fishType) {
    return checkHistory(kShopHistoryFile, kFishKey, fishType);
}

bool Player::writeHistoryBuyItem(int itemType) {
    return writeHistory(kShopHistoryFile, kItemKey, itemType);
}

bool Player::checkHistoryBoughtItem(int itemType) {
    return checkHistory(kShopHistoryFile, kItemKey, itemType);
}

bool Player::writeHistoryBuyFishG(int fishType) {
    return writeHistory(kGoldTicketHistoryFile, kFishKey, fishType);
}

bool Player::checkHistoryBoughtFishG(int fishType) {
    return checkHistory(kGoldTicketHistoryFile, kFishKey, fishType);
}

bool Player::writeHistoryBuyItemG(int itemType) {
    return writeHistory(kGoldTicketHistoryFile, kItemKey, itemType);
}

bool Player::checkHistoryBoughtItemG(int itemType) {
    return checkHistory(kGoldTicketHistoryFile, kItemKey, itemType);
}
