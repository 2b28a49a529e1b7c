#pragma once

#include "engine/Ref.h"

namespace engine {
class String;
}

// The things the game shows without being asked, waiting in the game core's
// event queue (EventManager) until the game is ready to show them.
class Event : public engine::Ref {
public:
    Event() = default;
};

// The login bonus board; always queued at the head.
class LoginBonusEvent : public Event {
public:
    LoginBonusEvent() = default;
};

// A cleared challenge.
class AchievementEvent : public Event {
public:
    AchievementEvent() = default;
    virtual int getAchievementId() const { return _achievementId; }
    virtual void setAchievementId(int achievementId) { _achievementId = achievementId; }

private:
    int _achievementId = 0;
};

// A finished daily mission, number 0 to 5.
class DailyEvent : public Event {
public:
    DailyEvent() = default;
    virtual int getDailyId() const { return _dailyId; }
    virtual void setDailyId(int dailyId) { _dailyId = dailyId; }

private:
    int _dailyId = 0;
};

// A placement in the monthly like ranking; the value is shown beside the rank.
class FavoriteRankInEvent : public Event {
public:
    FavoriteRankInEvent() = default;
    virtual int getYear() const { return _year; }
    virtual void setYear(int year) { _year = year; }
    virtual int getMonth() const { return _month; }
    virtual void setMonth(int month) { _month = month; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    virtual int getValue() const { return _value; }
    virtual void setValue(int value) { _value = value; }

private:
    int _year = 0;
    int _month = 0;
    int _rank = 0;
    int _value = 0;
};

// The picture of a running pickup campaign. The file name is a fixed text of
// the program, never owned.
class DailyPickupEvent : public Event {
public:
    DailyPickupEvent() = default;
    virtual int getNo() const { return _no; }
    virtual void setNo(int no) { _no = no; }
    virtual const char* getFileName() const { return _fileName; }
    virtual void setFileName(const char* fileName) { _fileName = fileName; }

private:
    int _no = 0;
    const char* _fileName = nullptr;
};

// A notice.
class InfoEvent : public Event {
public:
    InfoEvent() = default;
};

// An incoming push message: its type ("friend" or "message") as key, and its
// text. Both strings are retained.
class PushEvent : public Event {
public:
    PushEvent() = default;
    ~PushEvent() override;
    virtual engine::String* getKey() const { return _key; }
    virtual void setKey(engine::String* key);
    virtual engine::String* getMessage() const { return _message; }
    virtual void setMessage(engine::String* message);

private:
    engine::String* _key = nullptr;
    engine::String* _message = nullptr;
};
