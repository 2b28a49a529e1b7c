#pragma once

#include <new>

#include "engine/Geometry.h"

// A new autoreleased shop list for a scroll view of the size; null when it
// cannot be initialised. The lists befriend this to keep their constructors
// private.
template <typename List>
List* newShopList(const engine::Size& size) {
    List* list = new (std::nothrow) List();
    if (!list || !list->init()) {
        delete list;
        return nullptr;
    }
    list->setListWidth(size.width);
    list->setListHeight(size.height);
    list->setContentSize(size);
    list->autorelease();
    return list;
}

// Retains the new object and releases the old one; the same object does nothing.
template <typename T>
void replaceRetained(T*& slot, T* value) {
    if (value == slot) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}
