#pragma once
// A TrueType or OpenType font (TrueType or CFF outlines, recognised by
// content), loaded through FreeType from the file's bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

struct FT_FaceRec_;

namespace engine {

class Font : public Ref {
  public:
    /// The named font file (resolved like every asset name). Autoreleased;
    /// null, with one log line, when it cannot be read or is not a font.
    static Font* load(const std::string& name);

    const std::string& name() const { return name_; }
    /// The FreeType face (main thread only: rendering changes its size).
    FT_FaceRec_* face() const { return face_; }

    Font() = default;
    ~Font() override;

  private:
    std::string name_;
    std::vector<uint8_t> bytes_;  // FreeType reads the face from here
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
