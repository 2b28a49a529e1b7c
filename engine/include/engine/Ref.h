#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Node;

// Base of every engine and game object: an intrusive reference count.
// A new object starts with a count of one, owned by whoever made it;
// `autorelease` hands that reference to the frame's autorelease pool.
class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;
    Ref(const Ref&) : _referenceCount(1) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned int _referenceCount = 1;
};

// Objects autoreleased during a frame are released once when the frame ends
// (the director drains the pool after timers, actions and transitions ran).
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases everything added so far; objects autoreleased while draining
    // wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    // Swapped with _objects while draining; both keep their storage between frames.
    std::vector<Ref*> _draining;
};

// "A target and a member function": pointers to members of Ref, usable with
// any derived class through the casting helpers below.
typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(Node*);
typedef void (Ref::*SEL_CallFuncO)(Ref*);
typedef void (Ref::*SEL_SCHEDULE)(float);
typedef void (Ref::*SEL_MenuHandler)(Ref*);

#define callfunc_sel(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_sel(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncO_sel(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)
#define schedule_sel(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
#define menu_sel(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)

// Releases the old value, retains the new one; safe when both are the same.
template <typename T>
inline void assignRetained(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

template <typename T>
inline void releaseAndClear(T*& slot) {
    if (slot) {
        T* old = slot;
        slot = nullptr;
        old->release();
    }
}

}  // namespace engine
