#pragma once

#include <string>

#include "Util/MasterLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// What the pickup pop-up tells the scene that shows it.
class PickupEventLayerDelegate {
public:
    virtual ~PickupEventLayerDelegate() = default;

    virtual void delegate_closedPickupEventLayer() {}
};

// The full-screen picture of the running pickup campaign over a darkened
// screen; any tap closes it.
class PickupEventLayer : public MasterLayer {
public:
    static constexpr int kTouchPriority = -308;
    enum { kPictureTag = 1 };

    static PickupEventLayer* create(PickupEventLayerDelegate* delegate);

    // A picture file of the package; an empty name shows the dimmer alone.
    void show(const std::string& fileName);
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Sprite* getDimmer() const { return _dimmer; }

protected:
    PickupEventLayer() = default;

private:
    PickupEventLayerDelegate* _delegate = nullptr;  // not retained
    engine::Sprite* _dimmer = nullptr;              // held by the display tree
};
