/*
 * Gathers fish of one species and kind into schools and runs those schools. formation() fills the
 * list from the holder's groups, execut() starts what is in it, and step() then moves it frame by
 * frame. removeFish() and outFish() share _leave(), which also breaks up a school left with too
 * few members. The list holds a reference to each school, so taking one out may destroy it.
 */
#include "model/FormationManager.h"

#include "engine/Array.h"
#include "model/FishGroup.h"
#include "model/FishHolder.h"
#include "model/PlusFormation.h"
#include "model/StraightFormation.h"

namespace {

// The one species that swims in single file.
constexpr Fish::FISH_TYPE kStraightSpecies = 35;
// Candidates needed to make a new school.
constexpr unsigned kFoundingMembers = 3;

// The caller owns the reference that comes with new and has to release it.
SameFishFormation* makeFormation(FORMATION_TYPE type, FormationDelegate* delegate) {
    if (type == FORMATION_TYPE_STRAIGHT) return new StraightFormation(delegate);
    return new PlusFormation(delegate);
}

}  // namespace

FormationManager::FormationManager() : _formations(new engine::Array()) {}

FormationManager::~FormationManager() {
    // Members are freed while the list still holds the schools, since releasing it first could
    // destroy them. dissolution() is not used here because it would set the fish swimming again.
    for (engine::Ref* object : *_formations) {
        for (engine::Ref* member : *static_cast<Formation*>(object)->getFishs()) {
            auto* fish = static_cast<Fish*>(member);
            fish->stopSwim();
            fish->setFormation(false);
        }
    }
    engine::releaseAndClear(_formations);
}

void FormationManager::formation(FishHolder* fishHolder, ItemHolder* /*itemHolder*/) {
    if (!fishHolder) return;
    for (engine::Ref* object : *fishHolder->getGroupRowset()) {
        auto* group = static_cast<FishGroup*>(object);
        if (!group->possibleFormation()) continue;
        engine::Array* candidates = group->getRowsetTargetPossibleFormation();
        if (candidates->empty()) continue;
        const FORMATION_TYPE type = group->getType() == kStraightSpecies ? FORMATION_TYPE_STRAIGHT : FORMATION_TYPE_PLUS;
        engine::Array* existing = _searchFormationSameFish(type, group->getType(), group->getKindType());
        Formation* school = static_cast<Formation*>(existing->objectAtIndex(0));
        if (!school) {
            // The minimum applies only to founding: two candidates without a school are passed
            // over, while a single one can still join an existing school.
            if (candidates->count() < kFoundingMembers) continue;
            SameFishFormation* made = makeFormation(type, this);
            made->setFishType(group->getType());
            made->setKindType(group->getKindType());
            _formations->addObject(made);
            // The list has its own reference by now, so this drops the one from new and `school`
            // stays valid below.
            made->release();
            school = made;
        }
        for (engine::Ref* candidate : *candidates) school->choiseFish(static_cast<Fish*>(candidate));
    }
}

void FormationManager::execut() {
    for (engine::Ref* object : *_formations) static_cast<Formation*>(object)->execute();
}

void FormationManager::step(float /*dt*/) {
    for (engine::Ref* object : *_formations) static_cast<Formation*>(object)->step();
}

bool FormationManager::removeFish(Fish* fish) {
    return _leave(fish, false);
}

bool FormationManager::outFish(Fish* fish) {
    return _leave(fish, true);
}

bool FormationManager::_leave(Fish* fish, bool handBack) {
    for (engine::Ref* object : *_formations) {
        auto* school = static_cast<Formation*>(object);
        // A school that does not hold the fish answers false and the search moves on; the first
        // one that does ends it.
        if (!(handBack ? school->outFish(fish) : school->removeFish(fish))) continue;
        // False here means the school goes on, not that the fish was not found; both cases give
        // the same result.
        if (school->canStillExist()) return false;
        // Keeps the school alive until the release below, past its removal from the list.
        // dissolution() sends the remaining members swimming even when handBack is false, as that
        // flag concerns only the fish that leaves.
        school->retain();
        school->dissolution();
        _formations->removeObject(school);
        school->release();
        return true;
    }
    return false;
}

engine::Array* FormationManager::_searchFormationSameFish(FORMATION_TYPE formationType, Fish::FISH_TYPE fishType,
                                                          Fish::FISH_KIND_TYPE kindType) {
    engine::Array* found = engine::Array::create();
    if (formationType > FORMATION_TYPE_PLUS) return found;
    for (engine::Ref* object : *_formations) {
        // The cast relies on the list holding only what makeFormation() returns.
        auto* school = static_cast<SameFishFormation*>(object);
        if (school->getFormationType() == formationType && school->getFishType() == fishType &&
            school->getKindType() == kindType) {
            found->addObject(school);
        }
    }
    return found;
}
