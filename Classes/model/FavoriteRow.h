#pragma once

#include "model/VisitRow.h"

// A row of the like history or of the like ranking.
class FavoriteRow : public VisitRow {
public:
    FavoriteRow() = default;
};
