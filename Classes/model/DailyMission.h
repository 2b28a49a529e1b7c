#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

// The six daily missions of the day, each true once the server counts it cleared.
class DailyMission : public engine::Ref {
public:
    static constexpr int kMissionCount = 6;

    DailyMission() = default;

    virtual bool getMission0() const { return _missions[0]; }
    virtual void setMission0(bool cleared) { _missions[0] = cleared; }
    virtual bool getMission1() const { return _missions[1]; }
    virtual void setMission1(bool cleared) { _missions[1] = cleared; }
    virtual bool getMission2() const { return _missions[2]; }
    virtual void setMission2(bool cleared) { _missions[2] = cleared; }
    virtual bool getMission3() const { return _missions[3]; }
    virtual void setMission3(bool cleared) { _missions[3] = cleared; }
    virtual bool getMission4() const { return _missions[4]; }
    virtual void setMission4(bool cleared) { _missions[4] = cleared; }
    virtual bool getMission5() const { return _missions[5]; }
    virtual void setMission5(bool cleared) { _missions[5] = cleared; }

    // "day_0" to "day_5": a number other than 0 clears the mission, 0 opens
    // it again; a missing key, or one that is not a number, leaves it.
    void setupData(const JsonMap& response);

    // Missions 0 to 5; any other number changes nothing.
    void clearMission(int mission);
    // False for a number outside 0 to 5.
    bool isClearedMission(int mission) const;

private:
    bool _missions[kMissionCount] = {false, false, false, false, false, false};
};
