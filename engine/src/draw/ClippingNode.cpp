/*
 * Draws its children only where a stencil node covers the canvas, or only where it doesn't when
 * inverted. The stencil is retained apart from the children, so lifecycle calls are forwarded to
 * it by hand. visit() writes the stencil into a level of its own and then draws the children
 * tested against that level.
 */
#include "engine/draw/ClippingNode.h"

#include <new>

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = new (std::nothrow) ClippingNode();
    if (node && node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::~ClippingNode() { releaseAndClear(_stencil); }

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (_stencil && _running) _stencil->onExit();
    assignRetained(_stencil, stencil);
    // A stencil set while this node runs has missed the node's own enter calls, so it is caught up
    // here.
    if (_stencil && _running) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

namespace {
// The stencil bit taken by the innermost clipping node being drawn; -1 for none.
int g_stencilLevel = -1;
constexpr int kStencilBits = 8;
}  // namespace

void ClippingNode::visit() {
    if (!_visible) return;
    Canvas* canvas = Renderer::currentCanvas();
    if (!canvas) {
        if (_stencil) _stencil->visit();
        Node::visit();
        return;
    }
    // Without a stencil to show nothing through, only the inverted node shows its children.
    if (!_stencil || !_stencil->isVisible()) {
        if (_inverted) Node::visit();
        return;
    }
    // Levels 0 to 7 can be taken; a ninth nested node, or a canvas with no stencil, draws its
    // children unclipped.
    if (!canvas->stencil || g_stencilLevel + 1 >= kStencilBits) {
        Node::visit();
        return;
    }
    const int level = ++g_stencilLevel;
    const int enclosingTest = Renderer::getStencilTestLevel();
    // The level starts as _inverted and the stencil writes the opposite: without inversion, false
    // outside the stencil and true under it.
    Renderer::fillStencilLevel(level, _inverted);
    Renderer::beginStencilWrite(level, !_inverted, _alphaThreshold < 1.f, _alphaThreshold);
    {
        const NodeDrawScope scope(this);
        _stencil->visit();
    }
    Renderer::endStencilWrite();
    Renderer::setStencilTestLevel(level);
    Node::visit();
    // Puts the outer node's test back, so that its remaining children are still clipped by it.
    Renderer::setStencilTestLevel(enclosingTest);
    --g_stencilLevel;
}

}  // namespace engine
