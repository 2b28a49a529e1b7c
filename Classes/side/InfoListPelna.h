#pragma once

#include "side/InfoList.h"

// The mailbox list of operator news.
class InfoListPelna : public InfoList {
public:
    static InfoListPelna* create();

    void generate(engine::Array* boards) override;

private:
    friend class InfoList;
    InfoListPelna() = default;
};
