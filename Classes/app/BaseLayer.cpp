/*
 * Loads a layout, finds its next button and routes button taps to virtual handlers that a screen
 * overrides. A lock flag and the tap listeners work together: both open when the enter transition
 * ends and close when the exit transition starts. The timeline carries the next button's "in" and
 * "standby" animations and the screen's "out", and its last-frame callback links the first two.
 */
#include "app/BaseLayer.h"

#include "app/KeyBackEvent.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Timeline.h"

using engine::Node;
namespace ui = engine::ui;

BaseLayer::~BaseLayer() {
    // Balances the retain in init; the layer holds its own reference to the timeline.
    if (m_timeline) m_timeline->release();
}

bool BaseLayer::init(const std::string& layoutName) {
    if (!engine::Layer::init()) return false;
    if (!layoutName.empty()) {
        if (Node* root = ui::LayoutLoader::createNode(layoutName)) {
            // The size must be set before doLayout, which arranges the children within the root.
            root->setContentSize(engine::Director::instance().getVisibleSize());
            ui::LayoutLoader::doLayout(root);
            addChild(root, kRootZOrder);
            m_root = root;
        }
    }
    if (!m_root) return true;
    if (ui::Timeline* timeline = ui::LayoutLoader::createTimeline(layoutName)) {
        timeline->attach(m_root);
        timeline->retain();
        m_timeline = timeline;
    }
    // Looked up once, so a subclass with another button name must set m_nextName before init.
    // touchBtn compares names at each tap instead.
    m_nextButton = ui::asWidget(ui::findByName(m_root, m_nextName));
    return true;
}

void BaseLayer::onEnter() {
    engine::Layer::onEnter();
    engine::TextureCache::getInstance().removeUnused();
}

void BaseLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    addLis(m_root);
    // The handler captures this layer, so onExitTransitionDidStart has to remove it again;
    // otherwise a back press could reach a destroyed screen.
    KeyBackEvent::getInstance()->addBackEvent([this] { return respond(); }, this);
    m_touchLocked = false;
}

void BaseLayer::onExitTransitionDidStart() {
    // Locked before the listeners go, so a tap that still arrives during the exit is dropped in
    // touchBtn.
    m_touchLocked = true;
    removeLis(m_root);
    if (m_timeline) m_timeline->play("out", false);
    KeyBackEvent::getInstance()->removeEvent(this);
    engine::Layer::onExitTransitionDidStart();
}

bool BaseLayer::respond() {
    return true;
}

void BaseLayer::touchEnd(ui::Widget*) {}

void BaseLayer::nextClick() {}

void BaseLayer::preClick() {}

// Walks the whole subtree, parents before children. Only buttons get the listener, whereas
// removeLis clears every widget, including listeners a screen set on other widgets itself.
void BaseLayer::addLis(Node* node) {
    if (!node) return;
    if (ui::Button* button = ui::asButton(node)) {
        button->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { touchBtn(sender, type); });
    }
    for (Node* child : node->getChildren()) addLis(child);
}

void BaseLayer::removeLis(Node* node) {
    if (!node) return;
    if (ui::Widget* widget = ui::asWidget(node)) widget->setTouchCallback(nullptr);
    for (Node* child : node->getChildren()) removeLis(child);
}

void BaseLayer::touchBtn(engine::Ref* sender, ui::TouchPhase type) {
    if (m_touchLocked || type != ui::TouchPhase::ENDED) return;
    ui::Widget* widget = ui::asWidget(dynamic_cast<Node*>(sender));
    if (!widget) return;
    // A handler may take the screen down; it lives until this tap is handled.
    retain();
    // A tap on the next button runs nextClick and then touchEnd as well, so an override of both
    // must not do the same work twice.
    if (widget->getName() == m_nextName) {
        nextClick();
    } else if (widget->getName() == m_backName) {
        preClick();
    }
    touchEnd(widget);
    release();
}

// Does nothing without the button or the timeline. The last-frame callback hands over to
// playStandby when "in" ends.
void BaseLayer::showNextBtn() {
    if (!m_nextButton || !m_timeline) return;
    m_timeline->play("in", false);
    m_timeline->setLastFrameCallback([this] { playStandby(); });
}

void BaseLayer::playStandby() {
    // Cleared first, so the end of a later "out" does not start "standby" again.
    m_timeline->clearLastFrameCallback();
    m_timeline->play("standby", true);
}

void BaseLayer::setPressAction(Node* node, bool enabled) {
    if (!node) return;
    if (ui::Button* button = ui::asButton(node)) button->setPressedZoom(enabled);
    for (Node* child : node->getChildren()) setPressAction(child, enabled);
}
