#include "model/FishHolder.h"

#include "engine/Array.h"
#include "fish/Fish.h"

FishHolder::FishHolder() : _rowset(new engine::Array()) {}

FishHolder::~FishHolder() {
    engine::releaseAndClear(_rowset);
}

engine::Array* FishHolder::getRowset() {
    return engine::Array::createWithArray(_rowset);
}

void FishHolder::addRow(Fish* fish) {
    if (fish) _rowset->addObject(fish);
}

void FishHolder::removeRow(Fish* fish) {
    _rowset->removeObject(fish);
}

void FishHolder::removeAllRow() {
    _rowset->removeAllObjects();
}
