#pragma once

// Carried by every scene that shows a network indicator; the indicator keeps
// it but tells it nothing.
class NetworkLayerDelegate {
public:
    virtual ~NetworkLayerDelegate() = default;
};
