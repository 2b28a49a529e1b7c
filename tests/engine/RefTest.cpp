/*
 * Checks reference counting through an object that keeps a counter of living instances. The pool
 * tests drain it and look at what is left, also when a destructor adds to the pool or drains it
 * again. Objects are made with new and so start with one reference, which autorelease hands to the
 * pool.
 */
#include <gtest/gtest.h>

#include "engine/Ref.h"

namespace {

struct Tracked : engine::Ref {
    explicit Tracked(int* alive) : alive_(alive) { ++*alive_; }
    ~Tracked() override { --*alive_; }
    int* alive_;
};

TEST(AutoreleasePool, DrainReleasesOnlyUnretainedObjects) {
    int alive = 0;
    auto* dropped = new Tracked(&alive);
    auto* kept = new Tracked(&alive);
    dropped->autorelease();
    kept->autorelease();
    // Raises the count to 2, of which the drain takes one.
    kept->retain();
    EXPECT_EQ(alive, 2);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST(AutoreleasePool, ObjectAutoreleasedWhileDrainingWaitsForNextDrain) {
    int alive = 0;
    struct Chain : Tracked {
        using Tracked::Tracked;
        ~Chain() override {
            // Runs inside the drain that frees this object, so the pool grows while it is being
            // worked through. The first drain leaves this late arrival alone, and the second frees
            // it.
            if (next) next->autorelease();
        }
        Tracked* next = nullptr;
    };
    auto* first = new Chain(&alive);
    first->next = new Tracked(&alive);
    first->autorelease();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(alive, 1);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(alive, 0);
}

TEST(AutoreleasePool, DrainStartedFromADestructorReleasesWhatWasAddedMeanwhile) {
    int alive = 0;
    struct Drainer : Tracked {
        using Tracked::Tracked;
        ~Drainer() override {
            late->autorelease();
            // A drain within a drain: the inner one has to free the late object, and the one still
            // waiting must be released once between the two.
            engine::AutoreleasePool::getInstance()->clear();
        }
        Tracked* late = nullptr;
    };
    auto* drainer = new Drainer(&alive);
    drainer->late = new Tracked(&alive);
    auto* after = new Tracked(&alive);
    drainer->autorelease();
    after->autorelease();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 0u);
}

TEST(AssignRetained, KeepsCountsBalancedWhenReassigningSameObject) {
    int alive = 0;
    auto* object = new Tracked(&alive);
    Tracked* slot = nullptr;
    engine::assignRetained(slot, object);
    // Assigning the object the slot already holds leaves the count at 2: one for the test and one
    // for the slot.
    engine::assignRetained(slot, object);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    engine::releaseAndClear(slot);
    EXPECT_EQ(slot, nullptr);
    object->release();
    EXPECT_EQ(alive, 0);
}

}  // namespace
