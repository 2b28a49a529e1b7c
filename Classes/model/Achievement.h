#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}

// The player's challenges as the client knows them: the ids the server counts
// as cleared and the ids whose reward was received, in the order they arrived.
class Achievement : public engine::Ref {
public:
    // At most this many ids are read from one answer per list.
    static constexpr int kMaxIdsPerAnswer = 10000;

    Achievement();
    ~Achievement() override;
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    // Arrays of engine::Integer.
    virtual engine::Array* getClearedAchievementIds() { return _clearedAchievementIds; }
    virtual engine::Array* getReceivedAchievementIds() { return _receivedAchievementIds; }

    // Appends "mca_ids_%d" to the cleared and "mra_ids_%d" to the received
    // list, from index 0 to the first missing one; the lists are not emptied.
    // An entry that is not a number is passed over.
    void setupData(const JsonMap& response);

    bool isClear(int achievementId) const;
    bool isReceived(int achievementId) const;
    // Adds the id unless it is listed already.
    void clear(int achievementId);
    void received(int achievementId);
    int countClear() const;
    int countReceived() const;

private:
    engine::Array* _clearedAchievementIds = nullptr;
    engine::Array* _receivedAchievementIds = nullptr;
};
