#pragma once

#include "side/InfoList.h"

// The mailbox list of every notice, each board with the labels of its kind.
class InfoListAll : public InfoList {
public:
    static InfoListAll* create();

    void generate(engine::Array* boards) override;

private:
    friend class InfoList;
    InfoListAll() = default;
};
