#pragma once

#include "engine/Node.h"

namespace engine {

// Shows its children only where the stencil node draws (or, inverted, only
// where it does not), through the stencil buffer when drawn on a canvas.
//
// The stencil is retained and follows the clipping node's lifecycle: it
// enters, exits and is cleaned up with it, and is visited before the
// children, in the clipping node's space.
class ClippingNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);

    ClippingNode() = default;
    ~ClippingNode() override;

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    // Pixels of the stencil whose alpha is not above the threshold do not
    // count; 1 (the default) means the whole stencil rectangle counts.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;

private:
    Node* _stencil = nullptr;  // retained
    float _alphaThreshold = 1.f;
    bool _inverted = false;
};

}  // namespace engine
