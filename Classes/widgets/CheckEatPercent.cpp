/*
 * Draws the watched nodes off screen at a fixed interval and compares the number of visible
 * coloured pixels with a first count. Entering the scene or enabling starts the scheduled check,
 * and leaving or disabling stops it. checkSchedle then prepares the target, renders, counts with
 * calcute and either stores the baseline or reports through percentCall. A m_baseCount of 0 means
 * that no baseline has been taken, which is how reset asks for a new one.
 */
#include "widgets/CheckEatPercent.h"

#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {
constexpr const char* kCheckKey = "checkSchedle";
constexpr int kMinAlpha = 10;
}  // namespace

CheckEatPercent* CheckEatPercent::create() {
    return engine::createObject<CheckEatPercent>([](CheckEatPercent* c) { return c->init(); });
}

CheckEatPercent::CheckEatPercent() : m_scheduler(&engine::Director::instance().getScheduler()) {
    setName(kName);
}

CheckEatPercent::~CheckEatPercent() {
    // The scheduled callback holds a bare pointer to this object, so it must be gone before the
    // object is.
    m_scheduler->unscheduleAllForTarget(this);
    if (m_target) m_target->release();
}

bool CheckEatPercent::isChecking() const {
    return m_scheduler->isScheduled(kCheckKey, this);
}

void CheckEatPercent::startCheck() {
    // Entering and enabling can both lead here; the test keeps a running check from being
    // scheduled anew.
    if (isChecking()) return;
    m_scheduler->schedule([this](float dt) { checkSchedle(dt); }, this, kInterval,
                          engine::Scheduler::kRepeatForever, 0, false, kCheckKey);
}

void CheckEatPercent::stopCheck() {
    if (isChecking()) m_scheduler->unschedule(kCheckKey, this);
}

void CheckEatPercent::onEnter() {
    Component::onEnter();
    if (isEnabled()) startCheck();
}

void CheckEatPercent::onExit() {
    Component::onExit();
    stopCheck();
}

void CheckEatPercent::setEnabled(bool on) {
    Component::setEnabled(on);
    if (on)
        startCheck();
    else
        stopCheck();
}

void CheckEatPercent::addCheckNode(engine::Node* node) {
    if (node) m_checkNodes.pushBack(node);
}

void CheckEatPercent::reset() {
    m_baseCount = 0;
    m_curCount = 0;
}

int CheckEatPercent::calcute(const engine::Image* image) {
    if (!image) return 0;
    const uint8_t* px = image->data();
    int count = 0;
    // Four bytes make a pixel, alpha last; the i + 3 bound leaves out an incomplete pixel at the
    // end.
    for (size_t i = 0; i + 3 < image->dataLen(); i += 4)
        if (px[i + 3] > kMinAlpha && (px[i] != 0 || px[i + 1] != 0 || px[i + 2] != 0)) ++count;
    return count;
}

int CheckEatPercent::calcute(const engine::RenderTarget& target) {
    const uint32_t* px = target.colorPlane().rgba();
    const size_t n = size_t(target.width()) * size_t(target.height());
    int count = 0;
    // Alpha is the top byte and colour the lower 24 bits; the comparison adds 1 or 0.
    for (size_t i = 0; i < n; ++i) count += (px[i] >> 24) > uint32_t(kMinAlpha) && (px[i] & 0xFFFFFFu) != 0;
    return count;
}

void CheckEatPercent::checkSchedle(float) {
    if (!isEnabled() || m_checkNodes.empty()) return;
    engine::Size size = engine::Director::instance().getVisibleSize();
    const int width = int(size.width), height = int(size.height);
    if (!m_target || m_target->target().width() != width || m_target->target().height() != height) {
        if (m_target) m_target->release();
        m_target = engine::RenderTexture::create(width, height, engine::PixelFormat::RGBA8888,
                                                 engine::RenderTexture::DepthStencil::D24S8);
        // m_target is null here after a failed creation, so the next check tries again and the
        // counts stay as they were.
        if (!m_target) return;
        // Holds the target between checks; the release above and the one in the destructor balance
        // it.
        m_target->retain();
    }
    // Clearing to transparent keeps leftovers of the previous check, and places no node covers,
    // out of the count.
    m_target->beginWithClear(0, 0, 0, 0);
    for (engine::Node* node : m_checkNodes) m_target->render(node);
    m_target->end();
    const int count = calcute(m_target->target());

    if (m_baseCount == 0) {
        // An empty first picture is stored as 1, since 0 would mark the baseline as missing and
        // could not be divided by.
        m_baseCount = count == 0 ? 1 : count;
        return;
    }
    m_curCount = count;
    // The owner may remove this component from its report.
    retain();
    // With a baseline of 2000, a count of 500 reports 0.75 and a count of 2500 reports -0.25.
    if (percentCall) percentCall(float(1.0 - double(m_curCount) / double(m_baseCount)));
    release();
}
