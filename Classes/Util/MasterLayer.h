#pragma once

#include "engine/Layer.h"

namespace engine {
class Array;
}

// The base of the screen layers, boards and dialogs. It keeps the buttons its
// subclass appends to the button list, so that they can be locked while a
// panel slides or waits for the server, unlocked again and measured again
// after the layer moved.
class MasterLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(MasterLayer)

    MasterLayer();
    ~MasterLayer() override;

    // Each walk goes through the list in order and stops at the first
    // element that is no button.
    void menuButtonLock();
    void menuButtonUnlock();
    void menuButtonRefreshFixBoundingBox();

    engine::Array* getMenuButtonList() const { return _menuButtonList; }

protected:
    engine::Array* _menuButtonList;  // owned; holds a reference to each button
};
