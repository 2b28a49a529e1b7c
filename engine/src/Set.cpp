/*
 * Keeps retained objects without duplicates: _members answers membership and _objects keeps
 * insertion order, so both must change together.
 */
#include "engine/Set.h"

#include <algorithm>
#include <new>

namespace engine {

Set* Set::create() {
    Set* set = new (std::nothrow) Set();
    if (set) set->autorelease();
    return set;
}

Set::~Set() { removeAllObjects(); }

Set* Set::copy() const {
    Set* set = create();
    if (set) {
        for (Ref* object : _objects) set->addObject(object);
    }
    return set;
}

void Set::addObject(Ref* object) {
    if (!object || !_members.insert(object).second) return;
    object->retain();
    _objects.push_back(object);
}

void Set::removeObject(Ref* object) {
    if (!_members.erase(object)) return;
    _objects.erase(std::find(_objects.begin(), _objects.end(), object));
    // Released last, after both containers have dropped it, since this may destroy the object.
    object->release();
}

void Set::removeAllObjects() {
    std::vector<Ref*> objects;
    // Emptied before any release, so a destructor that calls back finds an empty set.
    objects.swap(_objects);
    _members.clear();
    for (Ref* object : objects) object->release();
}

}  // namespace engine
