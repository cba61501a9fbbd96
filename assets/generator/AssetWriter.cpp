/*
 * Turns manifest entries into files on disk and stops early with a message when one fails. A batch
 * first walks the entries in order on the calling thread, making each folder and writing
 * everything but the pictures, which are only collected. Workers then share that collection
 * through an atomic counter, each drawing, encoding and writing one picture at a time. One lock
 * covers making and releasing images, another the error text.
 */
#include "AssetWriter.h"
#include "PictureMaker.h"
#include "SoundMaker.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Image.h"

namespace assets {

// The numbers depend on each other: 40 particles a second living 0.5 s keep 20 alive, which is
// exactly maxParticles. The continuous form has duration -1 in place of a length; the other emits
// for 0.3 s, about 12 particles.
std::string AssetWriter::particleList(bool continuous) {
    engine::ValueMap m;
    auto set = [&](const char* key, engine::Value v) { m[key] = std::move(v); };
    set("maxParticles", 20);
    set("duration", continuous ? -1.0 : 0.3);
    set("emitterType", 0);
    set("angle", 90.0);
    set("angleVariance", 40.0);
    set("speed", 120.0);
    set("speedVariance", 30.0);
    set("gravityx", 0.0);
    set("gravityy", -250.0);
    set("radialAcceleration", 0.0);
    set("tangentialAcceleration", 0.0);
    set("particleLifespan", 0.5);
    set("particleLifespanVariance", 0.0);
    set("emissionRate", 40.0);
    set("startParticleSize", 8.0);
    set("startParticleSizeVariance", 2.0);
    set("finishParticleSize", 4.0);
    set("startColorRed", 1.0);
    set("startColorGreen", 1.0);
    set("startColorBlue", 1.0);
    set("startColorAlpha", 1.0);
    set("finishColorRed", 1.0);
    set("finishColorGreen", 1.0);
    set("finishColorBlue", 1.0);
    set("finishColorAlpha", 0.0);
    set("sourcePositionx", 0.0);
    set("sourcePositiony", 0.0);
    set("sourcePositionVariancex", 4.0);
    set("sourcePositionVariancey", 4.0);
    set("blendFuncSource", 1);  // premultiplied: one, one minus source alpha
    set("blendFuncDestination", 771);
    set("textureFileName", kParticleTexture);
    return engine::PropertyList::serialize(m);
}

// Plain writes are enough: the files go into a staging folder that replaces
// the asset root only once every file is complete.
bool AssetWriter::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                             std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a late write error reaches the stream state before the test.
    // A failed open sets that state too, so one check covers all three steps.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool AssetWriter::makeFolder(const ManifestEntry& e, std::string& error) const {
    if (e.kind == AssetKind::Alias) return true;
    const std::string path = pathOf(e);
    // The search cannot miss, because pathOf puts a slash after the root: root "out" and path
    // "a/b.png" give the folder "out/a".
    if (engine::FileUtils::getInstance().createDirectory(path.substr(0, path.find_last_of('/')))) return true;
    error = "cannot create the folder of " + path;
    return false;
}

bool AssetWriter::writeAll(const std::vector<ManifestEntry>& entries, const std::vector<engine::Font*>& fonts,
                           std::string& error) const {
    // Points into the caller's entries, which must stay unchanged until the workers are joined.
    std::vector<const ManifestEntry*> pictures;
    for (const ManifestEntry& e : entries) {
        if (!makeFolder(e, error)) return false;
        if (e.kind == AssetKind::Picture)
            pictures.push_back(&e);
        else if (!writeFile(e, error))
            return false;
    }

    // Reference counting is single-threaded: the workers make and release
    // their images under this lock, and this thread waits meanwhile.
    std::mutex refs;
    std::mutex failures;
    std::atomic<size_t> next{0};
    // Each worker has its own maker and font. The atomic next++ hands every index to one worker
    // only, so no picture is drawn twice.
    auto work = [&](engine::Font* font) {
        PictureMaker maker(font);
        for (size_t i = next++; i < pictures.size(); i = next++) {
            const ManifestEntry& e = *pictures[i];
            engine::PictureBytes pixels = maker.draw(e);
            engine::Image* image = nullptr;
            // A refused size yields no pixels; the image then stays null and bytes stays empty,
            // which the check below reports as a failure.
            if (!pixels.empty()) {
                std::lock_guard<std::mutex> lock(refs);
                image =
                    engine::Image::newWithPixels(e.width, e.height, std::move(pixels), false, !e.isJpeg());
            }
            std::vector<uint8_t> bytes;
            // Encoding stays outside the lock so that workers can do it in parallel.
            if (image) bytes = e.isJpeg() ? image->encodeJpeg() : image->encodePng(true);
            if (image) {
                std::lock_guard<std::mutex> lock(refs);
                image->release();
            }
            std::string ignored;  // one message for every kind of failure below
            if (bytes.empty() || !writeBytes(pathOf(e), bytes, ignored)) {
                std::lock_guard<std::mutex> lock(failures);
                // The first failure's message wins. The result is read from this string, so
                // callers must pass it in empty.
                if (error.empty()) error = "cannot write picture " + pathOf(e);
                next = pictures.size();  // stop the others too
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread serves fonts[0] itself: four fonts mean three extra threads, and an empty
    // list still draws everything, without labels.
    for (size_t t = 1; t < fonts.size(); ++t) workers.emplace_back(work, fonts[t]);
    work(fonts.empty() ? nullptr : fonts[0]);
    // The workers use this function's locals by reference, so they must end before it returns;
    // after that, error can be read without the lock.
    for (std::thread& w : workers) w.join();
    return error.empty();
}

// Does not create the folder; writeAll does that before calling here.
bool AssetWriter::writeFile(const ManifestEntry& e, std::string& error) const {
    if (e.kind == AssetKind::Alias) return true;  // the target's file serves both names
    const std::string path = pathOf(e);
    switch (e.kind) {
        case AssetKind::Sound: {
            std::vector<uint8_t> bytes = SoundMaker::encode(SoundMaker::samples(e.name, e.soundStyle));
            if (bytes.empty()) {
                error = "cannot encode the sound " + e.name;
                return false;
            }
            return writeBytes(path, bytes, error);
        }
        case AssetKind::Particle: {
            std::string text = particleList(e.continuous);
            return writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
        }
        case AssetKind::Copy:
        case AssetKind::File: {
            // A Copy names its own source path, while a File is read from the same relative path
            // it will have under the root.
            std::string from = e.kind == AssetKind::Copy ? e.source : handWritten_ + "/" + e.path;
            std::vector<uint8_t> bytes = engine::FileUtils::getInstance().readData(from);
            // An empty source file counts as unreadable.
            if (bytes.empty()) {
                error = "cannot read " + from;
                return false;
            }
            return writeBytes(path, bytes, error);
        }
        case AssetKind::Picture:
        case AssetKind::Alias:
            break;
    }
    error = "not a file entry: " + e.name;
    return false;
}

}  // namespace assets
