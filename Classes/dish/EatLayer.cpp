/*
 * Runs the eating screen from its cover picture to the three ways out of it: back, on to a new
 * pancake, or home. The constructor builds the background, dish, cover and touch listener, and
 * init then adds the layout, whose root the saving code relies on. Saving is a chain in which each
 * step starts the next: camera press, permission answer, a delayed action, saveImage, sendToAlbum
 * and at last saveSeccussed, which shows again what saveImage hid. m_saveScheduled and the dialog
 * children together keep a second save from starting meanwhile.
 */
#include "dish/EatLayer.h"

#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/SceneHandover.h"
#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "dish/FavoriteManager.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadHandoff.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Timeline.h"
#include "recipes/PancakeStep1.h"
#include "services/AdLoadingLayerBase.h"
#include "services/android/RuntimePermissionManager.h"
#include "widgets/EatSprite.h"

namespace ui = engine::ui;
using visibleFit::WBVisibleFit;

EatLayer::EatLayer(const std::string& background, const std::string& cover) {
    if (engine::Sprite* bg = engine::Sprite::create(background)) {
        WBVisibleFit::setPosition(bg, 480, 320);
        addChild(bg, kBgZOrder);
    }
    m_cover = engine::Sprite::create(cover);
    // An empty sprite stands in for a cover that cannot be loaded, because the touch and save code
    // use m_cover without a null test.
    if (!m_cover) m_cover = engine::Sprite::create();
    m_cover->setAnchorPoint({0.5f, 1});
    WBVisibleFit::setPosition(m_cover, 480, 550, true);
    addChild(m_cover, kCoverZOrder);

    m_eatSprite = EatSprite::create();
    if (m_eatSprite) {
        addChild(m_eatSprite, kDishZOrder);
        // No picture (no decoration screen ran, or an unreadable file): an empty dish.
        if (engine::Sprite* dish = DecorationLayer::createDishSprite()) {
            const engine::Size visible = engine::Director::instance().getVisibleSize();
            dish->setPosition(visible.width / 2, visible.height / 2);
            m_eatSprite->addSprite(dish);
        }
        m_eatSprite->CloneSprite();
    }

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    // The layer keeps its own reference so that the pointer is still valid when the destructor
    // removes the listener; the release there pairs with this retain.
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(true);
    // The handlers are virtual, so a call through this reaches a subclass's override.
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // A cancelled touch (a call, the app leaving) ends a hold on the straw as a lift does.
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::EventDispatcher::instance().addListener(m_touchListener, this);
}

EatLayer::~EatLayer() {
    RuntimePermissionManager::getInstance()->clearResultCallback(this);
    engine::EventDispatcher::instance().removeListener(m_touchListener);
    m_touchListener->release();
}

bool EatLayer::init() {
    if (!BaseLayer::init(kLayout) || !m_root) {
        engine::log("EatLayer: the layout could not be loaded");
        return false;
    }
    return true;
}

void EatLayer::onEnterTransitionDidFinish() {
    StepLayer::onEnterTransitionDidFinish();
    if (m_timeline) m_timeline->play("in", false);
}

void EatLayer::onExit() {
    RuntimePermissionManager::getInstance()->clearResultCallback(this);
    StepLayer::onExit();
}

bool EatLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (m_firstTouch) {
        // Cleared before the action starts, so a second tap during the 0.7 second slide does not
        // push the cover a further 1500 units.
        m_firstTouch = false;
        m_cover->runAction(
            engine::Sequence::create(engine::MoveBy::create(kCoverSlideSeconds, {kCoverSlideX, 0}),
                                     engine::CallBack::create([this] { hideCover(); })));
    }
    AudioUtil::getInstance()->playEffect(kEatSound, false);
    return false;
}

void EatLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void EatLayer::hideCover() {
    m_cover->setVisible(false);
}

void EatLayer::touchEnd(ui::Widget* widget) {
    if (!widget) return;
    if (widget->getName() == "btn_more") {
        QLMInternalLibManager::getInstance()->showMoreGames();
    } else if (widget->getName() == "btn_camera") {
        onFavorBtnClicked(widget, ui::TouchPhase::ENDED);
    }
}

void EatLayer::preClick() {
    AudioUtil::getInstance()->playEffect(kBackSound, false);
    // Copied to a local first: popScene may destroy this layer and m_backListener with it, and the
    // listener has to run after the pop.
    const std::function<void()> listener = m_backListener;
    engine::Director::instance().popScene();
    if (listener) listener();
}

void EatLayer::onNextClicked(engine::Ref* sender, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    StepLayer::onNextClicked(sender, type);
    engine::Scene* step = PancakeStep1::createScene();
    if (!nextBuilt(step, "EatLayer")) return;
    // The decoration scene below goes too: one pancake, one scene on the stack.
    engine::Director& director = engine::Director::instance();
    // With three scenes on the stack, the pop leaves two and the replace swaps the upper one for
    // the new step. The new scene is built before either call, so a failed build leaves the stack
    // as it was. From the pop on, the code uses locals alone, since this layer may be gone.
    if (director.getStackDepth() > 1) director.popScene();
    director.replaceScene(step);
}

