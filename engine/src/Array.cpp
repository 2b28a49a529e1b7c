#include "engine/Array.h"

#include <algorithm>
#include <cstdarg>
#include <new>

#include "engine/Random.h"

namespace engine {

Array* Array::create() {
    Array* array = new (std::nothrow) Array();
    if (array) array->autorelease();
    return array;
}

Array* Array::createWithCapacity(unsigned capacity) {
    Array* array = create();
    if (array) array->initWithCapacity(capacity);
    return array;
}

Array* Array::createWithObjects(Ref* first, ...) {
    Array* array = create();
    if (!array || !first) return array;
    array->addObject(first);
    va_list args;
    va_start(args, first);
    for (Ref* object = va_arg(args, Ref*); object; object = va_arg(args, Ref*)) array->addObject(object);
    va_end(args);
    return array;
}

Array* Array::createWithArray(const Array* other) {
    Array* array = create();
    if (array) array->addObjectsFromArray(other);
    return array;
}

Array::~Array() { removeAllObjects(); }

bool Array::initWithCapacity(unsigned capacity) {
    _objects.reserve(capacity);
    return true;
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    _objects.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other || other == this) {
        if (other == this) {
            // Doubling itself: copy first, the vector grows under the loop.
            std::vector<Ref*> copy = _objects;
            for (Ref* object : copy) addObject(object);
        }
        return;
    }
    _objects.reserve(_objects.size() + other->_objects.size());
    for (Ref* object : other->_objects) addObject(object);
}

void Array::insertObject(Ref* object, unsigned index) {
    if (!object) return;
    object->retain();
    if (index >= _objects.size()) {
        _objects.push_back(object);
    } else {
        _objects.insert(_objects.begin() + index, object);
    }
}

void Array::removeObject(Ref* object) {
    auto it = std::find(_objects.begin(), _objects.end(), object);
    if (it == _objects.end()) return;
    _objects.erase(it);
    object->release();
}

void Array::removeObjectAtIndex(unsigned index) {
    if (index >= _objects.size()) return;
    Ref* object = _objects[index];
    _objects.erase(_objects.begin() + index);
    object->release();
}

void Array::removeLastObject() {
    if (_objects.empty()) return;
    Ref* object = _objects.back();
    _objects.pop_back();
    object->release();
}

void Array::removeObjectsInArray(const Array* other) {
    if (!other) return;
    if (other == this) {
        removeAllObjects();
        return;
    }
    for (Ref* object : other->_objects) removeObject(object);
}

void Array::removeAllObjects() {
    // Releasing may run destructors that look at this array: empty it first.
    std::vector<Ref*> released;
    released.swap(_objects);
    for (Ref* object : released) object->release();
}

void Array::replaceObjectAtIndex(unsigned index, Ref* object) {
    if (!object || index >= _objects.size()) return;
    object->retain();
    Ref* old = _objects[index];
    _objects[index] = object;
    old->release();
}

void Array::exchangeObjectAtIndex(unsigned first, unsigned second) {
    if (first >= _objects.size() || second >= _objects.size()) return;
    std::swap(_objects[first], _objects[second]);
}

void Array::reverseObjects() { std::reverse(_objects.begin(), _objects.end()); }

Ref* Array::objectAtIndex(unsigned index) const {
    return index < _objects.size() ? _objects[index] : nullptr;
}

Ref* Array::lastObject() const { return _objects.empty() ? nullptr : _objects.back(); }

Ref* Array::randomObject() const {
    if (_objects.empty()) return nullptr;
    return _objects[Random::next() % _objects.size()];
}

unsigned Array::indexOfObject(const Ref* object) const {
    auto it = std::find(_objects.begin(), _objects.end(), object);
    return it == _objects.end() ? npos : static_cast<unsigned>(it - _objects.begin());
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

}  // namespace engine
