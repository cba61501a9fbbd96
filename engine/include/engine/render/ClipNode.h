#pragma once
// A node whose children draw only where its stencil subtree draws (inverted:
// only where it does not). The stencil is retained, not a child: it enters
// and exits with the clip node and is visited with the clip node's transform
// as its parent, rasterised anew at every visit (so it may change between
// frames). With an alpha threshold below 1, a stencil pixel counts only where
// the sampled texture alpha exceeds threshold·255; untextured stencils use
// their colour alpha. Levels nest up to 8 deep; a deeper one does not clip.
//
// No stencil, or an invisible one: the children are not drawn, or drawn
// unclipped when inverted.

#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
  public:
    static ClipNode* create();
    static ClipNode* create(Node* stencil);
    ClipNode() = default;
    ~ClipNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    /// Default 1: every covered stencil pixel counts.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    /// Default false.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  private:
    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
