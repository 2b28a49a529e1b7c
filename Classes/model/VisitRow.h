#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {
class LabelAtlas;
}
class OtherPlayerInfo;

// A row that names another player: the base of the friend, search, like,
// visit and mailbox rows.
class VisitRow : public engine::Ref {
public:
    // The look of the elapsed-time label: the friend, search, request and like
    // lists, or the mailbox boards.
    enum MODIFY_TIMESTAMP_COLOR { MODIFY_TIMESTAMP_COLOR_LIST = 0, MODIFY_TIMESTAMP_COLOR_INFO = 1 };

    VisitRow() = default;
    ~VisitRow() override;
    VisitRow(const VisitRow&) = delete;
    VisitRow& operator=(const VisitRow&) = delete;

    // The server's id of the row: the friend relation, mailbox or like entry.
    virtual int getId() const { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual int getMemberId() const { return _memberId; }
    virtual void setMemberId(int memberId) { _memberId = memberId; }
    // Unix seconds of the entry; 0 on friend rows.
    virtual int64_t getModifyTimestamp() const { return _modifyTimestamp; }
    virtual void setModifyTimestamp(int64_t timestamp) { _modifyTimestamp = timestamp; }
    // Retained; null until set.
    virtual OtherPlayerInfo* getOtherPlayerInfo() const { return _otherPlayerInfo; }
    virtual void setOtherPlayerInfo(OtherPlayerInfo* info);

    // How long ago the time was, by the game clock, as a number label with an
    // hour or day picture beside it: whole hours up to a day (at least 1),
    // whole days up to 30, then 30 with the over-30-days picture (Japanese
    // only). A missing picture is left out; null when the digits are missing.
    static engine::LabelAtlas* createElapsedTimeSprite(int64_t timestamp, MODIFY_TIMESTAMP_COLOR color);

private:
    int _id = 0;
    int _memberId = 0;
    int64_t _modifyTimestamp = 0;
    OtherPlayerInfo* _otherPlayerInfo = nullptr;
};
