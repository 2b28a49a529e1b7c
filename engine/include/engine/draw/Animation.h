#pragma once

#include <cstdint>
#include <string>

#include "engine/Array.h"
#include "engine/Ref.h"

namespace engine {

class SpriteFrame;

// The loop count of an animation that plays for ever.
constexpr std::uint32_t kAnimationLoopForever = 0xFFFFFFFFu;

// A list of sprite frames shown one after the other, each for the same
// delay. A frame listed twice is shown twice. `Animate` plays it.
class Animation : public Ref {
public:
    static Animation* create();
    // The sprite frames of the array (other objects are skipped).
    static Animation* create(Array* frames, float delayPerUnit, std::uint32_t loops = 1);
    static Animation* createWithSpriteFrames(Array* frames, float delayPerUnit = 0.f) {
        return create(frames, delayPerUnit, 1);
    }

    ~Animation() override;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Null is skipped.
    void addSpriteFrame(SpriteFrame* frame);
    // All of the picture, through the texture cache; nothing when it is missing.
    void addSpriteFrameWithFileName(const std::string& filename);
    // The frames, in order; never null.
    Array* getFrames() const { return _frames; }
    unsigned getFrameCount() const { return _frames->count(); }

    // Seconds each frame shows; negative counts as 0.
    void setDelayPerUnit(float delay) { _delayPerUnit = delay > 0.f ? delay : 0.f; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    // One pass over the frames, in seconds.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames->count()); }

    // Passes over the frames; `kAnimationLoopForever` never ends.
    void setLoops(std::uint32_t loops) { _loops = loops; }
    std::uint32_t getLoops() const { return _loops; }
    bool isForever() const { return _loops == kAnimationLoopForever; }

    // Whether the sprite gets its frame of before the animation back when
    // the animation ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

private:
    Animation();

    Array* _frames;  // owned; holds SpriteFrames only
    float _delayPerUnit = 0.f;
    std::uint32_t _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
