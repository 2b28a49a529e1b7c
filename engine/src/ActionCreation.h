#pragma once

// Shared by the action factories: every `create` and `clone` hands out an
// autoreleased action, and a clone keeps the tag of its original.
namespace engine::action_creation {

template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

template <typename T>
T* withTag(T* copy, int tag) {
    copy->setTag(tag);
    return copy;
}

}  // namespace engine::action_creation
