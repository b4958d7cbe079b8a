/*
 * Clips by drawing the children between a push and a pop of the renderer's stencil. The stencil
 * node is held beside the children rather than among them, so the lifecycle callbacks are passed
 * on to it by hand. Its back pointer `_clip` names the node it serves, and `setStencil` keeps both
 * that pointer and the running state in step when the stencil changes.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    return engine::create<ClippingNode>(stencil);
}

ClippingNode::~ClippingNode() {
    // The stencil may outlive this node and serve another clip by now, so the pointer is cleared
    // only while it still names this one.
    if (_stencil && _stencil->_clip == this) _stencil->_clip = nullptr;
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (_stencil) {
        // Like a removed child, it may be in the middle of one of its own callbacks.
        keepForFrame(_stencil);
        if (_stencil->isRunning()) _stencil->onExit();
        if (_stencil->_clip == this) _stencil->_clip = nullptr;
    }
    _stencil = stencil;
    if (_stencil) _stencil->_clip = this;
    // Under a node that is not running, the stencil is left for `onEnter` to start.
    if (_stencil && isRunning() && !_stencil->isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && isRunning() && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil && _stencil->isRunning()) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    Node::onExit();
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (_stencil) _stencil->cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isDrawnBy(renderer)) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    const auto drawStencil = [&] {
        if (_stencil) _stencil->visit(renderer, toWorld);
    };
    Rect solid;
    if (_stencil && _stencil->isDrawnBy(renderer) && !_solidArea.isEmpty()) {
        const Affine stencilToWorld = toWorld * _stencil->getNodeToParentTransform();
        // A rotated stencil leaves `solid` empty, so the clip still works but no area is skipped.
        if (stencilToWorld.b == 0 && stencilToWorld.c == 0) solid = stencilToWorld.apply(_solidArea);
    }
    renderer.pushStencil(drawStencil, _inverted, _alphaThreshold, solid);
    drawWithChildren(renderer, toWorld);
    renderer.popStencil();
}

}  // namespace engine
