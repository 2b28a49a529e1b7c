/*
 * Counts references to objects and defers releases through a shared pool: autorelease() queues an
 * object without changing its count, and a later clear() gives up one reference per queued entry.
 */
#include "engine/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a freed object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of a freed object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    // An object queued twice is released twice, so each entry needs a reference of its own.
    if (object) _objects.push_back(object);
}

void AutoreleasePool::clear() {
    // A nested drain (a destructor clearing the pool) finds _draining in use.
    if (!_draining.empty()) {
        std::vector<Ref*> nested;
        nested.swap(_objects);
        for (Ref* object : nested) object->release();
        return;
    }
    // The swap leaves _objects empty, so objects autoreleased by destructors during the loop
    // gather there instead of extending it.
    _draining.swap(_objects);
    for (std::size_t i = 0; i < _draining.size(); ++i) _draining[i]->release();
    _draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
