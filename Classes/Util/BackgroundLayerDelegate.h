#pragma once

// Carried by the scenes that show the room background; the layer calls nothing on it.
class BackgroundLayerDelegate {
public:
    virtual ~BackgroundLayerDelegate() = default;
};
