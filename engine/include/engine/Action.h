#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on
// its node (`startWithTarget`), steps it every frame until `isDone`, then
// stops it. Composite actions drive their children through `update` alone.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh, unstarted action with the same settings (and tag), autoreleased.
    virtual Action* clone() const = 0;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Detaches from the target; after it `getTarget()` is null.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt);
    // Applies the state at t, 0 (start) to 1 (end).
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    // Composites check this after each child's update with the count taken
    // before it: a callback may have stopped this very action, or stopped and
    // started it again, and then the rest of the old run must not happen.
    unsigned getStartCount() const { return _startCount; }
    bool interruptedSince(unsigned startCount) const { return !_target || _startCount != startCount; }

    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;

private:
    unsigned _startCount = 0;
};

// An action with a known length in seconds (zero for instant ones).
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration > 0.f ? duration : 0.f; }

protected:
    FiniteTimeAction() = default;

    float _duration = 0.f;
};

class ActionInterval;

// Runs an interval action faster or slower; 2 is twice as fast.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    Speed* clone() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }

private:
    Speed(ActionInterval* action, float speed);

    ActionInterval* _inner;
    float _speed;
};

}  // namespace engine
