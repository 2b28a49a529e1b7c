#include "model/WaterBox.h"

#include <cstdio>

#include "engine/Array.h"
#include "fish/Fish.h"
#include "model/DropItemHolder.h"
#include "model/FishHolder.h"
#include "model/ItemHolder.h"

WaterBox::WaterBox(const JsonMap& waterBox)
    : _fishes(new engine::Array()),
      _itemHolder(new ItemHolder()),
      _dropItemHolder(new DropItemHolder()),
      _willFishHolder(new FishHolder()),
      _willItemHolder(new ItemHolder()) {
    readJsonInt(waterBox, "w_i", _waterBoxId);
}

WaterBox::~WaterBox() {
    engine::releaseAndClear(_fishes);
    engine::releaseAndClear(_itemHolder);
    engine::releaseAndClear(_dropItemHolder);
    engine::releaseAndClear(_willFishHolder);
    engine::releaseAndClear(_willItemHolder);
}

void WaterBox::willAddFish(Fish* fish) {
    _willFishHolder->addRow(fish);
}

void WaterBox::willAddItem(Item* item) {
    _willItemHolder->addRow(item);
}

void WaterBox::convertMoss(const JsonMap& waterBox) {
    int count = 0;
    if (readJsonInt(waterBox, "m_c", count)) _mossCount = count > 0 ? count : 0;
}

void WaterBox::convertDropItem(const JsonMap& waterBox) {
    int amount = 0;
    if (readJsonInt(waterBox, "d_e_c", amount)) _dropItemHolder->generateExp(amount);
    if (readJsonInt(waterBox, "d_d_c", amount)) _dropItemHolder->generateDiamond(amount);
}

void WaterBox::convertLightDarkLevel(const JsonMap& waterBox) {
    uint32_t level = 0;
    if (!readJsonUint32(waterBox, "w_l_d_l", level)) return;
    _lightDarkLevel = level;
    _lightDarkLevelTmp = level;
}

void WaterBox::nextLightDarkLevel() {
    _lightDarkLevelTmp = _lightDarkLevelTmp == 0 ? 1 : _lightDarkLevelTmp == 1 ? 2 : 0;
}

void WaterBox::convertBoxFlag(const JsonMap& waterBox) {
    double flag = 0;
    if (!readJsonDouble(waterBox, "w_b_f", flag)) return;
    _boxFlag = flag != 0;
    _boxFlagTmp = _boxFlag;
}

std::string WaterBox::getCapFileName() {
    char name[32];
    std::snprintf(name, sizeof name, "water_cap_%d.png", _waterBoxId);
    return name;
}

engine::Array* WaterBox::getItems() {
    return _itemHolder->getRowset();
}

int WaterBox::getItemHolderCount() {
    return static_cast<int>(_itemHolder->getRowset()->count());
}

void WaterBox::addItem(Item* item) {
    _itemHolder->addRow(item);
}

void WaterBox::removeItem(Item* item) {
    _itemHolder->removeRow(item);
}

void WaterBox::removeItemAll() {
    _itemHolder->removeAllRow();
}

engine::Array* WaterBox::getFishes() {
    return engine::Array::createWithArray(_fishes);
}

int WaterBox::getFishHolderCount() {
    return static_cast<int>(_fishes->count());
}

void WaterBox::addFish(Fish* fish) {
    if (fish) _fishes->addObject(fish);
}

void WaterBox::removeFish(Fish* fish) {
    _fishes->removeObject(fish);
}

void WaterBox::removeFishAll() {
    _fishes->removeAllObjects();
}
