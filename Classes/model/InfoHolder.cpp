/*
 * Turns the mail entries of a server answer into row objects and keeps a player's list of such
 * rows. createRowset reads the keys common to all entries, createRowOfType picks a builder by
 * type, and the builder reads the keys of its kind. The common fields are then set on the finished
 * row, which passes to the result array. createRowset is static and leaves a holder's own list
 * alone; rows enter that list through addRow or through the array that getRowset gives out.
 */
#include "model/InfoHolder.h"

#include <cstdint>
#include <string>

#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/draw/LabelTTF.h"
#include "model/FavoriteRankingRow.h"
#include "model/InfoLoginBonusRow.h"
#include "model/InfoRow.h"
#include "model/NewsRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/PresentRow.h"

namespace {

constexpr const char* kLabelFont = "Arial";
constexpr float kTitleFontSize = 20.f;
constexpr float kNameFontSize = 22.f;

// The size is scaled by WindowUtility::resizeX before the label is made, so callers pass the plain
// constants from above.
void setLabel(InfoRow* row, const std::string& text, float fontSize) {
    row->setLabel(engine::LabelTTF::create(text, kLabelFont, WindowUtility::resizeX(fontSize)));
}

// Each builder makes the record of its kind, or null when the entry lacks a
// key that the kind needs; the caller owns the record it gets.
InfoRow* createLoginBonusRow(const JsonMap& entry) {
    // The values go into locals first and the row is made only when every key was read, so the
    // early return has nothing to free. The other builders keep the same order.
    int rank = 0;
    int count = 0;
    if (!readJsonInt(entry, "info_bridge_login_bonus_rank", rank) ||
        !readJsonInt(entry, "info_bridge_login_bonus_count", count)) {
        return nullptr;
    }
    auto* row = new InfoLoginBonusRow();
    row->setRank(rank);
    row->setCount(count);
    return row;
}

// Serves the share bonus and both friend-code types. The row gets no label, so its getLabelTexture
// stays null.
InfoRow* createBonusPresentRow(const JsonMap& entry) {
    int diamond = 0;
    int coin = 0;
    if (!readJsonInt(entry, "info_bridge_present_diamond", diamond) ||
        !readJsonInt(entry, "info_bridge_present_coin", coin)) {
        return nullptr;
    }
    auto* row = new PresentRow();
    row->setDiamond(diamond);
    row->setCoin(coin);
    return row;
}

// Makes the same record as createBonusPresentRow, but from the app_news keys and with a title
// label.
InfoRow* createTitledPresentRow(const JsonMap& entry) {
    std::string title;
    int coin = 0;
    int diamond = 0;
    if (!readJsonString(entry, "app_news_title", title) || !readJsonInt(entry, "app_news_coin", coin) ||
        !readJsonInt(entry, "app_news_diamond", diamond)) {
        return nullptr;
    }
    auto* row = new PresentRow();
    setLabel(row, title, kTitleFontSize);
    row->setCoin(coin);
    row->setDiamond(diamond);
    return row;
}

// All four values are required; an entry with a rank but no gold ticket count gives no row.
InfoRow* createFavoriteRankingRow(const JsonMap& entry) {
    int year = 0;
    int month = 0;
    int rank = 0;
    int goldTicket = 0;
    if (!readJsonInt(entry, "info_bridge_favorite_ranking_year", year) ||
        !readJsonInt(entry, "info_bridge_favorite_ranking_month", month) ||
        !readJsonInt(entry, "info_bridge_favorite_ranking_rank", rank) ||
        !readJsonInt(entry, "info_bridge_favorite_ranking_gold_ticket", goldTicket)) {
        return nullptr;
    }
    auto* row = new FavoriteRankingRow();
    row->setYear(year);
    row->setMonth(month);
    row->setRank(rank);
    row->setGoldTicket(goldTicket);
    return row;
}

// Shares the title key with createTitledPresentRow, so the entry's type, not its keys, decides
// which of the two records is made.
InfoRow* createNewsRow(const JsonMap& entry) {
    int newsId = 0;
    std::string title;
    if (!readJsonInt(entry, "app_news_id", newsId) || !readJsonString(entry, "app_news_title", title)) {
        return nullptr;
    }
    auto* row = new NewsRow();
    row->setNewsId(newsId);
    setLabel(row, title, kTitleFontSize);
    return row;
}

// Friend requests, visitor cleanings and any kind without records of its own.
InfoRow* createOtherMemberRow(const JsonMap& entry) {
    int memberId = 0;
    std::string name;
    if (!readJsonInt(entry, "info_other_member_id", memberId) ||
        !readJsonString(entry, "info_other_member_name", name)) {
        return nullptr;
    }
    auto* row = new InfoRow();
    // The id is stored twice, on the row and in the info, so code that holds only one of them can
    // still tell the member.
    row->setMemberId(memberId);
    OtherPlayerInfo* info = new OtherPlayerInfo();
    info->setMemberId(memberId);
    info->setName(engine::String::create(name));
    // Experience and sign-in time are optional: without them the row is still made and the info
    // keeps its default of 0.
    int totalExperience = 0;
    if (readJsonInt(entry, "info_other_member_total_experience", totalExperience)) {
        info->setTotalExperience(totalExperience);
    }
    int64_t signInTimestamp = 0;
    if (readJsonInt64(entry, "info_other_member_sign_in_timestamp", signInTimestamp)) {
        info->setSignInTimestamp(signInTimestamp);
    }
    row->setOtherPlayerInfo(info);
    // Gives up the reference that came from new; from here on the info lives only by what the row
    // holds.
    info->release();
    // A sender with an empty name gets no label, so getLabelTexture returns null for that row.
    if (!name.empty()) setLabel(row, name, kNameFontSize);
    return row;
}

// A type without a case, for example 1, 2 or 50, falls to the member builder, so an entry of an
// unknown kind survives only if it carries a member id and name.
InfoRow* createRowOfType(int type, const JsonMap& entry) {
    switch (type) {
        case InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS:
            return createLoginBonusRow(entry);
        case InfoRow::INFO_TABLE_TYPE_SHARE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS_2:
            return createBonusPresentRow(entry);
        case InfoRow::INFO_TABLE_TYPE_PRESENT:
            return createTitledPresentRow(entry);
        case InfoRow::INFO_TABLE_TYPE_FAVORITE_RANKING:
            return createFavoriteRankingRow(entry);
        case InfoRow::INFO_TABLE_TYPE_NEWS:
            return createNewsRow(entry);
        default:
            return createOtherMemberRow(entry);
    }
}

}  // namespace

