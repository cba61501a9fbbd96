/*
 * Shows a more-games picture button with an app icon on it, using images that QLMMoreGameManager
 * supplies. init registers the button as the manager's delegate, asks for a refresh and schedules
 * initButton, which builds the look from the paths known by then; downloadImagesFinished schedules
 * it again for newer ones. Meanwhile a 7-second timer either plays particles or switches the icon,
 * depending on the constructor flag. Touches go through a listener the button retains until its
 * destructor, and a release inside the button calls click_.
 */
#include "QLMMoreGameButton.h"

#include <new>

#include "app/AudioUtil.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "services/android/QLMMoreGameManager.h"
#include "services/android/SystemFunctionJNI.h"

using engine::Size;
using engine::Vec2;

namespace {
const char* kMask = "moregames/moregame_mask.png";
const char* kParticle = "moregames/particle_texture_et_demo_v1.0.plist";
const char* kSound = "moregames/magic_zing_short.mp3";
constexpr float kEffectInterval = 7;
}  // namespace

QLMMoreGameButton* QLMMoreGameButton::create(bool withParticles) {
    auto* button = new (std::nothrow) QLMMoreGameButton(withParticles);
    // Until autorelease the button belongs to this function, so a failed init must delete it here.
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

QLMMoreGameButton::QLMMoreGameButton(bool withParticles) : withParticles_(withParticles) {}

QLMMoreGameButton::~QLMMoreGameButton() {
    // The manager would otherwise call a deleted button when the next icons arrive.
    QLMMoreGameManager* manager = QLMMoreGameManager::getInstance();
    // The manager has one delegate slot. A newer button may have taken it over, and its
    // registration must survive this one's end.
    if (manager->_delegate == this) manager->_delegate = nullptr;
    // Null when init failed before updateButtonInfo. The listener's lambdas hold a bare this, so
    // it leaves the dispatcher before the button's own reference is dropped.
    if (listener_) {
        engine::EventDispatcher::instance().removeListener(listener_);
        listener_->release();
    }
}

// One rotation position shared by all buttons of this class: a new button goes on from where the
// last switch stopped.
size_t& QLMMoreGameButton::iconIndex() {
    static size_t index = 0;
    return index;
}

bool QLMMoreGameButton::init() {
    if (!Sprite::init()) return false;
    smallButtonSize_ = Size(90, 96);
    buttonSize_ = Size(103, 142);
    iconSize_ = Size(160, 160);
    updateButtonInfo();
    if (withParticles_)
        schedule([this](float dt) { showParticleEffect(dt); }, "moregameEffect", kEffectInterval);
    else
        schedule([this](float dt) { changeIcon(dt); }, "moregameEffect", kEffectInterval);
    return true;
}

void QLMMoreGameButton::updateButtonInfo() {
    QLMMoreGameManager* manager = QLMMoreGameManager::getInstance();
    // Set before refresh, so that the manager already knows whom to tell when images arrive.
    manager->_delegate = this;
    manager->refresh();
    if (!listener_) {
        listener_ = engine::EventListenerTouchOneByOne::create();
        // Keeps listener_ valid until the destructor, whatever the dispatcher does with its own
        // reference.
        listener_->retain();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        engine::EventDispatcher::instance().addListener(listener_, this);
    }
    scheduleOnce([this](float) { initButton(); }, "initButton", 0);
}

void QLMMoreGameButton::initButton() {
    QLMMoreGameManager* manager = QLMMoreGameManager::getInstance();
    const std::string smallButton = manager->getSmallButtonImagePath();
    const std::string button = manager->getButtonImagePath();
    firstIcon_ = manager->getFirstAppIconPath();
    icons_ = manager->getIconsPath();
    // The full-size picture is preferred; the small one stands in when its path is empty, and with
    // neither the current texture stays.
    const std::string& picture = button.empty() ? smallButton : button;
    if (!picture.empty()) setTexture(picture);

    // This method runs again after a download, and without the removal a second icon would be
    // stacked on the first. The old icon_ is the holder's child, so it is replaced below as well.
    if (iconHolder_) iconHolder_->removeFromParent();
    iconHolder_ = nullptr;
    icon_ = firstIcon_.empty() ? nullptr : engine::Sprite::create(firstIcon_);
    if (icon_) {
        engine::Sprite* mask = engine::Sprite::create(kMask);
        if (mask) {
            engine::ClipNode* clip = engine::ClipNode::create(mask);
            clip->setAlphaThreshold(0);
            clip->setInverted(false);
            iconHolder_ = clip;
        } else {
            // Without the mask picture the icon still appears, only unclipped, in a plain node.
            engine::log("Can not find %s", kMask);
            iconHolder_ = engine::Node::create();
        }
        iconHolder_->addChild(icon_);
        iconHolder_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(iconHolder_);
    }
    showButton();
}

// Falls back to the first app's icon for an index past the list or an empty entry; the result can
// still be "".
std::string QLMMoreGameButton::iconFor(size_t index) const {
    if (index < icons_.size() && !icons_[index].empty()) return icons_[index];
    return firstIcon_;
}

void QLMMoreGameButton::changeIcon(float) {
    size_t& index = iconIndex();
    // With three icons the index runs 0, 1, 2, and the 3 left by the last step wraps to 0. The
    // check comes before use because the list may also have shrunk.
    if (index >= icons_.size()) index = 0;
    const std::string next = iconFor(index);
    ++index;
    if (!icon_ || next.empty()) return;
    // The texture changes only once the old icon has faded out, and the opacity must then be
    // restored or the new one would stay invisible. The path is captured by value because the
    // callback runs after this method has returned.
    icon_->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.3f), engine::CallBack::create([this, next] {
                                     icon_->setTexture(next);
                                     icon_->setOpacity(255);
                                 })));
}

