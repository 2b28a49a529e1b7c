#include "model/WaterBox.h"

#include "engine/Array.h"
#include "fish/Fish.h"
#include "model/ItemHolder.h"

WaterBox::WaterBox(const JsonMap& waterBox) : _fishes(new engine::Array()), _itemHolder(new ItemHolder()) {
    readJsonInt(waterBox, "w_i", _waterBoxId);
}

WaterBox::~WaterBox() {
    engine::releaseAndClear(_fishes);
    engine::releaseAndClear(_itemHolder);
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
