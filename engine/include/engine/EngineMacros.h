#pragma once

#include <new>

// `static Type* create()`: constructs, initialises and autoreleases; an
// object whose `init()` fails is deleted and null is returned.
#define ENGINE_CREATE_FUNC(Type)                   \
    static Type* create() {                        \
        Type* object = new (std::nothrow) Type();  \
        if (object && object->init()) {            \
            object->autorelease();                 \
            return object;                         \
        }                                          \
        delete object;                             \
        return nullptr;                            \
    }
