#pragma once

#include "side/InfoList.h"

// The mailbox list of presents to receive.
class InfoListPresent : public InfoList {
public:
    static InfoListPresent* create();

    void generate(engine::Array* boards) override;

    // The get button of the topmost row in world coordinates, for the
    // tutorial's highlight; empty without rows.
    engine::Rect getTopRewardButtonRect() const;

private:
    friend class InfoList;
    InfoListPresent() = default;
};
