// asset_generator MANIFEST FILES_DIR OUT_ROOT
//
// Writes the placeholder asset root from the manifest. Everything is written
// into OUT_ROOT.new first and swapped in only when every file is complete, so a
// failed run leaves the previous root as it was and no stale files survive a
// manifest edit.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "AssetWriter.h"
#include "assets/AssetManifest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Font.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message, const fs::path& staging) {
    std::fprintf(stderr, "asset_generator: %s\n", message.c_str());
    std::error_code ec;
    if (!staging.empty()) fs::remove_all(staging, ec);
    return 1;
}

// Every hand-written file must be a manifest entry, or it would silently be
// left out of the asset root.
bool allHandWrittenListed(const assets::AssetManifest& manifest, const fs::path& dir, std::string& error) {
    std::set<std::string> listed;
    for (const auto& e : manifest.entries())
        if (e.kind == assets::AssetKind::File) listed.insert(e.path);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), dir).generic_string();
        if (!listed.count(rel)) {
            error = "assets/files/" + rel + " is not in the manifest (add a `file` line)";
            return false;
        }
    }
    if (ec) error = "cannot list " + dir.string();
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: asset_generator MANIFEST FILES_DIR OUT_ROOT\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    const fs::path filesDir = argv[2];
    const fs::path root = fs::absolute(argv[3]);
    const fs::path staging = root.string() + ".new";

    assets::AssetManifest manifest;
    std::string error;
    if (!manifest.load(argv[1], error)) return fail(error, {});
    if (!allHandWrittenListed(manifest, filesDir, error)) return fail(error, {});

    std::error_code ec;
    fs::remove_all(staging, ec);
    if (!fs::create_directories(staging, ec) || ec) return fail("cannot create " + staging.string(), staging);

    // Labels are written in the game's own font (the copied font entry); each
    // worker draws with a face of its own.
    const assets::ManifestEntry* fontEntry = manifest.find("myfelt.otf");
    std::vector<engine::Font*> fonts;
    int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 6);
    for (int t = 0; t < threads; ++t) {
        engine::Font* font = fontEntry ? engine::Font::load(fontEntry->source) : nullptr;
        if (font) font->retain();
        fonts.push_back(font);
    }
    if (!fonts[0]) std::fprintf(stderr, "asset_generator: no font, pictures carry no labels\n");

    assets::AssetWriter writer(staging.string(), filesDir.string());
    bool ok = writer.writeAll(manifest.entries(), fonts, error);
    for (engine::Font* font : fonts)
        if (font) font->release();
    engine::AutoreleasePool::instance().drain();
    if (!ok) return fail(error, staging);

    fs::remove_all(root, ec);
    if (ec) return fail("cannot remove the old " + root.string(), staging);
    fs::rename(staging, root, ec);
    if (ec) return fail("cannot move " + staging.string() + " to " + root.string(), staging);

    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("asset_generator: %zu entries into %s in %lld ms\n", manifest.entries().size(), root.c_str(),
                static_cast<long long>(ms.count()));
    return 0;
}
