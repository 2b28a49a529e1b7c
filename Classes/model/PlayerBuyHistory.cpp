#include <string>

#include "Util/AppToolBox.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "model/Player.h"

// Which fish and item kinds the player ever bought, kept on the device in
// two property lists: one dictionary each, "fish" and "item" arrays of kind
// numbers as decimal strings, in the order of first purchase. The files only
// grow; each write replaces the whole file atomically.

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

// A file that is missing or unreadable counts as an empty history.
engine::PlistValue loadHistory(const std::string& path) {
    engine::PlistValue history;
    if (!engine::readPropertyListFile(path, &history) || !history.isDictionary()) {
        history = engine::PlistValue(engine::PlistValue::Dictionary());
    }
    return history;
}

// True when the kind was new. A failed write is not the buyer's concern: the
// kind then counts as new again at the next purchase.
bool writeHistory(const char* file, const char* key, int kind) {
    const std::string path = AppToolBox::getPlistPath(file);
    engine::PlistValue history = loadHistory(path);
    if (holdsKind(history, key, kind)) return false;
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
