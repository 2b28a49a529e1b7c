/*
 * A list of retained objects with spare room at the front. Element i sits in slot _front + i, so
 * adding or removing near either end moves few elements. Each stored pointer owns one retain,
 * which is given back only after the list is consistent again, because a release may run a
 * destructor that looks at it. removeObjectInPlace merely empties a slot and counts a hole, which
 * closeHoles squeezes out later.
 */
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

// The arguments must end with a null pointer, since the loop reads on until it meets one. A null
// `first` gives an empty array.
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
    // The spare front slots are added, so the capacity counts real elements.
    _objects.reserve(_front + capacity);
    return true;
}

void Array::closeHoles() const {
    // Starts at _front because the spare slots before it are null too; erasing those would make
    // _front wrong. The remaining elements keep their order.
    _objects.erase(std::remove(_objects.begin() + static_cast<std::ptrdiff_t>(_front), _objects.end(), nullptr),
                   _objects.end());
    _holes = 0;
    if (_objects.size() == _front) {
        _objects.clear();
        _front = 0;
    }
}

// No other element moves, so a walk by position stays valid. The index counts slots from _front,
// holes included, and hitting a hole does nothing.
void Array::removeObjectInPlace(unsigned index) {
    if (_front + index >= _objects.size()) return;
    Ref*& slot = _objects[_front + index];
    Ref* object = slot;
    if (!object) return;
    slot = nullptr;
    ++_holes;
    object->release();
}

void Array::compactFront() {
    // Waits until there are at least 16 spare slots and they make up half the vector, so the cost
    // of moving is spread over many removals: 20 spare of 50 stay, 25 of 50 go.
    if (_front < 16 || _front * 2 < _objects.size()) return;
    _objects.erase(_objects.begin(), _objects.begin() + static_cast<std::ptrdiff_t>(_front));
    _front = 0;
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    _objects.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    // Doubling itself: copy first, the vector grows under the loop.
    const std::vector<Ref*> copy(other->begin(), other->end());
    _objects.reserve(_objects.size() + copy.size());
    for (Ref* object : copy) addObject(object);
}

void Array::insertObject(Ref* object, unsigned index) {
    if (!object) return;
    object->retain();
    const unsigned size = count();
    // An index at or past the end appends.
    if (index >= size) {
        _objects.push_back(object);
        return;
    }
    if (index < size / 2) {
        // Room before the first element: move the front part down by one.
        // Without room, make some (half the length), so that a list filled
        // from the front grows as cheaply as one filled from the back.
        if (_front == 0) {
            const std::size_t room = std::max<std::size_t>(16, size / 2);
            _objects.insert(_objects.begin(), room, nullptr);
            _front = room;
        }
        const auto first = _objects.begin() + static_cast<std::ptrdiff_t>(_front);
        // With _front at 16, 6 elements and index 2, slots 16 and 17 move to 15 and 16; _front
        // becomes 15, and index 2 is then the freed slot 17.
        std::move(first, first + index, first - 1);
        --_front;
        at(index) = object;
    } else {
        _objects.insert(_objects.begin() + static_cast<std::ptrdiff_t>(_front + index), object);
    }
}

void Array::removeObject(Ref* object) {
    const unsigned index = indexOfObject(object);
    if (index != npos) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(unsigned index) {
    const unsigned size = count();
    if (index >= size) return;
    Ref* object = at(index);
    if (index < size / 2) {
        // Nearer the front: move the front part up by one.
        const auto first = _objects.begin() + static_cast<std::ptrdiff_t>(_front);
        // This overwrites the removed pointer, which `object` still holds for the release at the
        // end.
        std::move_backward(first, first + index, first + index + 1);
        *first = nullptr;
        ++_front;
        compactFront();
    } else {
        _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(_front + index));
    }
    if (empty()) {
        // An emptied list gives up its spare front, so the next addObject starts again at slot 0.
        _objects.clear();
        _front = 0;
    }
    object->release();
}

void Array::removeLastObject() {
    if (empty()) return;
    Ref* object = _objects.back();
    _objects.pop_back();
    if (empty()) {
        _objects.clear();
        _front = 0;
    }
    object->release();
}

void Array::removeObjectsInArray(const Array* other) {
    if (!other) return;
    // Walking the list while removing from it would upset the loop, so this case is handled apart.
    if (other == this) {
        removeAllObjects();
        return;
    }
    // Each entry of `other` takes out one occurrence, the first found, so further duplicates stay.
    for (Ref* object : *other) removeObject(object);
}

void Array::removeAllObjects() {
    // Releasing may run destructors that look at this array: empty it first.
    std::vector<Ref*> released(begin(), end());
    _objects.clear();
    _front = 0;
    for (Ref* object : released) object->release();
}

void Array::replaceObjectAtIndex(unsigned index, Ref* object) {
    if (!object || index >= count()) return;
    // Retaining first keeps the object alive when it replaces itself.
    object->retain();
    Ref* old = at(index);
    at(index) = object;
    old->release();
}

void Array::exchangeObjectAtIndex(unsigned first, unsigned second) {
    if (first >= count() || second >= count()) return;
    std::swap(at(first), at(second));
}

void Array::reverseObjects() {
    settle();
    std::reverse(_objects.begin() + static_cast<std::ptrdiff_t>(_front), _objects.end());
}

Ref* Array::objectAtIndex(unsigned index) const { return index < count() ? at(index) : nullptr; }

Ref* Array::lastObject() const { return empty() ? nullptr : _objects.back(); }

Ref* Array::randomObject() const {
    // Also keeps the modulo below from dividing by zero.
    if (empty()) return nullptr;
    return at(static_cast<unsigned>(Random::next() % count()));
}

// Compares pointers, not contents, and returns npos if there is no match.
unsigned Array::indexOfObject(const Ref* object) const {
    auto it = std::find(begin(), end(), object);
    return it == end() ? npos : static_cast<unsigned>(it - begin());
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

}  // namespace engine
