#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Ref.h"
#include "fish/Fish.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class FishGroup;
class FishHolderDelegate;

// The fish of one aquarium, grouped by species and kind (one group each, in
// the order the groups were made). It turns the server's fish records into
// fish: makes the ones it does not hold yet and updates the others. The
// holder is the fish's owner.
class FishHolder : public engine::Ref {
public:
    // More fish than this in one aquarium come from a broken answer; records
    // that would make more are skipped.
    static constexpr unsigned kMaxFishes = 2000;

    // The owning aquarium, not retained.
    explicit FishHolder(FishHolderDelegate* delegate);
    ~FishHolder() override;
    FishHolder(const FishHolder&) = delete;
    FishHolder& operator=(const FishHolder&) = delete;

    virtual engine::Array* getGroupRowset() { return _groupRowset; }

    // A new array of all fish, group after group.
    engine::Array* getRowset();
    // A new array of all fish by ascending id (purchase order); equal ids keep their order.
    engine::Array* getRowsetOrderBuy();
    unsigned count() const;

    // Appends the fish to the group of its species and kind, made at the end when there is none.
    void addRow(Fish* fish);
    // Takes the fish out of its group; an emptied group goes. A fish of no group changes nothing.
    void removeRow(Fish* fish);
    void removeAllRow();
    // The fish with that id in the group of that species and kind, or null.
    Fish* _selectId(int id, Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType);

    // Applies every "fish_%d" record of the answer that names the owner's
    // aquarium: fish held (same id, species and drawn kind) are updated, the
    // others made. A new array of the fish made, in record order. Records
    // missing a needed key are skipped whole.
    engine::Array* convert(const JsonMap& response);

private:
    FishGroup* _group(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) const;

    FishHolderDelegate* _delegate = nullptr;
    engine::Array* _groupRowset = nullptr;
    std::unordered_map<uint64_t, FishGroup*> _groupByVariant;
    unsigned _count = 0;
};
