#pragma once

#include "fish/Fish.h"
#include "model/Formation.h"

class FormationPlaceList;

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
    engine::Array* getFishs() override;

    // The leader's next leg.
    virtual void _masterFishMove() = 0;

protected:
    // The shape's own place list.
    virtual FormationPlaceList* _placeList() = 0;
    // The fish of the place with that order, or null.
    Fish* _member(int order);
    int _memberCount();

private:
    // Takes the fish out of its place; `handBack` lets it swim freely.
    bool _leave(Fish* fish, bool handBack);

    Fish::FISH_TYPE _fishType = 0;
    Fish::FISH_KIND_TYPE _kindType = 0;
};
