/*
 * Both factories go through make, which stores the strings before init runs, because init takes no
 * arguments and reads them to choose the panel, the message and the number of buttons. Message and
 * buttons are children of the panel, so scaling the panel animates them all. m_locked gates input:
 * it is true from construction until the opening animation ends, and again once closing has begun.
 * Button taps and the back key meet in dismiss, which shrinks the panel and then hands over to
 * actionEnd.
 */
#include "app/MyDialog.h"

#include "app/KeyBackEvent.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/EaseExpoIn.h"
#include "engine/actions/EaseExpoOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "widgets/MyButton.h"

MyDialog* MyDialog::create(const std::string& text, const std::string& yesImage, const std::string& noImage) {
    return make(text, kPanelPicture, yesImage, noImage);
}

MyDialog* MyDialog::createWithPixtrue(const std::string& bgImage, const std::string& yesImage,
                                      const std::string& noImage) {
    return make("", bgImage, yesImage, noImage);
}

MyDialog* MyDialog::make(std::string text, std::string bgImage, std::string yesImage, std::string noImage) {
    return engine::createObject<MyDialog>([&](MyDialog* d) {
        d->m_text = std::move(text);
        d->m_bgImage = std::move(bgImage);
        d->m_yesImage = std::move(yesImage);
        d->m_noImage = std::move(noImage);
        return d->init();
    });
}

MyDialog::~MyDialog() = default;

bool MyDialog::init() {
    if (!EventLayer::init()) return false;
    setLocalZOrder(kZOrder);

    m_bg = engine::Sprite::create(m_bgImage);
    if (!m_bg) {
        engine::log("MyDialog: no panel picture %s", m_bgImage.c_str());
        return false;
    }
    m_bg->setPosition(namespaceVN::VNVisibleRect::getCenterOfScene());
    addChild(m_bg, 0);
    // Starts at zero size so that show() has something to grow; a dialog whose init fails further
    // down never gets to that animation.
    m_bg->setScale(0);
    const engine::Size panel = m_bg->getContentSize();

    if (!m_text.empty()) {
        engine::Label* label = engine::Label::create(m_text, kFont, kFontSize, engine::Size(400, 160),
                                                     engine::TextHAlign::CENTER, engine::TextVAlign::CENTER);
        if (label) {
            label->setTextColor(engine::Color4(0, 0, 139, 255));
            // Panel coordinates, since the label is a child of the panel: on a panel 400 by 300
            // the centre of the text lies at (200, 195).
            label->setPosition(panel.width / 2, panel.height / 2 + kTextRise);
            m_bg->addChild(label);
        } else {
            engine::log("MyDialog: the message cannot be shown without the font %s", kFont);
        }
    }

    // The no picture alone decides the layout. On a panel 400 wide, two buttons stand at x 290
    // (yes) and 110 (no); a single one stands at 200.
    const bool twoButtons = !m_noImage.empty();
    m_btnYes = addButton(m_yesImage, 0, twoButtons ? panel.width / 2 + kButtonSpread : panel.width / 2);
    if (!m_btnYes) return false;
    if (twoButtons) {
        m_btnNo = addButton(m_noImage, 1, panel.width / 2 - kButtonSpread);
        if (!m_btnNo) return false;
    }
    show();
    return true;
}

MyButton* MyDialog::addButton(const std::string& image, int tag, float x) {
    MyButton* button = MyButton::create(image);
    if (!button) {
        engine::log("MyDialog: no button picture %s", image.c_str());
        return nullptr;
    }
    button->setTag(tag);
    // The number passed on here goes through touchEnd to dismiss and ends up as the button index
    // the callback receives.
    button->touchEndedCall = [this](EventSprite* sprite, int t, engine::Touch* touch) {
        touchEnd(sprite, t, touch);
    };
    button->setPosition(x, kButtonY);
    m_bg->addChild(button);
    return button;
}

void MyDialog::onEnter() {
    // Registered under this as the key, which is what lets onExit find and remove it; the handler
    // captures the bare pointer and must not outlive the dialog.
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
    EventLayer::onEnter();
}

void MyDialog::onExit() {
    EventLayer::onExit();
    // A dialog that left its scene has closed; its back-key handler goes with it.
    KeyBackEvent::getInstance()->removeEvent(this);
}

void MyDialog::show() {
    m_bg->runAction(engine::Sequence::create(
        engine::EaseExpoOut::create(engine::ScaleTo::create(kAnimationSeconds, 1.0f)),
        engine::CallBack::create([this] { m_locked = false; })));
}

void MyDialog::dismiss(int button) {
    // m_closing is what makes the close happen once: the callback in show() clears m_locked, so
    // the lock alone could not guarantee it for direct callers.
    if (m_closing) return;
    m_closing = true;
    m_locked = true;
    m_chosen = button;
    m_bg->runAction(
        engine::Sequence::create(engine::EaseExpoIn::create(engine::ScaleTo::create(kAnimationSeconds, 0.0f)),
                                 engine::CallBack::create([this] {
                                     // Leaving the parent is put off to the scheduler, so the
                                     // panel is not taken down from inside the action it is still
                                     // running.
                                     scheduleOnce([this](float dt) { actionEnd(dt); }, "actionEnd", 0);
                                 })));
}

void MyDialog::actionEnd(float) {
    // The parent held the only other reference: the dialog stays alive until
    // the callback has returned.
    retain();
    removeFromParent(false);
    // The tag is the dialog's own, set by the opener: a dialog tagged 7 and closed with the back
    // key reports (dialog, 7, 1).
    if (m_callback) m_callback(this, getTag(), m_chosen);
    release();
}

void MyDialog::touchEnd(EventSprite*, int tag, engine::Touch*) {
    if (!m_locked) dismiss(tag);
}

bool MyDialog::onBack() {
    // During either animation the press is consumed without effect. A one-button dialog reports 1
    // here but 0 for its button, so the callback can tell the two apart.
    if (!m_locked) dismiss(1);
    return true;
}
