#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class Fish;

// Fish of one aquarium list, in the order they were added; the holder owns
// them. So far a plain list; the groups by species and kind come with the
// aquarium model.
class FishHolder : public engine::Ref {
public:
    FishHolder();
    ~FishHolder() override;
    FishHolder(const FishHolder&) = delete;
    FishHolder& operator=(const FishHolder&) = delete;

    // A new array of all fish, released at the end of the frame.
    engine::Array* getRowset();
    void addRow(Fish* fish);
    // A fish not in the list changes nothing.
    void removeRow(Fish* fish);
    void removeAllRow();

private:
    engine::Array* _rowset = nullptr;
};
