#pragma once

#include "engine/Scene.h"

namespace engine {

// A scene that runs the change from the running scene (out) to a new one
// (in) over a duration, driven by the frames while the director is not
// paused. Run it in place of the new scene (replace, push, pop with fade).
//
// Order of the calls:
// 1. The transition becomes the running scene: out gets
//    `onExitTransitionDidStart`, in gets `onEnter` (out stays running).
// 2. At the half, out is hidden and in shows.
// 3. At the end the director replaces the transition by in; at that switch
//    out gets `onExit`, then in gets `onEnterTransitionDidFinish` (in is not
//    entered a second time), and out is cleaned up unless it stays in the
//    stack (a push).
// A transition that is itself replaced before its end exits in and out both.
// One whose end comes once a newer request has taken its place on top of the
// stack (a replace, a push, another transition) switches nothing: the newer
// request decides.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const { return _finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    // Out below in; only the shown one draws.
    void visit() override;

protected:
    TransitionScene() = default;
    // Called once as the progress passes each point; the base does nothing.
    virtual void progressChanged(float progress);
    void finish();

    Scene* _inScene = nullptr;   // retained
    Scene* _outScene = nullptr;  // retained
    float _duration = 0.f;
    float _elapsed = 0.f;
    bool _swapped = false;
    bool _finished = false;
};

// Fades out to a colour, swaps the scenes at the half, fades back in.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    const Color3B& getFadeColor() const { return _color; }
    // The opacity of the colour over the scenes: 0 -> 255 -> 0.
    std::uint8_t getFadeOpacity() const { return _fadeOpacity; }
    // The colour over both scenes at the fade's opacity.
    void draw() override;

protected:
    TransitionFade() = default;
    void progressChanged(float progress) override;

    Color3B _color{0, 0, 0};
    std::uint8_t _fadeOpacity = 0;
};

}  // namespace engine
