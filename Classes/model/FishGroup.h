#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Ref.h"
#include "fish/Fish.h"

namespace engine {
class Array;
}

// The fish of one species and kind in one aquarium, in the order they came.
// The fish holder keeps one group per species and kind; a school draws its
// members from one group.
class FishGroup : public engine::Ref {
public:
    FishGroup(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType);
    ~FishGroup() override;
    FishGroup(const FishGroup&) = delete;
    FishGroup& operator=(const FishGroup&) = delete;

    // One number for a species and kind, for keeping groups in a map.
    static uint64_t variantKey(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32) | static_cast<uint32_t>(kindType);
    }

    virtual Fish::FISH_TYPE getType() { return _type; }
    virtual Fish::FISH_KIND_TYPE getKindType() { return _kindType; }
    // The group's own array. Fish enter and leave through the holder.
    virtual engine::Array* getRowset() { return _rowset; }

    // False for the species that never swim in schools.
    bool possibleFormation();
    // A new array of the fish that may join a school now: fullness at least
    // 75, in no school and no breeding pair.
    engine::Array* getRowsetTargetPossibleFormation();

    // For the fish holder: appends the fish; takes it out (false when it is
    // not in the group); the first fish of the group with that id, or null.
    // A fish keeps the id it had when it joined.
    void add(Fish* fish);
    bool remove(Fish* fish);
    Fish* fishWithId(int id) const;
    unsigned count() const;

private:
    Fish::FISH_TYPE _type;
    Fish::FISH_KIND_TYPE _kindType;
    engine::Array* _rowset = nullptr;
    // Answers with thousands of records look their fish up by id.
    std::unordered_map<int, Fish*> _fishById;
};
