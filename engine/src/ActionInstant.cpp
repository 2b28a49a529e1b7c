/*
 * Actions that do all their work in a single update: step ignores the elapsed time and calls
 * update with 1. The visibility and removal actions change the target node directly, while the
 * callback actions pass the target on to invoke, for which CallFuncN has its own version that
 * hands the node to the callback. Clones are rebuilt from the stored construction values and take
 * over the tag.
 */
#include "engine/ActionInstant.h"

#include <utility>

#include "ActionCreation.h"
#include "engine/Node.h"

namespace engine {

using action_creation::autoreleased;
using action_creation::withTag;

void ActionInstant::step(float) { update(1.f); }

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return withTag(create(), _tag); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return withTag(create(), _tag); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
ToggleVisibility* ToggleVisibility::clone() const { return withTag(create(), _tag); }
void ToggleVisibility::update(float) {
    // The state is read when the step runs, not at creation, so two toggles in a row cancel out.
    if (_target) _target->setVisible(!_target->isVisible());
}

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
RemoveSelf* RemoveSelf::clone() const { return withTag(create(), _tag); }
void RemoveSelf::update(float) {
    // The action manager holds the node until this step is over.
    if (_target) _target->removeFromParentAndCleanup(true);
}

// CallFunc

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return autoreleased(new CallFunc(target, selector, nullptr));
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(nullptr, nullptr, std::move(function)));
}

CallFunc::CallFunc(Ref* callee, SEL_CallFunc selector, std::function<void()> function)
    : _callee(callee), _selector(selector), _function(std::move(function)) {
    // The callee is kept alive as long as the action, because the selector may run much later; the
    // destructor gives this reference back.
    if (_callee) _callee->retain();
}

CallFunc::~CallFunc() {
    if (_callee) _callee->release();
}

// Going through the constructor gives the clone its own retain on the callee, which its destructor
// will release.
CallFunc* CallFunc::clone() const { return withTag(autoreleased(new CallFunc(_callee, _selector, _function)), _tag); }

void CallFunc::update(float) { invoke(_target); }

void CallFunc::invoke(Node*) {
    // The function takes precedence over the selector; with neither set, the action does nothing.
    if (_function) {
        _function();
    } else if (_callee && _selector) {
        (_callee->*_selector)();
    }
}

// CallFuncN

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return autoreleased(new CallFuncN(target, selector, nullptr));
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return autoreleased(new CallFuncN(nullptr, nullptr, std::move(function)));
}

// The base receives only the callee, for its retain and release. Its own selector and function
// stay empty, as the callback lives in the fields of this class.
CallFuncN::CallFuncN(Ref* callee, SEL_CallFuncN selector, std::function<void(Node*)> function)
    : CallFunc(callee, nullptr, nullptr), _selectorN(selector), _functionN(std::move(function)) {}

CallFuncN* CallFuncN::clone() const {
    return withTag(autoreleased(new CallFuncN(_callee, _selectorN, _functionN)), _tag);
}

void CallFuncN::invoke(Node* node) {
    if (_functionN) {
        _functionN(node);
    } else if (Ref* callee = _callee; callee && _selectorN) {
        const SEL_CallFuncN selector = _selectorN;
        (callee->*selector)(node);
    }
}

}  // namespace engine
