#pragma once

#include "model/VisitRow.h"

// A friend-search result.
class SearchRow : public VisitRow {
public:
    SearchRow() = default;
};
