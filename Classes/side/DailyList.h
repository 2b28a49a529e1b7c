#pragma once

#include <string>

#include "side/RowList.h"
#include "engine/Geometry.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

class DailyListDelegate;

// The daily-mission rows of the challenge panel, one per row of
// "daily.plist", each in its normal or its cleared look.
class DailyList : public RowList {
public:
    static DailyList* create(DailyListDelegate* delegate, const engine::Size& size);

    // Cleared missions take the cleared look; on a new day they lose it.
    void reload();

    static std::string getDailyMessage(int id);
    static std::string _getDailyMessageJa(int id);
    static std::string _getDailyeMessageEn(int id);

protected:
    friend class RowList;
    DailyList() = default;
    bool initWithDelegate(DailyListDelegate* delegate, const engine::Size& size);

private:
    DailyListDelegate* _delegate = nullptr;  // the panel, not retained
};
