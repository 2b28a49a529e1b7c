#pragma once

#include <climits>
#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// An ordered list of objects that holds one reference to each element
// (an object added twice is held twice). Removing an element releases it.
// Inserting or removing moves the shorter side: work at either end costs the
// same whatever the length, so emptying a list from the front stays linear.
// Never holds null as seen from outside.
class Array : public Ref {
public:
    static constexpr unsigned npos = UINT_MAX;

    static Array* create();
    static Array* createWithCapacity(unsigned capacity);
    // Every argument up to the terminating null.
    static Array* createWithObjects(Ref* first, ...);
    // A new array holding the same elements (each retained once more).
    static Array* createWithArray(const Array* other);

    Array() = default;
    ~Array() override;
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    bool init() { return true; }
    bool initWithCapacity(unsigned capacity);

    unsigned count() const {
        settle();
        return static_cast<unsigned>(_objects.size() - _front);
    }
    unsigned capacity() const {
        settle();
        return static_cast<unsigned>(_objects.capacity() - _front);
    }
    bool empty() const {
        settle();
        return _objects.size() == _front;
    }

    // Null is refused.
    void addObject(Ref* object);
    void addObjectsFromArray(const Array* other);
    // An index past the end appends.
    void insertObject(Ref* object, unsigned index);
    // Removes the first element identical to `object`.
    void removeObject(Ref* object);
    void removeObjectAtIndex(unsigned index);
    void removeLastObject();
    // Removes every element that `other` holds.
    void removeObjectsInArray(const Array* other);
    void removeAllObjects();
    void replaceObjectAtIndex(unsigned index, Ref* object);
    void exchangeObjectAtIndex(unsigned first, unsigned second);
    void reverseObjects();

    // Null when the index is out of range.
    Ref* objectAtIndex(unsigned index) const;
    Ref* lastObject() const;
    Ref* randomObject() const;
    unsigned indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const;

    Ref* const* data() const {
        settle();
        return _objects.data() + _front;
    }
    std::vector<Ref*>::const_iterator begin() const {
        settle();
        return _objects.cbegin() + static_cast<std::ptrdiff_t>(_front);
    }
    std::vector<Ref*>::const_iterator end() const {
        settle();
        return _objects.cend();
    }

    // For an owner that remembers where its elements stand: whether `object`
    // stands at `index` now. Places emptied by removeObjectInPlace still count
    // here until the array is read, so remembered places stay right until then.
    bool holdsAt(unsigned index, const Ref* object) const {
        return _front + index < _objects.size() && _objects[_front + index] == object;
    }
    // Takes out (and releases) the element at `index` (as holdsAt counts)
    // without moving the others: its place stays empty, unseen, and the
    // places are closed up in one pass when the array is next read. Many
    // removals from the middle so cost one pass instead of one each.
    void removeObjectInPlace(unsigned index);
    bool hasEmptyPlaces() const { return _holes > 0; }

private:
    Ref*& at(unsigned index) { return _objects[_front + index]; }
    Ref* at(unsigned index) const { return _objects[_front + index]; }
    // Drops the unused slots before the first element once they are the majority.
    void compactFront();
    // Closes up the places emptied by removeObjectInPlace.
    void settle() const {
        if (_holes > 0) closeHoles();
    }
    void closeHoles() const;

    // Elements from _front on; the slots before it are unused. Read through
    // the const accessors, which close up emptied places first.
    mutable std::vector<Ref*> _objects;
    mutable std::size_t _front = 0;
    mutable std::size_t _holes = 0;  // emptied places (null) from _front on
};

}  // namespace engine
