#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Plays an animation on a sprite: frame i of a pass shows from i × delay
// seconds into the pass; at the end the last frame stays, unless the
// animation restores the original frame (also when stopped early). An
// animation looping for ever gives an action that never finishes; it keeps
// its own clock, so it stays exact however long it runs. A target that is
// no sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animate* clone() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

    Animation* getAnimation() const { return _animation; }

private:
    explicit Animate(Animation* animation);
    void showFrameAt(double seconds);

    Animation* _animation;                  // retained
    SpriteFrame* _originalFrame = nullptr;  // retained while running with restore
    double _clock = 0.0;                    // for-ever animations only
    int _shownIndex = -1;
};

}  // namespace engine
