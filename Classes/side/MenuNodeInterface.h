#pragma once

// The levels of the help browser: how tall their content is, and whether
// they take touches.
class MenuNodeInterface {
public:
    virtual ~MenuNodeInterface() = default;

    virtual float sizeHeight() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
