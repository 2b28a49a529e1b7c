#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// One finger on the screen, from its touch down to its lift. Locations are
// in world (design) coordinates.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location) : _id(id), _location(location), _previous(location), _start(location) {}

    int getID() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    // Where the finger was before the last move (the start before any move).
    const Vec2& getPreviousLocation() const { return _previous; }
    const Vec2& getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    // The finger moved to `location`.
    void moveTo(const Vec2& location) {
        _previous = _location;
        _location = location;
    }

private:
    int _id;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace engine
