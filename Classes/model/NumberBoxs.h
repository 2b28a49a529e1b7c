#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class Fish;
class NumberBox;

// The places of a straight school in line order, and the line's length: the
// sum of the members' sprite widths.
class NumberBoxs : public engine::Ref {
public:
    NumberBoxs();
    ~NumberBoxs() override;
    NumberBoxs(const NumberBoxs&) = delete;
    NumberBoxs& operator=(const NumberBoxs&) = delete;

    // The fish takes the place behind the last; the first one added leads.
    void addFish(Fish* fish);
    // The fish's place goes and the members behind it move up.
    void removeFish(Fish* fish);
    // Numbers the places from `order` on again, closing a gap.
    void reOrder(int order);
    unsigned size() const;
    // The place with that order, or holding that fish; null when none.
    NumberBox* getNumberBox(int order);
    NumberBox* getNumberBox(Fish* fish);
    void removeAllFish();
    float totalWidth() const { return _totalWidth; }
    // A new array of the members in line order.
    engine::Array* getFishs();

private:
    engine::Array* _places = nullptr;
    float _totalWidth = 0.f;
};
