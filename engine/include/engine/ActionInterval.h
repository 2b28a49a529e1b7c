#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class Array;

// An action that runs over its duration. The first step after the start
// applies t = 0 whatever dt is; later steps add dt. The last step applies
// t = 1, and every property action then sets its end value exactly.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;

    bool isDone() const override { return _elapsed >= _duration; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    float getElapsed() const { return _elapsed; }

protected:
    explicit ActionInterval(float duration) { setDuration(duration); }

    float _elapsed = 0.f;
    bool _firstTick = true;
};

// Moves are absolute: a node moved by someone else meanwhile is put back on
// the action's path in the next step.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, const Vec2& end) : ActionInterval(duration), _end(end) {}

    Vec2 _start;
    Vec2 _end;
};

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    MoveBy(float duration, const Vec2& delta) : MoveTo(duration, Vec2()), _delta(delta) {}

    Vec2 _delta;
};

// Hops along the way: `height` above the straight line, `jumps` times.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : ActionInterval(duration), _delta(delta), _height(height), _jumps(jumps > 0 ? jumps : 0) {}

    Vec2 _start;
    Vec2 _delta;
    float _height;
    int _jumps;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    JumpTo(float duration, const Vec2& end, float height, int jumps)
        : JumpBy(duration, Vec2(), height, jumps), _end(end) {}

    Vec2 _end;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float endX, float endY) : ActionInterval(duration), _endX(endX), _endY(endY) {}

    float _startX = 1.f, _startY = 1.f;
    float _endX, _endY;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, 1.f, 1.f), _factorX(factorX), _factorY(factorY) {}

    float _factorX, _factorY;
};

// Turns the short way (at most 180 degrees) and ends at exactly `angle`.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float angle) : ActionInterval(duration), _end(angle) {}

    float _start = 0.f;
    float _turn = 0.f;
    float _end;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float delta) : ActionInterval(duration), _delta(delta) {}

    float _start = 0.f;
    float _delta;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), _end(opacity) {}

    std::uint8_t _start = 255;
    std::uint8_t _end;
};

// To full opacity, from whatever the node has.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, const Color3B& end) : ActionInterval(duration), _end(end) {}

    Color3B _start;
    Color3B _end;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    void update(float) override {}

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

namespace detail {
// Lets the list factories take a trailing nullptr or NULL.
template <typename T>
FiniteTimeAction* asFiniteAction(T value) {
    if constexpr (std::is_integral_v<T> || std::is_null_pointer_v<T>) {
        return nullptr;
    } else {
        return value;
    }
}
}  // namespace detail

// Runs its actions one after the other. A child that ends within a step is
// finished (set to its end, stopped) before the next one starts, so every
// callback in it runs exactly once, even when one step spans several children.
class Sequence : public ActionInterval {
public:
    // `Sequence::create(a, b, c, nullptr)`; null entries are skipped.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, detail::asFiniteAction(more)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The array's FiniteTimeAction elements, in order.
    static Sequence* create(Array* actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    std::size_t getActionCount() const { return _actions.size(); }

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<float> _starts;               // start time of each child, seconds
    std::size_t _next = 0;                    // first child not yet finished
    bool _nextStarted = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, detail::asFiniteAction(more)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(Array* actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<bool> _running;               // started and not yet finished
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return _inner; }

private:
    Repeat(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* _inner;  // retained
    unsigned int _times;
    unsigned int _completed = 0;
    bool _innerRunning = false;
};

// Restarts its action whenever it ends, carrying the leftover time over, and
// never ends itself. Run it on a node (or in a Speed), not inside a Sequence.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}

    ActionInterval* getInnerAction() const { return _inner; }

private:
    explicit RepeatForever(ActionInterval* action);

    ActionInterval* _inner;  // retained
};

}  // namespace engine
