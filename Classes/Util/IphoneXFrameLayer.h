#pragma once

#include "Util/MasterLayer.h"

namespace engine {
class Sprite;
}

// The frame picture around the aquarium on tall screens, standing on the
// window's bottom edge. Scenes add it only when a tall-screen probe answers
// true, which on this platform it never does.
class IphoneXFrameLayer : public MasterLayer {
public:
    static constexpr const char* kFramePicture = "bg_water_flame.png";
    // The z-order at which the scenes add it.
    static constexpr int kZOrder = 9;

    // Without the picture the layer stays empty.
    static IphoneXFrameLayer* create();

    // Whether the device has a tall screen that wants the frame.
    static bool isNeeded();

    engine::Sprite* getFrameSprite() const { return _frame; }

    bool init() override;

private:
    IphoneXFrameLayer() = default;

    engine::Sprite* _frame = nullptr;  // held by the tree
};
