#pragma once

#include "engine/Node.h"

// A countdown that throttles an effect: while it ticks, the effect is not
// played again. Entered by hand at construction, so its per-frame update
// runs without being in a scene.
class Timer : public engine::Node {
public:
    // The longest step a single frame counts, so that a slow frame does not
    // end a countdown early.
    static constexpr float kMaxStep = 0.04f;

    Timer();

    // Runs a countdown of `duration` seconds.
    void start(float duration);
    bool getIsTicking() const { return _ticking; }
    float getElapsed() const { return _elapsed; }

    void update(float dt) override;

private:
    bool _ticking = false;
    float _elapsed = 0.f;
    float _duration = 0.f;
};
