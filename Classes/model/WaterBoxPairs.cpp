// The breeding pairs of an aquarium: forming them, stepping them every frame,
// asking for the birth and taking its answer, and releasing them.
#include <unordered_map>
#include <vector>

#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "model/AtlasManager.h"
#include "model/FishGroup.h"
#include "model/FishHolder.h"
#include "model/GameCore.h"
#include "model/PairBox.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "scene/WaterLayer.h"

namespace {

// A pair is due soon when its birth is less than this many seconds away.
constexpr int64_t kBornSoonSeconds = 2;

PairBox* pairAt(engine::Array* pairs, unsigned index) {
    return static_cast<PairBox*>(pairs->objectAtIndex(index));
}

// The fish that may breed, in the order pairs are looked for: super-rare fish
// in holder order, then rare fish in reverse holder order, then the others in
// holder order.
std::vector<Fish*> breedingCandidates(engine::Array* fishes) {
    std::vector<Fish*> superRare;
    std::vector<Fish*> rare;
    std::vector<Fish*> others;
    for (engine::Ref* object : *fishes) {
        auto* fish = static_cast<Fish*>(object);
        if (fish->getNotControl()) continue;
        fish->refreshFullGrown();
        if (!fish->getFullGrown() || fish->getBorn() || fish->getParing() || fish->getSelling()) continue;
        if (fish->getRank() == 2) {
            superRare.push_back(fish);
        } else if (fish->getRank() == 1) {
            rare.push_back(fish);
        } else {
            others.push_back(fish);
        }
    }
    std::vector<Fish*> ordered(superRare);
    ordered.insert(ordered.end(), rare.rbegin(), rare.rend());
    ordered.insert(ordered.end(), others.begin(), others.end());
    return ordered;
}

}  // namespace

void WaterBox::checkPairFish() {
    const unsigned fishCount = _fishHolder->count();
    const unsigned capacity = static_cast<unsigned>(GameCore::sharedGameCore()->getPlayer()->fishHolderCount());
    if (!(fishCount + _pairBoxes->count() < capacity) || fishCount < 2) return;
    const std::vector<Fish*> candidates = breedingCandidates(getFishes());
    if (candidates.size() < 2) return;
    // The first two candidates of each species and kind, in list order.
    std::unordered_map<uint64_t, std::pair<Fish*, Fish*>> firstTwo;
    for (Fish* fish : candidates) {
        const uint64_t key = FishGroup::variantKey(fish->getFishType(), fish->getKindType());
        auto& found = firstTwo.emplace(key, std::make_pair(fish, nullptr)).first->second;
        if (found.first != fish && !found.second) found.second = fish;
    }
    for (Fish* fish : candidates) {
        const auto& found = firstTwo[FishGroup::variantKey(fish->getFishType(), fish->getKindType())];
        Fish* partner = found.first != fish ? found.first : found.second;
        if (partner) {
            pairFish(fish, partner);
            return;
        }
    }
}

void WaterBox::pairFish(Fish* fish1, Fish* fish2) {
    if (!fish1 || !fish2) return;
    fish1->setParing(true);
    fish2->setParing(true);
    engine::Array* pairing = engine::Array::createWithCapacity(2);
    pairing->addObject(fish1);
    pairing->addObject(fish2);
    formationDissolution(pairing);
    auto* pair = new PairBox(this);
    _pairBoxes->addObject(pair);
    pair->release();
    pair->setFish1(fish1);
    pair->setFish2(fish2);
    pair->execute();
}

void WaterBox::chase() {
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    for (engine::Ref* object : *_pairBoxes) {
        auto* pair = static_cast<PairBox*>(object);
        pair->chase();
        if (pair->getChasing() && !pair->getFinishedRequest() && now >= pair->getWillBornTimestamp() &&
            GameCore::sharedGameCore()->haveFinishedTutorial()) {
            pair->born();
        }
    }
    // A pair whose birth the server kept refusing has ended itself.
    for (unsigned index = _pairBoxes->count(); index-- > 0;) {
        if (pairAt(_pairBoxes, index)->isCancelled()) _pairBoxes->removeObjectAtIndex(index);
    }
}

void WaterBox::reloadPairBox() {
    for (unsigned index = _pairBoxes->count(); index-- > 0;) {
        PairBox* pair = pairAt(_pairBoxes, index);
        Fish* first = pair->getFish1();
        Fish* second = pair->getFish2();
        if (pair->isCancelled() || (first && first->getBorn()) || (second && second->getBorn())) {
            pair->dissolve();
            _pairBoxes->removeObjectAtIndex(index);
        }
    }
}

void WaterBox::removeAllPairBox() {
    for (engine::Ref* pair : *_pairBoxes) static_cast<PairBox*>(pair)->dissolve();
    _pairBoxes->removeAllObjects();
}

bool WaterBox::checkBornSoonPair() {
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    for (engine::Ref* object : *_pairBoxes) {
        auto* pair = static_cast<PairBox*>(object);
        if (pair->getChasing() && pair->getWillBornTimestamp() - now < kBornSoonSeconds) return true;
    }
    return false;
}

void WaterBox::_releasePairsOf(Fish* fish) {
    for (unsigned index = _pairBoxes->count(); index-- > 0;) {
        PairBox* pair = pairAt(_pairBoxes, index);
        if (pair->getFish1() != fish && pair->getFish2() != fish) continue;
        pair->dissolve();
        fish->stopSwim();
        _pairBoxes->removeObjectAtIndex(index);
    }
}

void WaterBox::delegate_showHeartParticle(engine::ParticleSystem* particle) {
    // Without an aquarium layer the pair keeps its heart unseen.
    if (_waterLayer) _waterLayer->showHeartParticle(particle);
}

void WaterBox::delegate_bornSuccess(PairBox* pair, const JsonMap& response) {
    engine::Array* born = convertFish(response);
    GameCore::sharedGameCore()->getAtlasManager()->refreshFishHolderAtlases();
    const engine::Vec2 birthplace = pair->crossPoint();
    // Each young fish starts between its parents.
    for (engine::Ref* object : *born) {
        auto* fish = static_cast<Fish*>(object);
        if (fish->getSprite()) fish->getSprite()->setPosition(birthplace);
        GameCore::sharedGameCore()->sendNewFish(fish);
    }
    pair->dissolve();
    _pairBoxes->removeObject(pair);
    formationCheck();
}
