/*
 * Reads and edits the player's mailbox through _infoHolder, which keeps the rows. Lookup and
 * removal share one linear search, so an id that matches no row gives null from searchInfo and
 * leaves the holder unchanged in removeInfo.
 */
#include "engine/Array.h"
#include "model/InfoHolder.h"
#include "model/InfoRow.h"
#include "model/Player.h"

// The mailbox rows of the player; searches take the first row with the id.

namespace {

InfoRow* rowWithId(engine::Array* rows, int infoId) {
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<InfoRow*>(object);
        if (row->getId() == infoId) return row;
    }
    return nullptr;
}

}  // namespace

engine::Array* Player::getInfos() {
    return _infoHolder->getRowset();
}

void Player::resetInfoHolder(const JsonMap& response) {
    engine::Array* rows = InfoHolder::createRowset(response);
    // The response replaces the mailbox and is not merged into it: old rows that it doesn't list
    // are gone afterwards.
    _infoHolder->removeAllRow();
    for (engine::Ref* row : *rows) _infoHolder->addRow(static_cast<InfoRow*>(row));
}

InfoRow* Player::searchInfo(int infoId) {
    return rowWithId(_infoHolder->getRowset(), infoId);
}

void Player::removeInfo(int infoId) {
    if (InfoRow* row = rowWithId(_infoHolder->getRowset(), infoId)) _infoHolder->removeRow(row);
}

int Player::getInfoHolderUnreadCount() {
    return _infoHolder->unreadCount();
}