void EatLayer::onYesClickd(engine::Ref* dialog) {
    const engine::Node* node = dynamic_cast<engine::Node*>(dialog);
    if (!node || (node->getTag() != kStartOverTag && node->getTag() != kHomeDialogTag)) return;
    // Built before the loading screen is shown, so a failure keeps the player on this screen with
    // nothing popped.
    engine::Scene* home = HomeScene::createScene();
    if (!home) {
        engine::log("EatLayer: the home screen could not be built");
        return;
    }
    SceneHandover::showBehindAdsLoading(goHomeTask(home));
}

// Static, and the closure holds no pointer to the layer, because its loop pops the scene that the
// layer belongs to. From a depth of 3 it pops twice, and the remaining scene is then replaced by
// home.
std::function<void()> EatLayer::goHomeTask(engine::Scene* home) {
    std::function<void()> replaceBottom = SceneHandover::replaceSceneTask(home);
    return [replaceBottom] {
        // A copy: the task clears loadingDoneCallback, which holds this closure.
        const std::function<void()> run = replaceBottom;
        engine::Director& director = engine::Director::instance();
        while (director.getStackDepth() > 1) director.popScene();
        run();
    };
}

void EatLayer::onHomeBtnClicked(engine::Ref*, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    if (Dialog* dialog = Dialog::create(true, kHomeText)) {
        dialog->setOnBtnClickListner(this);
        addChild(dialog, kDialogZOrder, kHomeDialogTag);
    }
}

void EatLayer::onFavorBtnClicked(engine::Ref*, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED || saveUnderway()) return;
    // The answer may come on any thread: only the token is looked at there,
    // the screen is touched on the main thread, and only while it exists.
    std::weak_ptr<char> alive = m_alive;
    // Registered before the request, so an answer that comes at once finds it. The lambdas carry
    // this, but use it only after the token test.
    RuntimePermissionManager::getInstance()->setResultCallback(this, [this, alive](int code, bool granted) {
        engine::platform::runOnMainThread([this, alive, code, granted] {
            if (!alive.expired()) onPermissionGrantedResult(code, granted);
        });
    });
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(kPermissionRequestCode,
                                                                       kPermissionMask);
}

void EatLayer::onPermissionGrantedResult(int requestCode, bool granted) {
    if (requestCode != kPermissionRequestCode) return;
    if (!granted) {
        engine::log("-------->anroid runtime permisson was not  granted,requestcode = %d", requestCode);
        return;
    }
    // Two presses before the first answer can bring two grants; the second one stops here.
    if (saveUnderway()) return;
    // Set here and not in saveImage, to cover the time until the action runs; it stays set until
    // saveSeccussed.
    m_saveScheduled = true;
    runAction(engine::Sequence::create(engine::Delay::create(0),
                                       engine::CallBack::create([this] { saveImage(); })));
    engine::log("-------->anroid runtime permisson was granted,requestcode = %d", requestCode);
}

void EatLayer::saveImage() {
    // Hidden for the drawing alone. Each path from here has to end in saveSeccussed, or the
    // buttons stay hidden and the camera stays blocked.
    m_cover->setVisible(false);
    m_root->setVisible(false);
    const engine::Size size = engine::Director::instance().getWindowSize();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(int(size.width), int(size.height), engine::PixelFormat::RGBA8888,
                                      engine::RenderTexture::DepthStencil::D24S8);
    engine::Image* image = nullptr;
    if (texture) {
        texture->setPosition(size.width / 2, size.height / 2);
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) texture->render(scene);
        engine::Renderer::instance().flush();
        image = texture->readImage(true);
    }
    if (!image) {
        saveSeccussed(false);
        return;
    }
    // Released when the album is done with it, whether or not it calls back.
    std::shared_ptr<engine::Image> held(image, [](engine::Image* i) { i->release(); });
    sendToAlbum(image, [this, held](bool ok) mutable {
        held.reset();
        saveSeccussed(ok);
    });
}

void EatLayer::sendToAlbum(engine::Image* image, QLMInternalLibManager::SaveCallback callback) {
    QLMInternalLibManager::getInstance()->saveToAlbum(image, std::move(callback), kAlbum);
}

// Any Dialog among the children counts, so an open home question blocks the camera too.
bool EatLayer::saveUnderway() const {
    if (m_saveScheduled) return true;
    for (engine::Node* child : getChildren())
        if (dynamic_cast<Dialog*>(child)) return true;
    return false;
}

void EatLayer::saveSeccussed(bool ok) {
    // The result dialog takes over from the flag here: saveUnderway stays true while that dialog
    // is a child of the layer.
    m_saveScheduled = false;
    m_cover->setVisible(true);
    m_root->setVisible(true);
    if (Dialog* dialog = Dialog::create(false, ok ? kSavedText : kFailedText)) {
        dialog->setOnBtnClickListner(this);
        addChild(dialog);
    }
    FavoriteManager::getInstace()->setResultCallBack(nullptr);
}
