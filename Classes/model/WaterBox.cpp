#include "model/WaterBox.h"

#include "engine/Array.h"
#include "model/ItemHolder.h"

WaterBox::WaterBox(const JsonMap& waterBox) : _itemHolder(new ItemHolder()) {
    readJsonInt(waterBox, "w_i", _waterBoxId);
}

WaterBox::~WaterBox() {
    engine::releaseAndClear(_itemHolder);
}

int WaterBox::getFishHolderCount() {
    return 0;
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
