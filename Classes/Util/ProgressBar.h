#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// A gauge: a bar cut to the shape of its frame, under an overlay. The bar
// grows from the frame's left side with the ratio (0 empty, 1 full); above 1
// it stretches on, and the frame's shape still cuts it.
class ProgressBar : public engine::Node {
public:
    // From three sprite-frame names, centred at the point. Null when the frame
    // or the bar is missing; a missing overlay is left out.
    static ProgressBar* create(const std::string& frameName, const std::string& barName,
                               const std::string& overlayName, const engine::Vec2& point);

    virtual bool initWithFrameNames(const std::string& frameName, const std::string& barName,
                                    const std::string& overlayName, const engine::Vec2& point);

    // The bar's horizontal scale. Negative and NaN ratios show an empty bar.
    virtual void setProgressBarRatio(float ratio);
    virtual float getProgressBarRatio() const;
    virtual engine::Sprite* getBar() const { return _bar; }

protected:
    ProgressBar() = default;

private:
    engine::Sprite* _bar = nullptr;  // held by the display tree
    float _fullCoverRatio = 1.f;     // the ratio at which the bar passes the frame's right edge
};
