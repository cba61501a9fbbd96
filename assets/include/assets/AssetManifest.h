#pragma once
// The placeholder asset manifest (assets/manifest.txt): every file the game
// names, where it sits under the asset root and, for pictures, its size and
// fill. The generator writes the asset root from it; tests look sizes up in it.
// The line format is described at the top of manifest.txt.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Color.h"

namespace assets {

enum class AssetKind {
    Picture,   ///< generated PNG or JPEG (by extension)
    Sound,     ///< generated MP3: a tone, a seamless loop or a short tune
    Particle,  ///< generated particle property list
    Copy,      ///< copied from an absolute source path (the font)
    File,      ///< hand-written, copied from assets/files/<path>
    Alias,     ///< a second name that resolves to another entry's file
};

/// How a picture is drawn.
enum class Fill {
    Opaque,       ///< opaque rectangle with a border and its label
    Transparent,  ///< fully transparent
    Ellipse,      ///< opaque ellipse (a disc when square) on transparency
    Rounded,      ///< opaque rounded rectangle with its label (buttons)
    Bar,          ///< opaque bar with transparent margins of `margin` px
    Mask,         ///< opaque rounded interior, transparent outside `margin`
    Background,   ///< full-screen opaque scene, optionally with a transparent window
    Rim,  ///< the front lip of a bowl or pan: an elliptic ring, `margin` px wide, twice that at the bottom
};

/// What a generated sound is: a short fading tone or chord, a seamless loop of
/// a steady chord, or a few seconds of a simple tune.
enum class SoundStyle { Tone, Loop, Music };

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;  ///< image pixels, top-left origin
    bool empty() const { return width <= 0 || height <= 0; }
};

struct ManifestEntry {
    AssetKind kind = AssetKind::Picture;
    std::string name;  ///< as the game asks for it
    std::string path;  ///< relative to the asset root
    int line = 0;      ///< manifest line it came from

    // Pictures.
    int width = 0;
    int height = 0;
    Fill fill = Fill::Opaque;
    engine::Color3 colour;
    std::string label;
    int margin = 4;
    PixelBox window;  ///< Background: the transparent window, if any

    // Sounds.
    SoundStyle soundStyle = SoundStyle::Tone;

    // Particles: continuous (duration -1) or a burst (duration 0.3).
    bool continuous = false;

    // Copy: absolute source; File: relative to assets/files/; Alias: target name.
    std::string source;

    bool isJpeg() const;
};

class AssetManifest {
  public:
    /// Parses the file; false with a message naming the line on any error.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& text, std::string& error);

    const std::vector<ManifestEntry>& entries() const { return entries_; }
    /// The entry the game names so (aliases included); null when none.
    const ManifestEntry* find(const std::string& name) const;

    /// Folder a bare name goes to when the line gives none: pictures
    /// "juice/image", layouts "juice/studio", sounds "juice/sound", else the root.
    static std::string defaultFolder(const std::string& name);

  private:
    bool parseLine(const std::string& line, int number, std::string& error);
    bool addEntry(ManifestEntry entry, std::string& error);

    std::vector<ManifestEntry> entries_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_set<std::string> paths_;                            // files written, to refuse two writers
    std::unordered_map<std::string, std::vector<std::string>> lists_;  // "let" lists
};

}  // namespace assets
