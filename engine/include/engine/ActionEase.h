#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Runs an interval action on a curved time line; t = 0 and t = 1 stay fixed,
// so the eased action still ends exactly at its end value.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return _inner; }

protected:
    explicit ActionEase(ActionInterval* action);
    virtual float ease(float t) const = 0;

    ActionInterval* _inner;  // retained
};

// Slow start: t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;

private:
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), _rate(rate) {}
    float _rate;
};

// Slow end: t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), _rate(rate) {}
    float _rate;
};

// Slow start and end, symmetric around the middle.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    EaseInOut(ActionInterval* action, float rate) : ActionEase(action), _rate(rate) {}
    float _rate;
};

}  // namespace engine
