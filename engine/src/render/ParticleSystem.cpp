/*
 * Simulates a particle emitter described by a property list and draws it. create reads the list,
 * readSettings turns its keys into values with variances, and loadTexture takes the picture from a
 * file or from data inside the list. Each update emits particles, moves the live ones and drops
 * the dead; draw then places one textured square per particle. A particle keeps its birth point in
 * world space, so moving the node does not drag along those already emitted.
 */
#include "engine/render/ParticleSystem.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

uint64_t particleSeed = 0x5EEDull;
uint64_t systemsCreated = 0;

constexpr double kPi = 3.14159265358979323846;
double radians(double degrees) {
    return degrees * kPi / 180;
}

/// Missing keys read 0; integers, reals and numeric strings are all numbers.
float number(const ValueMap& dict, const char* key) {
    auto it = dict.find(key);
    return it == dict.end() ? 0.0f : static_cast<float>(it->second.asDouble());
}

/// gzip or zlib data inflated (bounded by the largest picture a texture may
/// hold); other data as it is; empty when the compressed stream is broken.
std::string inflateIfCompressed(const std::string& data) {
    // Data shorter than two bytes reads as zeros, which match neither format, so it is returned
    // unchanged.
    const auto b0 = static_cast<unsigned char>(data.size() > 1 ? data[0] : 0);
    const auto b1 = static_cast<unsigned char>(data.size() > 1 ? data[1] : 0);
    const bool gzip = b0 == 0x1f && b1 == 0x8b;
    // A zlib stream has 8 in the low four bits of its first byte and a two-byte header divisible
    // by 31: 0x78 0x9C is 30876 = 996 * 31. PNG and JPEG data, starting with 0x89 and 0xFF, do not
    // match.
    const bool zlib = (b0 & 0x0f) == 8 && (b0 * 256 + b1) % 31 == 0;
    if (!gzip && !zlib) return data;
    constexpr size_t kLimit = size_t(Image::kMaxPixels) * 4 + (1u << 20);
    z_stream zs{};
    // 15 is the largest window, and adding 32 makes zlib detect a gzip or zlib header by itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char chunk[64 * 1024];
    int rc = Z_OK;
    while (rc == Z_OK && out.size() <= kLimit) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - zs.avail_out);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // truncated
    }
    inflateEnd(&zs);
    // Only a stream that reached its end counts. Stopping at the limit or on truncated input
    // leaves another code and gives an empty string.
    return rc == Z_STREAM_END ? out : std::string();
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    FileUtils& files = FileUtils::getInstance();
    const ValueMap dict = files.readValueMap(plistFile);
    if (dict.empty()) {
        warn("ParticleSystem: create failed: %s", plistFile.c_str());
        return nullptr;
    }
    // loadTexture needs the resolved path to look for the picture beside the list.
    const std::string full = files.fullPathForFilename(plistFile);
    return createObject<ParticleSystem>([&](ParticleSystem* p) { return p->initWithDictionary(dict, full); });
}

void ParticleSystem::setRandomSeed(uint64_t seed) {
    particleSeed = seed;
    // Restarting the count along with the seed makes systems created in the same order get the
    // same random streams again.
    systemsCreated = 0;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& file) {
    if (!Node::init()) return false;
    // The multiplier is odd, so under one seed different counts give different stream seeds, even
    // for two systems made from the same list.
    random_ = ParticleRandom(particleSeed ^ (++systemsCreated * 0xD1B54A32D192ED03ull));
    readSettings(dict);
    // A missing texture does not fail creation; the system still simulates.
    if (!loadTexture(dict, file)) warn("ParticleSystem: texture failed: the system draws nothing");
    scheduleUpdate();
    return true;
}