void QLMMoreGameButton::showParticleEffect(float) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(kParticle);
    if (!particles) return;
    particles->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(particles, 10);
    // Each effect removes itself after a second, well within the 7-second interval, so timed
    // effects do not pile up.
    particles->runAction(engine::Sequence::create(engine::Delay::create(1), engine::RemoveSelf::create()));
}

void QLMMoreGameButton::repeatFunc(float) {
    // 1.2 times 0.8333333 is about 1, so each pulse returns to the starting size instead of
    // growing.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleBy::create(0.8f, 1.2f), engine::ScaleBy::create(0.8f, 0.8333333f))));
}

bool QLMMoreGameButton::containsTouch(const engine::Touch* touch) const {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool QLMMoreGameButton::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning false leaves the touch to others; the hidden test matters because the listener
    // stays registered while the button is invisible.
    if (!isVisible() || !containsTouch(touch)) return false;
    showParticleEffect(0);
    AudioUtil::getInstance()->playEffect(kSound, false);
    // Grows by a tenth, then multiplies by about 1/1.1 to come back to the scale it had.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, getScaleX() * 1.1f, getScaleY() * 1.1f),
                                       engine::ScaleBy::create(0.05f, 0.9090909f)));
    return true;
}

void QLMMoreGameButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Sliding off the button before letting go cancels the click.
    if (containsTouch(touch) && click_) click_(this);
}

void QLMMoreGameButton::showButton() {
    const Size& size = getContentSize();
    std::vector<engine::FiniteTimeAction*> actions{engine::RotateTo::create(0.3f, 0)};
    // The scale brings any picture to buttonSize_: one 206 wide gets 103 / 206 = 0.5. Without a
    // picture the size can be zero, and the division is skipped.
    if (size.width > 0 && size.height > 0)
        actions.push_back(
            engine::ScaleTo::create(0.3f, buttonSize_.width / size.width, buttonSize_.height / size.height));
    if (getPosition() != savedPosition_) actions.push_back(engine::MoveTo::create(0.3f, savedPosition_));
    runAction(engine::Spawn::createFromList(actions));
}

bool QLMMoreGameButton::isLandscape() {
    const engine::View* view = engine::Director::instance().getView();
    // No view counts as portrait.
    return view && view->getFrameSize().width > view->getFrameSize().height;
}

Size QLMMoreGameButton::getMarginSize(bool fromDevice) {
    if (!fromDevice) return Size(18, 10);
    SystemFunctionJNI* system = SystemFunctionJNI::getInstance();
    const float margin = system->isTablet() ? 100 : (isLandscape() ? 92 : 60);
    const engine::View* view = engine::Director::instance().getView();
    const float frameHeight = view ? view->getFrameSize().height : 0;
    float density = system->densityScale();
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(density > 0)) density = 1;  // no answer from the device
    // Converts the margin from density units to a height of 640: 60 at density 2 on a frame 1280
    // high gives 60 * 2 * 640 / 1280 = 60. Without a frame height the plain margin is used, which
    // avoids dividing by zero.
    const float vertical = frameHeight > 0 ? margin * density * 640 / frameHeight : margin;
    return Size(margin, vertical);
}

void QLMMoreGameButton::downloadImagesFinished() {
    engine::log("downloadImagesFinished");
    // Rebuilds on a later scheduler pass, not inside the manager's call.
    scheduleOnce([this](float) { initButton(); }, "initButton", 0);
}
