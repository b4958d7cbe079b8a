#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would draw. Clips nest. For a plain upright rectangle,
/// `Renderer::pushScissor` is cheaper.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    ~ClippingNode() override;

    using Node::init;
    bool init(Node* stencil);

    /// Any tree of nodes, placed in this node's space. It is no child, but enters and leaves the scene with this node,
    /// so its actions run, and they wait while this node is held (`Node::setHeld`). A missing or hidden stencil covers
    /// nothing.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }

    /// Shows the children where the stencil does not draw.
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    /// Only stencil pixels more opaque than this (0 to 1) count. At 1, the default, all of its geometry counts.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    /// An upright box in the stencil's own space that its drawing certainly covers, with the threshold, or empty (the
    /// default). Inverted, the clip draws nothing of its children there, which saves software GL their pixels. It
    /// counts only while the stencil is drawn upright, unrotated.
    void setSolidArea(const Rect& area) { _solidArea = area; }
    const Rect& getSolidArea() const { return _solidArea; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1;
    Rect _solidArea;
    bool _inverted = false;
};

}  // namespace engine