// The array is created with new, not taken autoreleased, so the holder owns a reference until its
// destructor gives it back.
InfoHolder::InfoHolder() : _rowset(new engine::Array()) {}

InfoHolder::~InfoHolder() {
    engine::releaseAndClear(_rowset);
}

void InfoHolder::addRow(InfoRow* row) {
    _rowset->addObject(row);
}

void InfoHolder::removeRow(InfoRow* row) {
    _rowset->removeObject(row);
}

void InfoHolder::removeAllRow() {
    _rowset->removeAllObjects();
}

// Counts afresh on each call, so a changed row status shows at once and there is no counter to
// keep in step. Statuses 0, 1, 0 give 2. The cast relies on the list holding nothing but InfoRow
// objects.
int InfoHolder::unreadCount() const {
    int unread = 0;
    for (engine::Ref* object : *_rowset) {
        if (static_cast<InfoRow*>(object)->getStatus() == InfoRow::INFO_TABLE_STATUS_UNREAD) ++unread;
    }
    return unread;
}

engine::Array* InfoHolder::createRowset(const JsonMap& response) {
    engine::Array* rows = engine::Array::create();
    // Keys must be numbered without a gap: with info_0, info_1 and info_3 present, the loop stops
    // at index 2 and info_3 is not read.
    for (int index = 0; index < kMaxRowsPerAnswer; ++index) {
        const JsonMap* found = findJsonObject(response, "info_" + std::to_string(index));
        if (!found) break;
        const JsonMap& entry = *found;
        int infoId = 0;
        int type = 0;
        int status = 0;
        int64_t timestamp = 0;
        if (!readJsonInt(entry, "info_id", infoId) || !readJsonInt(entry, "info_type", type) ||
            !readJsonInt(entry, "info_status", status) || !readJsonInt64(entry, "info_timestamp", timestamp)) {
            break;
        }
        InfoRow* row = createRowOfType(type, entry);
        // Skips just this entry, unlike the breaks above. If info_1 lacks a key of its kind,
        // info_0 and info_2 become rows 0 and 1, so a row's position need not match its number in
        // the answer.
        if (!row) continue;
        row->setId(infoId);
        // The builders do not set the type, so without this a row would keep the news default from
        // InfoRow.
        row->setType(type);
        row->setStatus(status);
        row->setModifyTimestamp(timestamp);
        rows->addObject(row);
        // The array has retained the row, so dropping the builder's reference leaves the array as
        // its owner.
        row->release();
    }
    return rows;
}
