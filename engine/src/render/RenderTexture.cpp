/*
 * Wraps a render target in a node whose child sprite shows the target's pixels. Drawing goes
 * through the shared Renderer: begin puts the target on its stack, end takes it off, and render
 * does both around one node's visit. open_ counts the begins not yet ended, which lets the
 * destructor and a late end() cope with targets the renderer has closed itself. Saving reads the
 * target back into an image and writes that.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Clamping first keeps the cast in range; 0.5 gives 127.5, which lround takes to 128.
uint8_t channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color4 premultipliedClear(float r, float g, float b, float a) {
    return premultiply(Color4(channel(r), channel(g), channel(b), channel(a)));
}

// Targets still open when a frame's updates are over are closed there, once
// per frame, so a forgotten end() cannot leak into the next frame.
void closeOpenTargetsEveryFrame() {
    // The service closes the targets of the whole renderer, so one registration serves all render
    // textures.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Director::instance().addFrameService([](float) { Renderer::instance().closeAllTargets(); });
}

// Walks both strings from the back. Lower case is applied to s alone, so the suffix must be given
// in lower case: "A.PNG" matches ".png".
bool endsWith(const std::string& s, const char* suffix) {
    const std::string t(suffix);
    if (s.size() < t.size()) return false;
    return std::equal(t.rbegin(), t.rend(), s.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, DepthStencil depthStencil) {
    RenderTexture* rt = createObject<RenderTexture>(
        [&](RenderTexture* r) { return r->init(width, height, format, depthStencil); });
    if (!rt) warn("RenderTexture: create failed: %dx%d", width, height);
    return rt;
}

RenderTexture::~RenderTexture() {
    // The renderer must not keep pointing at a target that goes away.
    while (open_ > 0) end();
}

// The target must exist before the texture that refers to it, and the sprite is made from that
// texture. A failure at any of these steps returns false before the frame service is registered.
bool RenderTexture::init(int width, int height, PixelFormat format, DepthStencil depthStencil) {
    if (!Node::init() || !target_.create(width, height)) return false;
    Texture* texture = Texture::ofTarget(target_);
    sprite_ = texture ? Sprite::createWithTexture(texture) : nullptr;
    if (!sprite_) return false;
    format_ = format;
    depthStencil_ = depthStencil;
    addChild(sprite_);
    closeOpenTargetsEveryFrame();
    return true;
}

void RenderTexture::begin() {
    Renderer::instance().beginTarget(target_, Renderer::targetMapping(target_.height()));
    ++open_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (open_ == 0) return;
    --open_;
    // The renderer may have closed it already at a frame's end.
    Renderer& renderer = Renderer::instance();
    // After a close by the renderer another target, or none, may be current; then only the count
    // goes down, and the other target stays open.
    if (renderer.currentTarget() == &target_) renderer.endTarget();
}

// Fills the target at once, without a begin, which is why beginWithClear can call it first.
void RenderTexture::clear(float r, float g, float b, float a) {
    target_.clear(premultipliedClear(r, g, b, a));
}

void RenderTexture::render(Node* node) {
    if (!node) return;
    begin();
    node->visit(Renderer::instance(), AffineTransform::IDENTITY);
    end();
}

Image* RenderTexture::readImage(bool topRowFirst) const {
    return target_.readImage(topRowFirst);
}

bool RenderTexture::saveFile(const std::string& name, FileFormat format, bool withAlpha,
                             const SaveCallback& callback) {
    const std::string fullPath = FileUtils::getInstance().writablePath() + name;
    const bool png = endsWith(name, ".png");
    const bool jpeg = endsWith(name, ".jpg") || endsWith(name, ".jpeg");
    bool ok = false;
    // Refuses ".." anywhere in the name, even within a longer word such as "a..b.png".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) {
        warn("RenderTexture: save failed: %s (not a name in the writable folder)", name.c_str());
    } else if (format == FileFormat::PNG ? !png : !jpeg) {
        warn("RenderTexture: save failed: %s (extension does not match the format)", name.c_str());
    } else if (Image* image = readImage()) {
        // Alpha is dropped for a JPEG whatever withAlpha says.
        ok = image->save(name, withAlpha && format == FileFormat::PNG);
        image->release();
    }
    // Runs on failure too, with the path that was formed before the name was checked.
    if (callback) callback(ok, fullPath);
    return ok;
}

}  // namespace engine
