#include "model/NumberBoxs.h"

#include <algorithm>

#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "model/FormationPlaces.h"
#include "model/NumberBox.h"

namespace {

float spriteWidth(Fish* fish) {
    engine::Sprite* sprite = fish->getSprite();
    return sprite ? sprite->getContentSize().width : 0.f;
}

}  // namespace

NumberBoxs::NumberBoxs() : _places(new engine::Array()) {}

NumberBoxs::~NumberBoxs() {
    engine::releaseAndClear(_places);
}

void NumberBoxs::addFish(Fish* fish) {
    if (!fish) return;
    auto* box = new NumberBox();
    box->setOrder(static_cast<int>(_places->count()) + 1);
    box->setFish(fish);
    _places->addObject(box);
    box->release();
    _totalWidth += spriteWidth(fish);
}

void NumberBoxs::removeFish(Fish* fish) {
    if (FormationPlaces::withFish<NumberBox>(_places, fish)) _totalWidth = std::max(_totalWidth - spriteWidth(fish), 0.f);
    FormationPlaces::remove<NumberBox>(_places, fish);
}

void NumberBoxs::reOrder(int order) {
    FormationPlaces::reOrder<NumberBox>(_places, order);
}

unsigned NumberBoxs::size() const {
    return _places->count();
}

NumberBox* NumberBoxs::getNumberBox(int order) {
    return FormationPlaces::withOrder<NumberBox>(_places, order);
}

NumberBox* NumberBoxs::getNumberBox(Fish* fish) {
    return FormationPlaces::withFish<NumberBox>(_places, fish);
}

void NumberBoxs::removeAllFish() {
    FormationPlaces::removeAll<NumberBox>(_places);
    _totalWidth = 0.f;
}

engine::Array* NumberBoxs::getFishs() {
    return FormationPlaces::fishes<NumberBox>(_places);
}
