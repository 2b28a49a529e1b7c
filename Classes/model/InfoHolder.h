#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class InfoRow;

// The mailbox rows of a player, in order, with the builder of rows from the
// "info_%d" objects of an answer: each kind of entry into its own record.
class InfoHolder : public engine::Ref {
public:
    // At most this many entries are read from one answer.
    static constexpr int kMaxRowsPerAnswer = 5000;

    InfoHolder();
    ~InfoHolder() override;
    InfoHolder(const InfoHolder&) = delete;
    InfoHolder& operator=(const InfoHolder&) = delete;

    // The list itself, of InfoRow and its kinds; it retains its rows.
    engine::Array* getRowset() const { return _rowset; }
    void addRow(InfoRow* row);
    void removeRow(InfoRow* row);
    void removeAllRow();
    // Rows not read yet (status 0).
    int unreadCount() const;

    // New autoreleased array of the rows of "info_0", "info_1" ...: the list
    // ends at the first entry that is missing, is no object or lacks one of
    // the common keys; an entry that lacks a key of its kind is left out.
    static engine::Array* createRowset(const JsonMap& response);

private:
    engine::Array* _rowset = nullptr;
};
