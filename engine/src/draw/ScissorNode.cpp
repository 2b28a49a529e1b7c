/*
 * Clips a subtree by keeping a stack of world rectangles during the visit. visit() opens a Scope,
 * which pushes the node's rectangle cut down to the one around it, and the Scope's destructor pops
 * it after the children are done.
 */
#include "engine/draw/ScissorNode.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Rect>& scissorStack() {
    static std::vector<Rect> stack;
    return stack;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that do not meet get size zero instead of a negative one: spans 0 to 10 and 20 to
    // 30 give width 0.
    return Rect(minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY));
}

}  // namespace

ScissorNode::Scope::Scope(const Rect& worldRect) {
    auto& stack = scissorStack();
    stack.push_back(stack.empty() ? worldRect : intersection(stack.back(), worldRect));
}

ScissorNode::Scope::~Scope() { scissorStack().pop_back(); }

bool ScissorNode::init() { return Node::init(); }

void ScissorNode::setClippingRect(const Rect& rect) {
    _clippingRect = rect;
    _hasClippingRect = true;
}

Rect ScissorNode::getClippingRect() const {
    if (_hasClippingRect) return _clippingRect;
    // Until a rectangle is set, the clip follows the content size through later resizes.
    return Rect(0.f, 0.f, _contentSize.width, _contentSize.height);
}

Rect ScissorNode::getWorldClippingRect() const { return nodeToWorldTransform().apply(getClippingRect()); }

void ScissorNode::visit() {
    if (!_visible) return;
    if (!_clippingEnabled) {
        Node::visit();
        return;
    }
    // The scope needs its name: a temporary would pop before the visit below.
    const Scope scope(getWorldClippingRect());
    Node::visit();
}

bool ScissorNode::getCurrentScissorRect(Rect& rect) {
    const auto& stack = scissorStack();
    if (stack.empty()) return false;
    rect = stack.back();
    return true;
}

}  // namespace engine
