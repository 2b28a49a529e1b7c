#pragma once

#include "engine/Geometry.h"

// Receives, as plain points in world coordinates, the touches that no button
// or panel claimed.
class TouchLayerDelegate {
public:
    virtual ~TouchLayerDelegate() = default;

    virtual void touchBegan(const engine::Vec2& location) = 0;
    virtual void touchMoved(const engine::Vec2& location) = 0;
    virtual void touchEnded(const engine::Vec2& location) = 0;
    virtual void touchCancelled(const engine::Vec2& location) = 0;
};
