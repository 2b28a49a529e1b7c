#pragma once

#include <unordered_set>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Distinct objects in order of adding (the touches of one event). Holds one
// reference to each; removing releases it.
class Set : public Ref {
public:
    static Set* create();

    Set() = default;
    ~Set() override;
    Set(const Set&) = delete;
    Set& operator=(const Set&) = delete;

    // A new set with the same objects; autoreleased.
    Set* copy() const;

    // Null and objects already held are ignored.
    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(const Ref* object) const { return _members.count(object) != 0; }
    unsigned count() const { return static_cast<unsigned>(_objects.size()); }
    // The first added, or null.
    Ref* anyObject() const { return _objects.empty() ? nullptr : _objects.front(); }

    std::vector<Ref*>::const_iterator begin() const { return _objects.begin(); }
    std::vector<Ref*>::const_iterator end() const { return _objects.end(); }

private:
    std::vector<Ref*> _objects;
    std::unordered_set<const Ref*> _members;
};

}  // namespace engine
