#pragma once

#include "model/FormationPlaceList.h"
#include "model/NumberBox.h"

// The places of a straight school in line order, and the line's length: the
// sum of the members' sprite widths.
class NumberBoxs : public FormationPlaceList {
public:
    void addFish(Fish* fish) override;
    // The line also loses the fish's width, but never goes below 0.
    void removeFish(Fish* fish) override;
    void removeAllFish() override;
    NumberBox* getNumberBox(int order) const { return static_cast<NumberBox*>(placeAt(order)); }
    NumberBox* getNumberBox(Fish* fish) const { return static_cast<NumberBox*>(placeOf(fish)); }
    float totalWidth() const { return _totalWidth; }

private:
    float _totalWidth = 0.f;
};
