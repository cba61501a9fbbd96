/*
 * Shows a message over a dimming layer and closes on a button or the back key. Its life runs
 * through the "in" animation, an open state and the "out" animation, with a lock that refuses
 * closing while "in" plays and a closing flag that lets the end begin once. A button tells the
 * listener first and then asks to close; the back key closes without telling anyone. Where the
 * layout or an animation is missing, the same steps run without the wait.
 */
#include "app/Dialog.h"

#include <new>

#include "app/EventLayer.h"
#include "app/KeyBackEvent.h"
#include "app/onButtonClickListener.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using engine::Node;
namespace ui = engine::ui;

Dialog* Dialog::create(bool yesNo, const std::string& message) {
    Dialog* dialog = new (std::nothrow) Dialog(yesNo, message);
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    // A dialog that failed init was never handed to autorelease, so it is deleted directly;
    // deleting null does nothing.
    delete dialog;
    return nullptr;
}

Dialog::Dialog(bool yesNo, std::string message) : m_yesNo(yesNo), m_message(std::move(message)) {}

Dialog::~Dialog() {
    if (m_timeline) m_timeline->release();
}

bool Dialog::init() {
    if (!engine::Layer::init()) return false;
    // The dimming layer is required and its absence fails init, while a missing layout is only
    // logged.
    EventLayer* dim = EventLayer::create();
    if (!dim) return false;
    addChild(dim);
    setLocalZOrder(kOwnZOrder);

    const char* layout = m_yesNo ? kYesNoLayout : kOkLayout;
    m_root = ui::LayoutLoader::createNode(layout);
    if (m_root) {
        m_root->setContentSize(engine::Director::instance().getVisibleSize());
        ui::LayoutLoader::doLayout(m_root);
        addChild(m_root);
        m_timeline = ui::LayoutLoader::createTimeline(layout);
    } else {
        engine::log("Dialog: layout %s is missing; the dialog only dims and closes", layout);
    }
    if (m_timeline) {
        m_timeline->retain();
        m_timeline->attach(m_root);
        // Puts the layout at its first frame before "in" is started.
        m_timeline->gotoFrameAndPause(0);
    }

    if (ui::Text* text = ui::asText(ui::findByName(m_root, "pop_Text"))) {
        text->setString(m_message);
    } else if (m_root) {
        engine::log("Dialog: %s has no text node pop_Text", layout);
    }

    m_locked = true;
    if (m_timeline && m_timeline->hasAnimation("in")) {
        m_timeline->play("in", false);
        m_timeline->setLastFrameCallback([this] { showEnd(); });
    } else {
        // Without an "in" animation no showEnd would ever come to unlock the dialog, and
        // setDialogGone would refuse to close it.
        m_locked = false;
    }
    return true;
}

void Dialog::showEnd() {
    engine::log("close end");
    m_timeline->clearLastFrameCallback();
    m_locked = false;
}

void Dialog::hideEnd() {
    engine::log("close end");
    // The timeline can be null here, since setDialogGone calls this directly when there is no
    // "out" to play.
    if (m_timeline) m_timeline->clearLastFrameCallback();
    m_locked = false;
    // Kept last: leaving the parent may drop the final reference, after which no member may be
    // touched.
    removeFromParent(true);
}

void Dialog::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    addLis(m_root);
    KeyBackEvent::getInstance()->addBackEvent(
        [this] {
            // Returning true consumes the press even when setDialogGone refuses because the dialog
            // is locked.
            setDialogGone(nullptr);
            return true;
        },
        this);
}

// Null is ignored, so an earlier listener stays. The pointer is plain and not owned: the listener
// must live until it has been told or the dialog starts to close.
void Dialog::setOnBtnClickListner(onButtonClickListener* listener) {
    if (listener) m_listener = listener;
}

void Dialog::setDialogGone(Node*) {
    // While "in" plays the dialog stays, and so does its listener: a back
    // press then must not leave a later yes or no without effect.
    if (m_locked || m_closing) return;
    m_listener = nullptr;
    // Stays set for good, although hideEnd clears m_locked, so closing cannot begin a second time.
    m_closing = true;
    m_locked = true;
    if (m_timeline && m_timeline->hasAnimation("out")) {
        m_timeline->play("out", false);
        m_timeline->setLastFrameCallback([this] { hideEnd(); });
    } else {
        hideEnd();
    }
}

void Dialog::touchBtn(engine::Ref* sender, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    Node* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    // The listener may take the screen (and this dialog) down.
    retain();
    // Told at most once: a press while "in" plays tells and keeps the dialog.
    onButtonClickListener* listener = m_listener;
    // Cleared before the call, so a further tap finds no listener. Pressing yes while "in" plays
    // calls onYesClickd once and leaves the dialog open, as setDialogGone returns early; the next
    // press only closes it.
    m_listener = nullptr;
    if (listener) {
        if (node->getName() == "btn_no") {
            listener->onNoClickd(this);
        } else if (node->getName() == "btn_yes") {
            listener->onYesClickd(this);
        }
    }
    setDialogGone(node);
    // Balances the retain above and may destroy the dialog, so nothing follows it.
    release();
}

// Reaches buttons at any depth of the layout; other nodes are only passed through.
void Dialog::addLis(Node* node) {
    if (!node) return;
    if (ui::Button* button = ui::asButton(node)) {
        button->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { touchBtn(sender, type); });
    }
    for (Node* child : node->getChildren()) addLis(child);
}
