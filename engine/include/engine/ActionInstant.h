#pragma once

#include <functional>

#include "engine/Action.h"

namespace engine {

// Happens at once: its single step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;

    bool isDone() const override { return true; }
    void step(float dt) override;

protected:
    ActionInstant() = default;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override;
    void update(float t) override;
};

// Takes the node off its parent and stops its actions (this one included).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
};

// Calls a member function of a target. The target is retained for as long as
// the action exists, so it stays alive until the action has finished or has
// been stopped and dropped, even when everyone else released it.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    ~CallFunc() override;

    CallFunc* clone() const override;
    void update(float t) override;

    Ref* getTargetCallback() const { return _callee; }

protected:
    CallFunc(Ref* callee, SEL_CallFunc selector, std::function<void()> function);
    // The call itself, with the node that runs the action. The node and this
    // action are held by the action manager for the whole step.
    virtual void invoke(Node* node);

    Ref* _callee;  // retained
    SEL_CallFunc _selector;
    std::function<void()> _function;
};

// As CallFunc, passing the node that runs the action.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);

    CallFuncN* clone() const override;

protected:
    CallFuncN(Ref* callee, SEL_CallFuncN selector, std::function<void(Node*)> function);
    void invoke(Node* node) override;

    SEL_CallFuncN _selectorN;
    std::function<void(Node*)> _functionN;
};

}  // namespace engine
