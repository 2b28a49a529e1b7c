#pragma once

#include "side/InfoList.h"

// The mailbox list of friend requests and visitors' cleanings.
class InfoListFriend : public InfoList {
public:
    static InfoListFriend* create();

    void generate(engine::Array* boards) override;

private:
    friend class InfoList;
    InfoListFriend() = default;
};
