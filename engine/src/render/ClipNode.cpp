/*
 * Draws a node's children through a mask made by a separate stencil node. The stencil is retained
 * in its own member and gets its lifecycle calls by hand from the overrides here. visit() brackets
 * the drawing: beginClip(), the stencil, beginClipContent(), the node itself, endClip().
 */
#include "engine/render/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClipNode* ClipNode::create() {
    return create(nullptr);
}

ClipNode* ClipNode::create(Node* stencil) {
    return createObject<ClipNode>([&](ClipNode* c) {
        c->setStencil(stencil);
        return c->init();
    });
}

ClipNode::~ClipNode() {
    if (stencil_) stencil_->release();
}

void ClipNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not release it, as this may be its last reference.
    if (stencil == stencil_) return;
    if (stencil_) {
        // In a running node the old stencil gets its exit calls before it is released.
        if (running_) {
            stencil_->onExitTransitionDidStart();
            stencil_->onExit();
        }
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_) {
        stencil_->retain();
        if (running_) {
            stencil_->onEnter();
            // A stencil set late catches up on the enter calls it missed, but the second only if
            // this node has had it too.
            if (transitionFinished_) stencil_->onEnterTransitionDidFinish();
        }
    }
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClipNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClipNode::onExitTransitionDidStart() {
    // The stencil leaves before the node, the reverse of the order on entering.
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClipNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClipNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClipNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    if (!stencil_ || !stencil_->isVisible()) {
        // An absent or hidden stencil masks nothing in: normally nothing is drawn, and when
        // inverted everything is.
        if (inverted_) Node::visit(renderer, parentToWorld);
        return;
    }
    // The stencil lives in this node's space, so it gets the combined transform, while
    // Node::visit() below takes the parent's.
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // A refused level (too deep) draws no mask and clips nothing.
    if (renderer.beginClip(alphaThreshold_, inverted_)) stencil_->visit(renderer, toWorld);
    // Called even when beginClip() refused the level, so that every beginClip() is matched by an
    // endClip().
    renderer.beginClipContent();
    Node::visit(renderer, parentToWorld);
    renderer.endClip();
}

}  // namespace engine
