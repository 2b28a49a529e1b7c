/*
 * Gives a plain value the `Ref` base, so code taking `Ref*` can hold it; all holders share one
 * mutable box.
 */
#pragma once

#include "engine/Ref.h"

namespace engine {

// Reference-counted numbers and flags, for containers and user objects.
template <typename T>
class ValueBox : public Ref {
public:
    static ValueBox* create(T value) {
        auto* box = new ValueBox(value);
        // Hands off the creating reference, so a caller that keeps the box must retain it.
        box->autorelease();
        return box;
    }

    explicit ValueBox(T value) : _value(value) {}

    T getValue() const { return _value; }
    void setValue(T value) { _value = value; }

private:
    T _value;
};

using Integer = ValueBox<int>;
using Float = ValueBox<float>;
using Double = ValueBox<double>;
using Bool = ValueBox<bool>;

}  // namespace engine
