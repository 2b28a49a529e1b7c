#pragma once

#include "engine/draw/Sprite.h"

// The shimmer of light in the water: it fades out and in for ever, moving
// on to the next of its eight pictures at the end of every cycle.
class BGLightSprite : public engine::Sprite {
public:
    static constexpr int kFrames = 8;
    static constexpr float kFadeSeconds = 1.4f;

    // On "bg_light_0.png"; autoreleased, null without the frame.
    static BGLightSprite* create();

    // Starts the first fade-out.
    void startShimmer();
    int getFrameCount() const { return _frameCount; }

private:
    void _finishedCycle();

    int _frameCount = 0;
};
