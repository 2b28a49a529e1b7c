#pragma once

#include <string>

#include "Util/AppList.h"
#include "engine/Geometry.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

class DailyListDelegate;

// The daily-mission rows of the challenge panel, one per row of
// "daily.plist", each in its normal or its cleared look.
class DailyList : public AppList {
public:
    static DailyList* create(DailyListDelegate* delegate, const engine::Size& size);
    ~DailyList() override;

    // Cleared missions take the cleared look; on a new day they lose it.
    void reload();

    static std::string getDailyMessage(int id);
    static std::string _getDailyMessageJa(int id);
    static std::string _getDailyeMessageEn(int id);

    engine::Array* getRows() const { return _rows; }
    engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }

protected:
    DailyList() = default;
    bool initWithDelegate(DailyListDelegate* delegate, const engine::Size& size);

private:
    DailyListDelegate* _delegate = nullptr;  // the panel, not retained
    engine::Array* _rows = nullptr;          // retained
    engine::SpriteBatchNode* _batchNode = nullptr;
};
