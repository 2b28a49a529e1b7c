#pragma once

#include "fish/Fish.h"
#include "model/Formation.h"

// A school of one species and kind; the manager sets both right after it
// makes the school. It admits, starts, lets go and breaks up its members the
// same way for both shapes, through their place lists.
class SameFishFormation : public Formation {
public:
    using Formation::Formation;

    virtual Fish::FISH_TYPE getFishType() { return _fishType; }
    virtual void setFishType(Fish::FISH_TYPE fishType) { _fishType = fishType; }
    virtual Fish::FISH_KIND_TYPE getKindType() { return _kindType; }
    virtual void setKindType(Fish::FISH_KIND_TYPE kindType) { _kindType = kindType; }

    // The fish takes the next place and stops its own swimming.
    void choiseFish(Fish* fish) override;
    // The leader starts its first leg.
    void execute() override;
    bool removeFish(Fish* fish) override;
    bool outFish(Fish* fish) override;
    void dissolution() override;

    // The leader's next leg.
    virtual void _masterFishMove() = 0;

protected:
    // The shape's place list: a place for the fish; the fish of the place
    // with that order, or null; the order of the fish's place, or 0; the
    // fish's place goes and the gap closes; the number of places; all go.
    virtual void _addPlace(Fish* fish) = 0;
    virtual Fish* _placeFish(int order) = 0;
    virtual int _placeOrder(Fish* fish) = 0;
    virtual void _removePlace(Fish* fish) = 0;
    virtual int _placeCount() = 0;
    virtual void _removeAllPlaces() = 0;

private:
    // Takes the fish out of its place; `handBack` lets it swim freely.
    bool _leave(Fish* fish, bool handBack);

    Fish::FISH_TYPE _fishType = 0;
    Fish::FISH_KIND_TYPE _kindType = 0;
};
