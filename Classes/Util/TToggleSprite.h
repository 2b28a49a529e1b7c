#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace engine {
class SpriteFrame;
}

// A sprite that shows one of two sprite-sheet frames: the on frame while on,
// the off frame otherwise.
class TToggleSprite : public engine::Sprite {
public:
    // Off, showing the off frame. Null when either frame is missing.
    static TToggleSprite* createWithSpriteFrameName(const std::string& onFrameName,
                                                    const std::string& offFrameName);

    ~TToggleSprite() override;

    virtual void on();
    virtual void off();
    virtual void toggle();
    virtual bool isOn() const { return _on; }

protected:
    TToggleSprite() = default;
    virtual bool initWithFrameNames(const std::string& onFrameName, const std::string& offFrameName);

private:
    bool _on = false;
    engine::SpriteFrame* _onFrame = nullptr;   // retained
    engine::SpriteFrame* _offFrame = nullptr;  // retained
};
