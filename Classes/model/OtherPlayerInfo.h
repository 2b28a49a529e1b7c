/*
 * A plain record of another player, filled through its setters. The mail builder in InfoHolder
 * sets the id and name, and the experience and sign-in time when the answer has them; fields
 * nobody sets keep the defaults below.
 */
#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {
class String;
}

// Another player's summary as a list row shows it.
class OtherPlayerInfo : public engine::Ref {
public:
    // Relation states.
    enum { STATUS_NONE = 0, STATUS_REQUEST_SENT = 1, STATUS_REQUEST_RECEIVED = 2, STATUS_FRIEND = 3 };

    OtherPlayerInfo() = default;
    ~OtherPlayerInfo() override;
    // A copy would share the _name pointer without retaining it, and both destructors would then
    // release the same string.
    OtherPlayerInfo(const OtherPlayerInfo&) = delete;
    OtherPlayerInfo& operator=(const OtherPlayerInfo&) = delete;

    virtual int getMemberId() const { return _memberId; }
    virtual void setMemberId(int memberId) { _memberId = memberId; }
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int status) { _status = status; }
    // Retained; null until set.
    virtual engine::String* getName() const { return _name; }
    // Takes a reference of its own, so the caller may pass an autoreleased string.
    virtual void setName(engine::String* name);
    virtual int getTotalExperience() const { return _totalExperience; }
    virtual void setTotalExperience(int totalExperience) { _totalExperience = totalExperience; }
    virtual int64_t getSignInTimestamp() const { return _signInTimestamp; }
    // 64 bits wide, as the mail builder reads it with readJsonInt64.
    virtual void setSignInTimestamp(int64_t timestamp) { _signInTimestamp = timestamp; }
    // Friend rows only.
    virtual int getMossCount() const { return _mossCount; }
    virtual void setMossCount(int mossCount) { _mossCount = mossCount; }
    virtual int getAvgHungryPercent() const { return _avgHungryPercent; }
    virtual void setAvgHungryPercent(int percent) { _avgHungryPercent = percent; }
    virtual int getWaterBoxCount() const { return _waterBoxCount; }
    virtual void setWaterBoxCount(int waterBoxCount) { _waterBoxCount = waterBoxCount; }

private:
    int _memberId = 0;
    int _status = STATUS_NONE;
    engine::String* _name = nullptr;
    int _totalExperience = 0;
    int64_t _signInTimestamp = 0;
    int _mossCount = 0;
    int _avgHungryPercent = 0;
    // Starts at 1, unlike the other counts, which start at 0.
    int _waterBoxCount = 1;
};
