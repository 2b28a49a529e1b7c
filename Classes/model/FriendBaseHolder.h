#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class FriendRow;

// A list of friend rows, in order; the list retains its rows.
class FriendBaseHolder : public engine::Ref {
public:
    FriendBaseHolder();
    ~FriendBaseHolder() override;
    FriendBaseHolder(const FriendBaseHolder&) = delete;
    FriendBaseHolder& operator=(const FriendBaseHolder&) = delete;

    // The list itself, of FriendRow.
    engine::Array* getRowset() const { return _rowset; }
    void addRow(FriendRow* row);
    // An index past the end appends.
    void insertRow(unsigned index, FriendRow* row);
    void removeRow(FriendRow* row);
    void removeAllRow();

private:
    engine::Array* _rowset = nullptr;
};
