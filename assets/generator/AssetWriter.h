#pragma once
// Writes the files of manifest entries into a folder: generated pictures,
// sounds and particle lists, the font copy and the hand-written files. The
// folder is a staging folder: the caller swaps it in only when every write
// succeeded, so a failure never leaves half a file in the asset root.

#include <string>
#include <vector>

#include "assets/AssetManifest.h"

namespace engine {
class Font;
}

namespace assets {

class AssetWriter {
  public:
    /// root: the folder to fill; handWritten: the repository's assets/files.
    AssetWriter(std::string root, std::string handWritten)
        : root_(std::move(root)), handWritten_(std::move(handWritten)) {}

    /// Writes every entry; false with a message when any write fails. The other
    /// files are written here; pictures are drawn, encoded and written by one
    /// worker per font (a null font draws without labels).
    bool writeAll(const std::vector<ManifestEntry>& entries, const std::vector<engine::Font*>& fonts,
                  std::string& error) const;
    /// One entry other than a picture.
    bool writeFile(const ManifestEntry& entry, std::string& error) const;

    /// The particle list: a gravity emitter of 20 white discs living 0.5 s.
    static std::string particleList(bool continuous);
    /// The 8x8 white disc every particle list names.
    static constexpr const char* kParticleTexture = "particleDot.png";

  private:
    std::string pathOf(const ManifestEntry& entry) const { return root_ + "/" + entry.path; }
    bool makeFolder(const ManifestEntry& entry, std::string& error) const;
    bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) const;

    std::string root_;
    std::string handWritten_;
};

}  // namespace assets
