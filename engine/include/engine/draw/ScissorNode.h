#pragma once

#include "engine/Node.h"

namespace engine {

// Cuts what it and its subtree draw to a rectangle of its own space (the
// content rectangle unless set). While its subtree is visited the scissor
// box, in world coordinates and narrowed by enclosing scissor nodes, is the
// current one: the renderer cuts to it, and tests read it from here.
class ScissorNode : public Node {
public:
    ENGINE_CREATE_FUNC(ScissorNode)

    bool init() override;

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    // In the node's own space.
    void setClippingRect(const Rect& rect);
    Rect getClippingRect() const;
    // The clipping rectangle in world coordinates (axis-aligned box).
    Rect getWorldClippingRect() const;

    void visit() override;

    // The box in force during the current visit; false when none is.
    static bool getCurrentScissorRect(Rect& rect);

    // Narrows the box in force to a world rectangle while it lives (scroll
    // views cut their content this way too).
    class Scope {
    public:
        explicit Scope(const Rect& worldRect);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    Rect _clippingRect;
    bool _hasClippingRect = false;
    bool _clippingEnabled = true;
};

}  // namespace engine