void ParticleSystem::readSettings(const ValueMap& d) {
    const float maxParticles = number(d, "maxParticles");
    // Clamped while still a float, so a huge value cannot overflow the conversion to int.
    maxParticles_ = static_cast<int>(std::clamp(maxParticles, 0.0f, float(kMaxParticlesCap)));
    if (maxParticles > kMaxParticlesCap)
        warn("ParticleSystem: maxParticles %g capped at %d", maxParticles, kMaxParticlesCap);
    duration_ = number(d, "duration");
    // Any value but 1, and a missing key too, means gravity mode.
    mode_ = number(d, "emitterType") == 1 ? Mode::RADIUS : Mode::GRAVITY;
    rotationIsDir_ = number(d, "rotationIsDir") != 0;
    angle_ = {number(d, "angle"), number(d, "angleVariance")};
    speed_ = {number(d, "speed"), number(d, "speedVariance")};
    gravity_ = {number(d, "gravityx"), number(d, "gravityy")};
    radialAccel_ = {number(d, "radialAcceleration"), number(d, "radialAccelVariance")};
    tangentialAccel_ = {number(d, "tangentialAcceleration"), number(d, "tangentialAccelVariance")};
    life_ = {number(d, "particleLifespan"), number(d, "particleLifespanVariance")};
    startSize_ = {number(d, "startParticleSize"), number(d, "startParticleSizeVariance")};
    endSize_ = {number(d, "finishParticleSize"), number(d, "finishParticleSizeVariance")};
    // A finish size of -1 means no change in size: emit then uses the start size drawn for that
    // particle, variance included.
    endSizeAsStart_ = endSize_.value == -1;
    static const char* const kChannels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        // The channel name ends the key, as in startColorRed and startColorVarianceRed.
        const std::string c = kChannels[i];
        startColor_[i] = {number(d, ("startColor" + c).c_str()),
                          number(d, ("startColorVariance" + c).c_str())};
        endColor_[i] = {number(d, ("finishColor" + c).c_str()),
                        number(d, ("finishColorVariance" + c).c_str())};
    }
    startSpin_ = {number(d, "rotationStart"), number(d, "rotationStartVariance")};
    endSpin_ = {number(d, "rotationEnd"), number(d, "rotationEndVariance")};
    setPosition(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    positionVariance_ = {number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey")};
    // In radius mode particles travel from maxRadius to minRadius, so these are the start and the
    // end whichever is larger.
    startRadius_ = {number(d, "maxRadius"), number(d, "maxRadiusVariance")};
    endRadius_ = {number(d, "minRadius"), number(d, "minRadiusVariance")};
    rotatePerSecond_ = {number(d, "rotatePerSecond"), number(d, "rotatePerSecondVariance")};
    // One key is enough to replace the default blend; the other then reads as 0.
    if (d.count("blendFuncSource") || d.count("blendFuncDestination"))
        blend_ = BlendFunc::fromGL(int64_t(number(d, "blendFuncSource")),
                                   int64_t(number(d, "blendFuncDestination")));
    // Without a rate of its own, the system emits as many particles per lifespan as it may hold:
    // 100 particles living 2 s give 50 per second.
    if (d.count("emissionRate"))
        emissionRate_ = number(d, "emissionRate");
    else
        emissionRate_ = life_.value > 0 ? float(maxParticles_) / life_.value : float(maxParticles_);
}

bool ParticleSystem::loadTexture(const ValueMap& dict, const std::string& file) {
    FileUtils& files = FileUtils::getInstance();
    auto it = dict.find("textureFileName");
    // Beside the file or under the search paths, never out of them.
    const std::string name = files.assetName(it == dict.end() ? "" : it->second.asString(), file);
    // Keeps the trailing slash. For a path without one, npos + 1 wraps to 0 and the folder is
    // empty.
    const std::string folder = file.substr(0, file.find_last_of('/') + 1);
    if (!name.empty()) {
        // The folder of the list is tried before the search paths, and a name that resolves to
        // nothing is skipped without asking the cache.
        for (const std::string& candidate : {folder + name, name}) {
            if (files.fullPathForFilename(candidate).empty()) continue;
            if (Texture* t = TextureCache::getInstance().get(candidate)) {
                setTexture(t);
                return true;
            }
        }
    }
    // The embedded picture is used only when no file gave a texture. It is base64 text around an
    // image that may be compressed.
    it = dict.find("textureImageData");
    if (it == dict.end()) return false;
    const std::string bytes = inflateIfCompressed(PropertyList::decodeBase64(it->second.asString()));
    Image* image = bytes.empty()
                       ? nullptr
                       : Image::loadData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    Texture* texture = image ? Texture::fromImage(image) : nullptr;
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void ParticleSystem::setTexture(Texture* texture) {
    assignRetained(texture_, texture);
}

// Ends emission only: particles already out live on in update, whereas resetSystem clears them.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::emit() {
    Particle p;
    // The node's world position is fixed here at birth; advance changes only the offset from it.
    p.origin = getNodeToWorldTransform().apply(Vec2::ZERO);
    p.offset = {positionVariance_.x * float(random_.minusOneToOne()),
                positionVariance_.y * float(random_.minusOneToOne())};
    p.life = std::max(0.0f, vary(life_));
    // The floor keeps the divisions below finite. p.life itself stays 0, so such a particle is
    // dropped in the update that emitted it.
    const float life = float(std::max(p.life, 1e-6));
    for (int i = 0; i < 4; ++i) {
        p.color[i] = clamp01(vary(startColor_[i]));
        // The deltas are changes per second: an alpha going from 1 to 0 over 2 s gets -0.5.
        p.deltaColor[i] = (clamp01(vary(endColor_[i])) - p.color[i]) / life;
    }
    p.size = std::max(0.0f, vary(startSize_));
    const float endSize = endSizeAsStart_ ? p.size : std::max(0.0f, vary(endSize_));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(startSpin_);
    p.deltaRotation = (vary(endSpin_) - p.rotation) / life;
    if (mode_ == Mode::GRAVITY) {
        const double a = radians(vary(angle_));
        const float speed = vary(speed_);
        p.velocity = {float(std::cos(a)) * speed, float(std::sin(a)) * speed};
        // Rotation is clockwise on screen, the flight angle counter-clockwise.
        if (rotationIsDir_) p.rotation = -float(std::atan2(p.velocity.y, p.velocity.x) * 180 / kPi);
        p.radialAccel = vary(radialAccel_);
        p.tangentialAccel = vary(tangentialAccel_);
    } else {
        // In this mode the random offset set above is replaced at the first advance, which
        // computes it from angle and radius.
        p.radius = vary(startRadius_);
        p.deltaRadius = (vary(endRadius_) - p.radius) / life;
        p.angle = float(radians(vary(angle_)));
        // Despite its name the field holds radians per second, as advance adds it to an angle in
        // radians.
        p.degreesPerSecond = float(radians(vary(rotatePerSecond_)));
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (mode_ == Mode::GRAVITY) {
        const float len = p.offset.length();
        // A particle exactly at its origin has no outward direction, so it gets neither radial nor
        // tangential pull and nothing is divided by zero.
        const Vec2 radial = len > 0 ? p.offset * (1 / len) : Vec2::ZERO;
        // The outward direction turned a quarter counter-clockwise.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = gravity_ + radial * p.radialAccel + tangential * p.tangentialAccel;
        p.velocity = p.velocity + accel * dt;
        // Uses the velocity just updated, so the order of these two lines affects the path.
        p.offset = p.offset + p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.offset = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    // Clamping at each step keeps the channels within 0 to 1 when a long dt overshoots the end
    // colour.
    for (int i = 0; i < 4; ++i) p.color[i] = clamp01(p.color[i] + p.deltaColor[i] * dt);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        // The counter carries fractions between updates: 50 per second over 0.05 s adds 2.5, which
        // emits two and leaves 0.5.
        if (getParticleCount() < maxParticles_) emitCounter_ += double(emissionRate_) * dt;
        while (getParticleCount() < maxParticles_ && emitCounter_ >= 1) {
            emit();
            emitCounter_ -= 1;
        }
        // While the system is full at most one particle stays due, so freed places are not filled
        // in a burst.
        if (getParticleCount() >= maxParticles_) emitCounter_ = std::min(emitCounter_, 1.0);
    }
    if (active_) {
        elapsed_ += dt;
        // Checked after emission, so the update that passes the duration still emits. A duration
        // of -1 never ends by itself.
        if (duration_ != -1 && elapsed_ > duration_) stopSystem();
    }
    // Live particles move; dead ones leave, in emission order.
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.life -= dt;
        if (p.life <= 0) continue;
        advance(p, dt);
        // Survivors are packed to the front in place. kept never passes the particle being read,
        // so none is overwritten before its turn.
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    // A system that is still emitting is not removed, even when it has no particles at the moment.
    if (autoRemove_ && !active_ && particles_.empty() && getParent()) {
        retain();  // stays alive until this update has returned
        removeFromParent(true);
        autorelease();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || particles_.empty()) return;
    // Particles live in the world; the visit's transform may differ from the
    // scene's (a render texture starts from an identity parent).
    const AffineTransform worldToVisit = nodeToWorld * getWorldToNodeTransform();
    // For this blend the colour has to be multiplied by its own alpha first, which happens per
    // particle below.
    const bool premultiply = blend_ == BlendFunc::PREMULTIPLIED;
    const float w = float(texture_->pixelsWide()), h = float(texture_->pixelsHigh());
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        const Vec2 at = p.origin + p.offset;
        const double turn = radians(p.rotation);  // clockwise on screen
        const float c = float(std::cos(turn)), s = float(std::sin(turn));
        // At 90 degrees this is {0, -1, 1, 0}, which turns the x axis to point down.
        const AffineTransform place{c, -s, s, c, at.x, at.y};
        // Rounds to the nearest step, so 0.5 becomes 128.
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255)); };
        const uint8_t a = byte(p.color[3]);
        Color4 color(byte(p.color[0]), byte(p.color[1]), byte(p.color[2]), a);
        if (premultiply) color = engine::premultiply(color);
        // The square is centred on the particle, so it turns and grows about its middle.
        const float half = p.size / 2;
        renderer.drawTexture(worldToVisit * place, Rect(-half, -half, p.size, p.size), texture_->pixels(),
                             Rect(0, 0, w, h), texture_->filter(), color, blend_);
    }
}

}  // namespace engine
